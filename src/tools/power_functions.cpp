#include "tools/power_functions.h"

namespace lumo {
namespace {

void withPrivilege(PowerActions& power, PowerRequest what)
{
    power.enableShutdownPrivilege();
    power.request(what);
}

} // namespace

void ShutdownWindows(PowerActions& power)
{
    withPrivilege(power, PowerRequest::PowerOff);
}

void RestartWindows(PowerActions& power)
{
    withPrivilege(power, PowerRequest::Reboot);
}

void LogOffWindows(PowerActions& power)
{
    withPrivilege(power, PowerRequest::LogOff);
}

void runShutdownMode(ShutdownMode mode, PowerActions& power)
{
    switch (mode) {
    case ShutdownMode::Shutdown: ShutdownWindows(power); break;
    case ShutdownMode::Restart: RestartWindows(power); break;
    case ShutdownMode::LogOff: LogOffWindows(power); break;
    }
}

void immediateShutdown(PowerActions& power)
{
    withPrivilege(power, PowerRequest::PowerOffNow);
}

void immediateRestart(PowerActions& power)
{
    withPrivilege(power, PowerRequest::RebootNow);
}

} // namespace lumo
