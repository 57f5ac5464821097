/*
 * Sorts a D-Bus error name into a PowerFailureKind by exact comparison with two fixed lists.
 * Refusals are checked first, then a missing service or bus.
 */
#include "platform/power_actions.h"

#include <array>

namespace lumo {

PowerFailureKind powerFailureKindOf(std::string_view dbusErrorName)
{
    // polkit's dismissed prompt comes back from logind as AccessDenied or
    // InteractiveAuthorizationRequired.
    constexpr std::array<std::string_view, 5> kNotAllowed = {
        "org.freedesktop.DBus.Error.AccessDenied",
        "org.freedesktop.DBus.Error.AuthFailed",
        "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired",
        "org.freedesktop.PolicyKit1.Error.NotAuthorized",
        "org.freedesktop.PolicyKit1.Error.Cancelled",
    };
    // These names mean the bus, or the service on it, could not be reached, which is different
    // from a refusal.
    constexpr std::array<std::string_view, 5> kNoService = {
        "org.freedesktop.DBus.Error.ServiceUnknown",
        "org.freedesktop.DBus.Error.NameHasNoOwner",
        "org.freedesktop.DBus.Error.NoServer",
        "org.freedesktop.DBus.Error.Disconnected",
        "org.freedesktop.DBus.Error.Spawn.ServiceNotFound",
    };
    for (std::string_view name : kNotAllowed)
        if (dbusErrorName == name)
            return PowerFailureKind::NotAllowed;
    for (std::string_view name : kNoService)
        if (dbusErrorName == name)
            return PowerFailureKind::NoService;
    // Any other name, including an empty one or one spelled with different case, is Other.
    return PowerFailureKind::Other;
}

} // namespace lumo
