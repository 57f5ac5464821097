#include <QApplication>

#include "app/application.h"
#include "platform/qt/clock.h"
#include "platform/qt/monitor_power_xcb.h"
#include "platform/qt/power_actions_dbus.h"
#include "platform/qt/program_launcher_qprocess.h"
#include "platform/qt/tone_player_pulse.h"
#include "platform/qt/url_opener_desktop.h"
#include "shell/qt/ui_fonts.h"
#include "tools/memory_release.h"

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lichlumo"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(lumo::tahomaFont());

    lumo::DesktopUrlOpener urlOpener;
    lumo::DBusPowerActions power;
    lumo::XcbMonitorPower monitor;
    lumo::PulseTonePlayer tone;
    lumo::QProcessLauncher launcher;
    lumo::SystemClock clock;
    lumo::HeapMemorySource memory;

    lumo::Application app(urlOpener);
    app.setToolServices({power, monitor, tone, launcher, clock, memory});
    if (!app.start())
        return 0;
    return QApplication::exec();
}
