/*
 * Turns a power choice into a request on PowerActions and words the message box for one that
 * fails. Every request, orderly or immediate, passes through withPrivilege, which enables the
 * shutdown privilege and then hands the request and its failure callback on. The title and text
 * builders read the same PowerRequest that the failure callback receives.
 */
#include "tools/power_functions.h"

#include <utility>

namespace lumo {
namespace {

void withPrivilege(PowerActions& power, PowerRequest what, PowerFailed onFailure)
{
    power.enableShutdownPrivilege();
    power.request(what, std::move(onFailure));
}

bool isShutdown(PowerRequest what)
{
    // The orderly and the immediate power-off share the shut-down wording.
    return what == PowerRequest::PowerOff || what == PowerRequest::PowerOffNow;
}

} // namespace

void ShutdownWindows(PowerActions& power, PowerFailed onFailure)
{
    withPrivilege(power, PowerRequest::PowerOff, std::move(onFailure));
}

void RestartWindows(PowerActions& power, PowerFailed onFailure)
{
    withPrivilege(power, PowerRequest::Reboot, std::move(onFailure));
}

void LogOffWindows(PowerActions& power, PowerFailed onFailure)
{
    withPrivilege(power, PowerRequest::LogOff, std::move(onFailure));
}

void runShutdownMode(ShutdownMode mode, PowerActions& power, PowerFailed onFailure)
{
    // A mode outside the three cases requests nothing.
    switch (mode) {
    case ShutdownMode::Shutdown: ShutdownWindows(power, std::move(onFailure)); break;
    case ShutdownMode::Restart: RestartWindows(power, std::move(onFailure)); break;
    case ShutdownMode::LogOff: LogOffWindows(power, std::move(onFailure)); break;
    }
}

void immediateShutdown(PowerActions& power, PowerFailed onFailure)
{
    withPrivilege(power, PowerRequest::PowerOffNow, std::move(onFailure));
}

void immediateRestart(PowerActions& power, PowerFailed onFailure)
{
    withPrivilege(power, PowerRequest::RebootNow, std::move(onFailure));
}

std::string powerFailureTitle(PowerRequest what)
{
    // Reboot and RebootNow both fall to the last branch; PowerOffNow gives "Tắt máy — Lịch Lumo".
    const std::string_view name = what == PowerRequest::LogOff ? "Đăng xuất"
                                  : isShutdown(what)           ? "Tắt máy"
                                                               : "Khởi động lại máy";
    return std::string(name) + " — Lịch Lumo";
}

std::string powerFailureText(PowerRequest what, const PowerFailure& failure)
{
    const std::string_view head = what == PowerRequest::LogOff ? "Không đăng xuất được."
                                  : isShutdown(what)           ? "Không tắt được máy."
                                                               : "Không khởi động lại được máy.";
    std::string reason;
    switch (failure.kind) {
    case PowerFailureKind::NotAllowed: reason = "không được phép"; break;
    case PowerFailureKind::NoService: reason = "không có dịch vụ quản lý phiên/nguồn"; break;
    // With an empty detail a generic phrase stands in for the system's words.
    case PowerFailureKind::Other: reason = failure.detail.empty() ? "lỗi không rõ" : failure.detail; break;
    }
    // Reboot refused as NotAllowed gives "Không khởi động lại được máy." and then "Lý do: không
    // được phép".
    return std::string(head) + "\nLý do: " + reason;
}

} // namespace lumo
