/*
 * Checks that powerFailureKindOf sorts a D-Bus error name into one of three kinds. Names for a
 * refused or failed authorisation go to NotAllowed, and names for a service or bus that cannot be
 * reached go to NoService. Anything else goes to Other, including the empty name and the errors a
 * present service gives in its own words. The AccessDeniedX case shows that the whole name must
 * match, not just its start.
 */
#include <gtest/gtest.h>

#include "platform/power_actions.h"

using namespace lumo;

TEST(PowerFailureKind, TheDBusErrorsName)
{
    const struct {
        const char* name;
        PowerFailureKind kind;
    } cases[] = {
        {"org.freedesktop.DBus.Error.AccessDenied", PowerFailureKind::NotAllowed},
        {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", PowerFailureKind::NotAllowed},
        {"org.freedesktop.DBus.Error.AuthFailed", PowerFailureKind::NotAllowed},
        {"org.freedesktop.PolicyKit1.Error.NotAuthorized", PowerFailureKind::NotAllowed},
        {"org.freedesktop.PolicyKit1.Error.Cancelled", PowerFailureKind::NotAllowed},
        {"org.freedesktop.DBus.Error.ServiceUnknown", PowerFailureKind::NoService},
        {"org.freedesktop.DBus.Error.NameHasNoOwner", PowerFailureKind::NoService},
        {"org.freedesktop.DBus.Error.NoServer", PowerFailureKind::NoService},
        {"org.freedesktop.DBus.Error.Disconnected", PowerFailureKind::NoService},
        {"org.freedesktop.DBus.Error.Spawn.ServiceNotFound", PowerFailureKind::NoService},
        // A service that is there but cannot do it says so in its own words.
        {"org.freedesktop.DBus.Error.UnknownMethod", PowerFailureKind::Other},
        {"org.freedesktop.login1.OperationInProgress", PowerFailureKind::Other},
        {"org.freedesktop.DBus.Error.AccessDeniedX", PowerFailureKind::Other},
        {"", PowerFailureKind::Other},
    };
    // Each failed expectation prints its name, so a wrong case can be picked out among the others.
    for (const auto& c : cases)
        EXPECT_EQ(powerFailureKindOf(c.name), c.kind) << c.name;
}
