#include <gtest/gtest.h>

#include <functional>

#include "platform/fakes/fake_power_actions.h"
#include "tools/power_functions.h"

using namespace lumo;

TEST(PowerFunctions, ThePrivilegeComesFirstEveryTimeThenTheRequest)
{
    struct Case {
        const char* name;
        std::function<void(PowerActions&)> run;
        const char* request;
    };
    const Case cases[] = {
        {"ShutdownWindows", ShutdownWindows, "PowerOff"},
        {"RestartWindows", RestartWindows, "Reboot"},
        {"LogOffWindows", LogOffWindows, "LogOff"},
        {"mode 1", [](PowerActions& p) { runShutdownMode(ShutdownMode::Shutdown, p); }, "PowerOff"},
        {"mode 2", [](PowerActions& p) { runShutdownMode(ShutdownMode::Restart, p); }, "Reboot"},
        {"mode 3", [](PowerActions& p) { runShutdownMode(ShutdownMode::LogOff, p); }, "LogOff"},
        {"immediateShutdown", immediateShutdown, "PowerOffNow"},
        {"immediateRestart", immediateRestart, "RebootNow"},
    };
    for (const Case& c : cases) {
        FakePowerActions power;
        c.run(power);
        c.run(power);
        EXPECT_EQ(power.calls, (std::vector<std::string>{"enableShutdownPrivilege", c.request,
                                                         "enableShutdownPrivilege", c.request}))
            << c.name;
    }
}
