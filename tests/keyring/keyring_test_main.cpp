#include <gio/gio.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "keyring/child_process.h"
#include "keyring/test_bus.h"

namespace lumo::test {
namespace {

TestBus g_bus;

// As tests/support/private_bus.conf, and a folder of service files.
std::string busConfig(const std::string& servicesFolder)
{
    return R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <servicedir>)" +
           servicesFolder + R"(</servicedir>
  <limit name="service_start_timeout">60000</limit>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
}

} // namespace

const TestBus& testBus()
{
    return g_bus;
}

} // namespace lumo::test

// The private bus must be up and exported before libsecret or GLib reaches
// any session bus; the real one is never reached.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::string pattern = std::filesystem::temp_directory_path().string() + "/lichlumo-bus-XXXXXX";
    const std::string folder = ::mkdtemp(pattern.data());
    lumo::test::g_bus.servicesFolder = folder + "/services";
    std::filesystem::create_directory(lumo::test::g_bus.servicesFolder);
    std::ofstream(folder + "/bus.conf") << lumo::test::busConfig(lumo::test::g_bus.servicesFolder);

    int result = 1;
    {
        lumo::test::ChildProcess daemon(
            {"dbus-daemon", "--config-file=" + folder + "/bus.conf", "--nofork", "--nopidfile", "--print-address=1"});
        const auto address = daemon.readLine(std::chrono::seconds(10));
        if (!address || address->empty()) {
            std::fprintf(stderr, "could not start a private dbus-daemon; refusing to run\n");
        } else {
            lumo::test::g_bus.address = *address;
            ::setenv("DBUS_SESSION_BUS_ADDRESS", address->c_str(), 1);
            ::setenv("DBUS_SYSTEM_BUS_ADDRESS", address->c_str(), 1);
            ::unsetenv("DBUS_STARTER_ADDRESS");
            ::unsetenv("SECRET_BACKEND"); // libsecret's file backend would bypass the bus
            result = RUN_ALL_TESTS();
            // GLib ends the process when its session bus goes away: let go
            // of it before the daemon stops.
            if (GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
                g_dbus_connection_set_exit_on_close(bus, FALSE);
                g_dbus_connection_close_sync(bus, nullptr, nullptr);
                g_object_unref(bus);
            }
        }
    }
    std::filesystem::remove_all(folder);
    return result;
}
