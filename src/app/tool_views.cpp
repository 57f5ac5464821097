#include "app/tool_views.h"

#include <QDate>

#include "app/timed_action_notices.h"
#include "biorhythm/qt/bio_view.h"
#include "shell/qt/sys_tray.h"
#include "tools/qt/timed_action_view.h"
#include "tools/qt/tools_page.h"
#include "views/qt/main_window.h"
#include "widgets/tab_strip.h"

namespace lumo {

ToolViews::ToolViews(MainWindow& window, SysTray& tray, ToolServices services, Notifier* notifier)
    : QObject(&window), m_window(window)
{
    window.setViewPreparation(3, [this] { bioView()->prepare(QDate::currentDate()); });

    m_timedAction = new TimedActionView(services, window.hengioxnhi());
    m_timedAction->move(0, 0);

    ToolsPage* tools = m_timedAction->toolsPage();
    connect(&tray, &SysTray::monitorOffRequested, tools, &ToolsPage::turnMonitorOff);
    connect(&tray, &SysTray::fastShutdownRequested, tools, &ToolsPage::shutdownNow);
    connect(&tray, &SysTray::fastRestartRequested, tools, &ToolsPage::restartNow);
    // Runs after the application has shown the window on tab 5.
    connect(&tray, &SysTray::releaseMemoryRequested, m_timedAction, &TimedActionView::releaseMemoryFromMenu);

    if (notifier) {
        auto* notices = new TimedActionNotices(*m_timedAction, window, *notifier);
        connect(notices, &TimedActionNotices::showRequested, this, &ToolViews::timedActionWanted);
    }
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

void ToolViews::applyStartupDefaults()
{
    m_timedAction->applyStartupDefaults();
}

} // namespace lumo
