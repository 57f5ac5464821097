#pragma once

#include <string>
#include <string_view>

#include "platform/power_actions.h"
#include "tools/scheduler.h"

namespace lumo {

// The orderly family: the privilege first, every time (a log-off too), then
// the request. A refusal or failure comes later to `onFailure`.
void ShutdownWindows(PowerActions& power, PowerFailed onFailure);
void RestartWindows(PowerActions& power, PowerFailed onFailure);
void LogOffWindows(PowerActions& power, PowerFailed onFailure);

// The orderly function of a shut-down choice: 1 shuts down, 2 restarts,
// 3 logs off.
void runShutdownMode(ShutdownMode mode, PowerActions& power, PowerFailed onFailure);

// The immediate family, after the user has confirmed: the machine stops
// without letting programs close.
void immediateShutdown(PowerActions& power, PowerFailed onFailure);
void immediateRestart(PowerActions& power, PowerFailed onFailure);

// The box telling of a refused or failed request (UTF-8): its title, "Tắt
// máy — Lịch Lumo", and its text, what was not done and why: "không được
// phép" for a refusal, "không có dịch vụ quản lý phiên/nguồn" without logind
// or systemd, else the system's own words.
std::string powerFailureTitle(PowerRequest what);
std::string powerFailureText(PowerRequest what, const PowerFailure& failure);

} // namespace lumo
