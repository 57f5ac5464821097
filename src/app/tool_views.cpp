/*
 * Builds the biorhythm and timed-action views lazily inside frames of the main window. bioView()
 * and timedAction() make their view on the first call and return the same pointer afterwards. The
 * tab preparations for tabs 3 and 5 and the tray's tool actions all go through these getters, so
 * any of them may be the first to build a view. The start-up time is remembered in m_startupTime,
 * so a view built later still gets its defaults.
 */
#include "app/tool_views.h"

#include "app/timed_action_notices.h"
#include "biorhythm/qt/bio_view.h"
#include "platform/qt/clock.h"
#include "shell/qt/sys_tray.h"
#include "tools/qt/timed_action_view.h"
#include "tools/qt/tools_page.h"
#include "views/qt/main_window.h"

namespace lumo {

ToolViews::ToolViews(MainWindow& window, SysTray& tray, ToolServices services, Notifier& notifier)
    : QObject(&window), m_window(window), m_services(services), m_notifier(notifier)
{
    // Tab 3's preparation hands the biorhythm view the clock's date as read when the preparation
    // runs.
    window.setViewPreparation(3, [this] { bioView()->prepare(m_services.clock.now().date()); });
    window.setViewPreparation(5, [this] { timedAction(); });

    connect(&tray, &SysTray::monitorOffRequested, this, [this] { timedAction()->toolsPage()->turnMonitorOff(); });
    connect(&tray, &SysTray::fastShutdownRequested, this, [this] { timedAction()->toolsPage()->shutdownNow(); });
    connect(&tray, &SysTray::fastRestartRequested, this, [this] { timedAction()->toolsPage()->restartNow(); });
    // Runs after the application has shown the window on tab 5.
    connect(&tray, &SysTray::releaseMemoryRequested, this, [this] { timedAction()->releaseMemoryFromMenu(); });
}

BioView* ToolViews::bioView()
{
    if (!m_bio) {
        m_bio = new BioView(m_window.sinhhoc());
        m_bio->move(0, 0);
        m_bio->raise();
        m_bio->show();
    }
    return m_bio;
}

TimedActionView* ToolViews::timedAction()
{
    if (!m_timedAction) {
        // The view also gets the shared services, so its timers and tools use the same clock as
        // the notices.
        m_timedAction = new TimedActionView(m_services, m_window.hengioxnhi());
        m_timedAction->move(0, 0);
        if (m_startupTime)
            m_timedAction->applyStartupDefaults(*m_startupTime);
        m_timedAction->show();
        // The notices take the view as their QObject parent, so they go when the view goes. Their
        // request to be seen is forwarded as timedActionWanted.
        auto* notices = new TimedActionNotices(*m_timedAction, m_window, m_notifier, m_services.clock);
        connect(notices, &TimedActionNotices::showRequested, this, &ToolViews::timedActionWanted);
    }
    return m_timedAction;
}

void ToolViews::applyStartupDefaults()
{
    // The time is read here, not when the view is built, so a view made later still gets the
    // start-up time rather than the time of its first use.
    m_startupTime = m_services.clock.now().time();
    if (m_timedAction)
        m_timedAction->applyStartupDefaults(*m_startupTime);
}

} // namespace lumo
