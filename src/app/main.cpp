#include <QApplication>

#include "app/application.h"
#include "platform/clock.h"
#include "platform/monitor_power_xcb.h"
#include "platform/power_actions_dbus.h"
#include "platform/program_launcher_qprocess.h"
#include "platform/tone_player_pulse.h"
#include "platform/url_opener_desktop.h"
#include "shell/ui_fonts.h"
#include "tools/memory_release.h"

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lichlumo"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(tahomaFont());

    DesktopUrlOpener urlOpener;
    lumo::DBusPowerActions power;
    lumo::XcbMonitorPower monitor;
    lumo::PulseTonePlayer tone;
    lumo::QProcessLauncher launcher;
    lumo::SystemClock clock;
    lumo::HeapMemorySource memory;

    Application app(urlOpener);
    app.setToolServices({power, monitor, tone, launcher, clock, memory});
    if (!app.start())
        return 0;
    return QApplication::exec();
}
