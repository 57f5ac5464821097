/*
 * Picks the display platform from the session and appends it to the command line as -platform. It
 * then sets the application's names, font and toolkit texts and builds the desktop's services on
 * the stack. Those services are handed to Application, which must start before the event loop
 * runs. Because the services are declared before the Application, they are destroyed after it, as
 * AppServices requires.
 */
#include <QApplication>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/display_platform.h"
#include "app/window_sync.h"
#include "events/event_store.h"
#include "platform/qt/clock.h"
#include "platform/qt/desktop_monitor_power.h"
#include "platform/qt/notifier_dbus.h"
#include "platform/qt/power_actions_dbus.h"
#include "platform/qt/program_launcher_qprocess.h"
#include "platform/qt/time_jumps_dbus.h"
#include "platform/qt/tone_player_pulse.h"
#include "platform/qt/url_opener_desktop.h"
#include "platform/qt/x11_window_class.h"
#include "shell/qt/toolkit_translator.h"
#include "shell/qt/ui_fonts.h"
#include "tools/memory_release.h"

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable reads as empty, which displayPlatformFor treats the same as not set.
    return value ? value : "";
}

bool hasPlatformArgument(int argc, char** argv)
{
    // Only the exact words -platform or --platform count, from the first argument after the
    // program name.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "-platform" || std::string_view(argv[i]) == "--platform")
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // The choice goes in as an argument, not the environment, so programs
    // the timed action starts get the session's own.
    std::string platform = lumo::displayPlatformFor({environment("QT_QPA_PLATFORM"), environment("XDG_SESSION_TYPE"),
                                                     environment("WAYLAND_DISPLAY"), environment("DISPLAY"),
                                                     hasPlatformArgument(argc, argv)});
    // QApplication keeps pointers into this array, so the array, platformFlag and platform must
    // all live as long as qtApp; argv itself is left untouched.
    std::vector<char*> arguments(argv, argv + argc);
    std::string platformFlag = "-platform";
    if (!platform.empty()) {
        arguments.push_back(platformFlag.data());
        arguments.push_back(platform.data());
    }
    int count = static_cast<int>(arguments.size());
    // Argument arrays end with a null pointer; count was taken before it, so the pointer is not
    // counted.
    arguments.push_back(nullptr);

    QApplication qtApp(count, arguments.data());
    // One name for the launcher to match: the desktop entry's file name is
    // the Wayland app id and the X11 WM_CLASS. The application's name is the
    // title StatusNotifierItem panels show.
    const QString desktopName = QStringLiteral("vn.lichlumo.LichLumo");
    lumo::settleX11WindowClass(desktopName);
    QApplication::setApplicationName(QStringLiteral("Lịch Lumo"));
    QGuiApplication::setDesktopFileName(desktopName);
    // Closing the last window must not end the program, which goes on without a window until the
    // end sequence.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(lumo::tahomaFont());
    lumo::useVietnameseToolkitTexts(qtApp);

    lumo::DesktopUrlOpener urlOpener;
    lumo::DBusPowerActions power;
    const std::unique_ptr<lumo::MonitorPower> monitor = lumo::desktopMonitorPower();
    lumo::PulseTonePlayer tone;
    lumo::QProcessLauncher launcher;
    lumo::SystemClock clock;
    lumo::HeapMemorySource memory;
    lumo::DBusNotifier notifier;
    lumo::DBusTimeJumps timeJumps;

    std::optional<lumo::SyncBackend> sync;
    // Sync is set up only when an events folder can be derived from XDG_DATA_HOME or HOME;
    // otherwise the events window has none.
    if (const std::string folder = lumo::eventsFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
        !folder.empty())
        sync = lumo::windowSyncBackend(lumo::desktopSyncServices(folder));
    lumo::Application app(
        {urlOpener, {power, *monitor, tone, launcher, clock, memory}, notifier, timeJumps, std::move(sync)});
    // False means another instance runs or a step failed; either way the exit code is 0.
    if (!app.start())
        return 0;
    return QApplication::exec();
}
