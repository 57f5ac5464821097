/*
 * Tests the power functions against FakePowerActions, which logs each call by name and lets the
 * test refuse the requests later. Every function enables the shutdown privilege before its
 * request, each time it runs. A failure reaches the PowerFailed callback only once the fake
 * refuses. The message functions turn the request and the failure kind into a title and a reason.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/fakes/fake_power_actions.h"
#include "tools/power_functions.h"

using namespace lumo;

TEST(PowerFunctions, ThePrivilegeComesFirstEveryTimeThenTheRequest)
{
    struct Case {
        const char* name;
        std::function<void(PowerActions&, PowerFailed)> run;
        const char* request;
    };
    // Covers the named functions, runShutdownMode for each of its three modes, and the two
    // immediate variants, which send requests of their own.
    const Case cases[] = {
        {"ShutdownWindows", ShutdownWindows, "PowerOff"},
        {"RestartWindows", RestartWindows, "Reboot"},
        {"LogOffWindows", LogOffWindows, "LogOff"},
        {"mode 1", [](PowerActions& p, PowerFailed f) { runShutdownMode(ShutdownMode::Shutdown, p, f); }, "PowerOff"},
        {"mode 2", [](PowerActions& p, PowerFailed f) { runShutdownMode(ShutdownMode::Restart, p, f); }, "Reboot"},
        {"mode 3", [](PowerActions& p, PowerFailed f) { runShutdownMode(ShutdownMode::LogOff, p, f); }, "LogOff"},
        {"immediateShutdown", immediateShutdown, "PowerOffNow"},
        {"immediateRestart", immediateRestart, "RebootNow"},
    };
    for (const Case& c : cases) {
        FakePowerActions power;
        std::vector<std::string> told;
        const PowerFailed tell = [&](PowerRequest what, const PowerFailure& f) {
            told.push_back(FakePowerActions::name(what) + ": " + f.detail);
        };
        c.run(power, tell);
        // Runs twice to show the privilege is enabled again before every request, not only the
        // first.
        c.run(power, tell);
        EXPECT_EQ(power.calls, (std::vector<std::string>{"enableShutdownPrivilege", c.request,
                                                         "enableShutdownPrivilege", c.request}))
            << c.name;
        // The requests wait in the fake until it answers them, so nothing has failed yet.
        EXPECT_TRUE(told.empty()) << c.name << ": nothing told before the answer";
        // Refusing answers both waiting requests at once, so the callback hears two failures with
        // the same detail.
        power.refuse({PowerFailureKind::Other, "no"});
        EXPECT_EQ(told, (std::vector<std::string>(2, std::string(c.request) + ": no"))) << c.name;
    }
}

TEST(PowerFunctions, AFailureIsToldWithWhatWasNotDoneAndWhy)
{
    // NotAllowed and NoService give a fixed reason, whatever their detail says. Other shows its
    // detail, or a fixed unknown-error reason when the detail is empty. The title and the first
    // line depend only on the request, so PowerOff and PowerOffNow read the same.
    const struct {
        PowerRequest what;
        PowerFailure failure;
        const char* title;
        const char* text;
    } cases[] = {
        {PowerRequest::PowerOff,
         {PowerFailureKind::NotAllowed, "Access denied"},
         "Tắt máy — Lịch Lumo",
         "Không tắt được máy.\nLý do: không được phép"},
        {PowerRequest::PowerOffNow,
         {PowerFailureKind::NoService, "The name org.freedesktop.systemd1 was not provided"},
         "Tắt máy — Lịch Lumo",
         "Không tắt được máy.\nLý do: không có dịch vụ quản lý phiên/nguồn"},
        {PowerRequest::Reboot,
         {PowerFailureKind::Other, "Operation already in progress"},
         "Khởi động lại máy — Lịch Lumo",
         "Không khởi động lại được máy.\nLý do: Operation already in progress"},
        {PowerRequest::RebootNow,
         {PowerFailureKind::NotAllowed, ""},
         "Khởi động lại máy — Lịch Lumo",
         "Không khởi động lại được máy.\nLý do: không được phép"},
        {PowerRequest::LogOff,
         {PowerFailureKind::Other, ""},
         "Đăng xuất — Lịch Lumo",
         "Không đăng xuất được.\nLý do: lỗi không rõ"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(powerFailureTitle(c.what), c.title) << FakePowerActions::name(c.what);
        EXPECT_EQ(powerFailureText(c.what, c.failure), c.text) << FakePowerActions::name(c.what);
    }
}
