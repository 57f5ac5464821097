#include "app/tool_views.h"

#include <QDate>

#include "biorhythm/qt/bio_view.h"
#include "shell/qt/sys_tray.h"
#include "tools/qt/timed_action_view.h"
#include "tools/qt/tools_page.h"
#include "views/qt/main_window.h"
#include "widgets/tab_strip.h"

ToolViews::ToolViews(MainWindow& window, SysTray& tray, lumo::ToolServices services)
    : QObject(&window), m_window(window)
{
    m_bio = new lumo::BioView(window.sinhhoc());
    m_bio->move(0, 0);
    m_bio->raise();
    window.setViewPreparation(3, [this] { m_bio->prepare(QDate::currentDate()); });

    m_timedAction = new lumo::TimedActionView(services, window.hengioxnhi());
    m_timedAction->move(0, 0);

    lumo::ToolsPage* tools = m_timedAction->toolsPage();
    connect(&tray, &SysTray::monitorOffRequested, tools, &lumo::ToolsPage::turnMonitorOff);
    connect(&tray, &SysTray::fastShutdownRequested, tools, &lumo::ToolsPage::shutdownNow);
    connect(&tray, &SysTray::fastRestartRequested, tools, &lumo::ToolsPage::restartNow);
    // Runs after the application has shown the window on tab 5.
    connect(&tray, &SysTray::releaseMemoryRequested, m_timedAction, &lumo::TimedActionView::releaseMemoryFromMenu);
}

void ToolViews::applyStartupDefaults()
{
    m_timedAction->applyStartupDefaults();
}
