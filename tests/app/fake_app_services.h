#pragma once

#include <QString>

#include "app/application.h"
#include "platform/fakes/fake_notifier.h"
#include "platform/fakes/fake_time_jumps.h"
#include "platform/qt/fakes/fake_url_opener.h"
#include "tools/qt/fake_tool_services.h"

namespace lumo {

// Everything the application reaches outside itself, faked; the clock's
// date is the program's today.
struct FakeAppServices {
    FakeUrlOpener opener;
    FakeToolServices tools;
    FakeNotifier notifier;
    FakeTimeJumps timeJumps;

    AppServices services() { return {opener, tools.services(), notifier, timeJumps}; }
};

// A run of the program for a test: its own lock folder, the tray panel
// given rather than asked of the desktop, and no reminders nor day marks, which would
// read the user's events.
inline AppSettings testSettings(const QString& lockFolder, TrayPanel panel = TrayPanel::XEmbed)
{
    return {lockFolder, panel, false, false};
}

} // namespace lumo
