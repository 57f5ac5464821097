#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdio>

#include "platform/qt/dbus_test_buses.h"

namespace lumo {
namespace {

const PrivateBus* g_system = nullptr;
const PrivateBus* g_session = nullptr;

} // namespace

const PrivateBus& testSystemBus()
{
    return *g_system;
}

const PrivateBus& testSessionBus()
{
    return *g_session;
}

} // namespace lumo

// The private buses must be up and exported before anything reaches the
// system or session bus.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const lumo::PrivateBus system;
    const lumo::PrivateBus session;
    if (system.address().isEmpty() || session.address().isEmpty()) {
        std::fprintf(stderr, "could not start a private dbus-daemon; refusing to run\n");
        return 1;
    }
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", system.address().toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", session.address().toUtf8());
    lumo::g_system = &system;
    lumo::g_session = &session;
    return RUN_ALL_TESTS();
}
