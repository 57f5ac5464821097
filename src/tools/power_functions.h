#pragma once

#include "platform/power_actions.h"
#include "tools/scheduler.h"

namespace lumo {

// The orderly family: the privilege first, every time (a log-off too), then
// the request. Nothing is reported back.
void ShutdownWindows(PowerActions& power);
void RestartWindows(PowerActions& power);
void LogOffWindows(PowerActions& power);

// The orderly function of a shut-down choice: 1 shuts down, 2 restarts,
// 3 logs off.
void runShutdownMode(ShutdownMode mode, PowerActions& power);

// The immediate family, after the user has confirmed: the machine stops
// without letting programs close.
void immediateShutdown(PowerActions& power);
void immediateRestart(PowerActions& power);

} // namespace lumo
