/*
 * Runs the application from start-up to quit. buildStartup registers numbered steps that create
 * the main window, the tray and the calendar and tool views; start() runs them, then shows the
 * window and arms the day watch, the sync and the delayed reminders. Event changes from sync and
 * the events window meet in eventsChanged, which reaches the reminders and the grid marks, and all
 * events code shares m_eventFiles. The quit paths connected here all go to endSequence, which sets
 * m_ended, so later timers, watchers and repeated calls return early.
 */
#include "app/application.h"

#include <QApplication>
#include <QDate>
#include <QScreen>
#include <QTimer>

#include <cstdlib>
#include <utility>

#include "almanac/qt/reminder_popup.h"
#include "app/calendar_views.h"
#include "app/event_reminders.h"
#include "app/termination_signals.h"
#include "app/tool_views.h"
#include "art.h"
#include "calendar/date_value.h"
#include "events/event_store.h"
#include "events/qt/events_window.h"
#include "events/shown_reminders.h"
#include "platform/file_error.h"
#include "platform/qt/clock.h"
#include "platform/qt/tray_watch.h"
#include "shell/qt/display_text.h"
#include "shell/qt/sys_tray.h"
#include "shell/qt/uni_msg_box.h"
#include "shell/qt/window_placement.h"
#include "sync/qt/sync_service.h"
#include "views/qt/calendar_view.h"
#include "views/qt/main_window.h"
#include "views/qt/splash.h"
#include "views/web_address.h"
#include "widgets/tab_strip.h"

namespace lumo {

namespace {

// The reminders start this long after the window is shown: the start-up
// never waits on the desktop's notification service.
constexpr int kRemindersAfterMs = 1000;

// A tray panel set in the settings overrides detection.
TrayPanel trayPanelOf(const AppSettings& settings)
{
    return settings.trayPanel ? *settings.trayPanel : detectTrayPanel();
}

// Each Latin-1 line goes through telexText, and the results are joined with newlines.
QString telexLines(std::initializer_list<const char*> lines)
{
    QStringList converted;
    for (const char* line : lines)
        converted << telexText(QString::fromLatin1(line));
    return converted.join(QLatin1Char('\n'));
}

} // namespace

// The constructor only registers the start-up steps and connections; nothing is built until
// start() runs the sequence.
Application::Application(AppServices services, AppSettings settings, QObject* parent)
    : QObject(parent), m_services(services), m_settings(std::move(settings)), m_instance(m_settings.lockFolder),
      m_todayWatch(m_services.tools.clock)
{
    buildStartup();
    // A second start is answered only when the window and tray exist and there is no notification
    // area.
    connect(&m_instance, &SingleInstance::secondStart, this, [this] {
        // Without a notification area the window sits minimised in the
        // task bar; a second start brings it back too.
        if (m_main && m_tray && m_tray->panel() == TrayPanel::None)
            showMainWindow(false);
    });
    // Quitting from elsewhere still runs the end sequence; its m_ended guard makes a repeat call
    // harmless.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Application::endSequence);
}

Application::~Application() = default;

void Application::buildStartup()
{
    // The order matters. Step 3 creates m_main, m_tray and both view objects that steps 4 to 17
    // use. Step 7 sets m_today before steps 10 to 16 read it. Step 18 drops the splash made in
    // step 5.
    m_startup.setStep(1, [] { QGuiApplication::setApplicationDisplayName(QString::fromLatin1(kTitle)); });
    m_startup.setGuard(2, [this] { return checkSingleInstance(); });
    m_startup.setStep(3, [this] { loadTray(); });
    m_startup.setStep(4, [this] { m_main->hideSearchPanel(); });
    m_startup.setStep(5, [this] { showSplash(); });
    m_startup.setStep(6, [this] { m_main->showCalendarFrameOnly(); });
    m_startup.setStep(7, [this] {
        m_today = m_services.tools.clock.now().date();
        m_main->convertToday(DateValue::fromYmd(m_today.year(), m_today.month(), m_today.day()));
    });
    m_startup.setStep(8, [this] { m_main->setUpTabs(); });
    m_startup.setStep(9, [this] { m_main->applyColourKey(); });
    // Steps 10 to 17 belong to the views that fill the frames: month grid
    // and selectors (10-14), day card (15), reminder popup (16) and the
    // timed-action defaults (17).
    m_startup.setStep(10, [this] { m_calendarViews->showMonthOf(m_today); });
    m_startup.setStep(11, [this] { m_calendarViews->showYearOf(m_today); });
    m_startup.setStep(12, [this] { m_calendarViews->showMonthListOf(m_today); });
    m_startup.setStep(13, [this] { m_calendarViews->fillDayList(); });
    m_startup.setStep(14, [this] { m_calendarViews->showDayOf(m_today); });
    m_startup.setStep(15, [this] { m_calendarViews->showCardOf(m_today); });
    m_startup.setStep(16, [this] { m_calendarViews->showReminder(m_today, ReminderPopup::kLifetimeMs); });
    m_startup.setStep(17, [this] { m_toolViews->applyStartupDefaults(); });
    m_startup.setStep(18, [this] { m_splash.reset(); });
    // The failure handler reports the problem and ends the application.
    m_startup.setFailureHandler([this] { reportStartupFailure(); });
}

// Returns false when another instance already holds the lock, after telling that instance and
// showing the message.
bool Application::checkSingleInstance()
{
    if (m_instance.tryAcquire())
        return true;
    // Where to look for it: without a notification area, the running one
    // brings its window back, told first so it is there while this is read.
    const QString where = trayPanelOf(m_settings) == TrayPanel::None
                              ? QString::fromUtf16(u"Cửa sổ của nó sẽ hiện lại trên màn hình!")
                              : telexText(QStringLiteral("Nos ddang thuwowfng trus duwowsi khay heej thoosng!"));
    m_instance.notifyRunning();
    UniMsgBox(nullptr,
              telexText(QStringLiteral("Chuwowng trifnh ddax dduwowjc kisch hoajt roofi!")) + QLatin1Char('\n') + where,
              QString::fromUtf16(u"Thông báo"), MsgBox::Notice);
    return false;
}

// Builds the main window, the tray and the views, and wires every quit signal to endSequence.
void Application::loadTray()
{
    m_main = std::make_unique<MainWindow>(m_services.urlOpener);
    connect(m_main.get(), &MainWindow::quitConfirmed, this, &Application::endSequence);
    connect(m_main.get(), &MainWindow::unloaded, this, &Application::endSequence);

    // A TrayWatch is created only when the settings fix no panel; it supplies the panel now and
    // reports later changes.
    if (!m_settings.trayPanel) {
        m_trayWatch = std::make_unique<TrayWatch>();
        connect(m_trayWatch.get(), &TrayWatch::panelChanged, this, &Application::trayPanelChanged);
    }
    const TrayPanel panel = m_settings.trayPanel ? *m_settings.trayPanel : m_trayWatch->panel();
    // m_noTray is timed from now with the configured grace; a panel present at start is reported
    // to it at once.
    m_noTray.emplace(std::chrono::steady_clock::now(), m_settings.noTrayGrace);
    if (panel != TrayPanel::None)
        m_noTray->panelCame();
    m_main->setHideToTaskBar(panel == TrayPanel::None);
    // By its installed name too, for panels that take the icon from the theme.
    m_tray = std::make_unique<SysTray>(art::appIcon(), panel, QStringLiteral("lichlumo"));
    connect(m_tray.get(), &SysTray::showRequested, this, [this] { showMainWindow(true); });
    connect(m_tray.get(), &SysTray::tabRequested, this, &Application::selectTab);
    connect(m_tray.get(), &SysTray::releaseMemoryRequested, this, [this] { selectTab(5); });
    connect(m_tray.get(), &SysTray::eventsRequested, this, &Application::showEventsWindow);
    connect(m_tray.get(), &SysTray::quitRequested, this, &Application::endSequence);
    m_tray->addIcon();
    m_calendarViews = new CalendarViews(*m_main, m_services.tools.clock);
    // The grid marks events only when dayMarks is set; otherwise it gets no events source.
    if (m_settings.dayMarks)
        m_calendarViews->setEventsSource([this] { return shownEvents(); });
    connect(m_calendarViews->calendar(), &CalendarView::eventsRequested, this, &Application::showEventsWindow);
    m_toolViews = new ToolViews(*m_main, *m_tray, m_services.tools, m_services.notifier);
    connect(m_toolViews, &ToolViews::timedActionWanted, this, [this] { selectTab(5); });
}

// processEvents lets the splash paint before the following steps keep the event loop busy.
void Application::showSplash()
{
    m_splash = std::make_unique<Splash>();
    m_splash->move(QGuiApplication::primaryScreen()->availableGeometry().center() - m_splash->rect().center());
    m_splash->show();
    QApplication::processEvents();
}

void Application::reportStartupFailure()
{
    const QString address = QString::fromLatin1(kWebAddress);
    const QString lastLine = telexText(QStringLiteral("Neesu khoong tifm thaasy teejp nafy ,casc haj cos theer voo ")) +
                             address + telexText(QStringLiteral(" ddeer tari veef masy"));
    const QString text = telexLines({"Do trifnh ddooj taji haj cofn non kesm neen ddax xary ra looxi",
                                     "Mong casc haj luwowjng thuws.Casc haj thuwr copy teejp",
                                     "VBClubUniControl.ocx voo thuw mujc chuwowng trifnh coi sao !!"}) +
                         QLatin1Char('\n') + lastLine;
    // The splash is dropped before the box, and the end sequence follows once the box is closed.
    m_splash.reset();
    UniMsgBox(m_main.get(), text, telexText(QStringLiteral("Xin looxi huynh ddeej")), MsgBox::Notice);
    endSequence();
}

// Returns false as soon as the start-up sequence does not complete; in that case nothing below is
// armed.
bool Application::start()
{
    if (m_startup.run() != StartupSequence::Outcome::Completed)
        return false;
    showMainWindow(false);
    m_main->tabMain()->setSelectedTab(1);
    m_signals = std::make_unique<TerminationSignals>();
    connect(m_signals.get(), &TerminationSignals::received, this, &Application::endSequence);
    connect(&m_todayWatch, &TodayWatch::changed, this, &Application::moveToday);
    // Because moveToday skips an unchanged day, this call acts only if the date moved while the
    // steps ran.
    m_todayWatch.start(m_services.timeJumps);
    // Midnight may have passed during the start-up.
    moveToday(m_todayWatch.today());
    // A zero-delay timer runs the tray check once the event loop is running.
    QTimer::singleShot(0, this, &Application::checkNoTray);
    startSync();
    if (m_settings.reminders)
        QTimer::singleShot(kRemindersAfterMs, this, &Application::startReminders);
    return true;
}

// Runs from a one-second timer, so it checks m_ended in case quitting came first. A missing events
// or record folder leaves reminders off.
void Application::startReminders()
{
    const std::string events = eventsFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    const std::string record = reminderRecordFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    if (m_ended || events.empty() || record.empty())
        return;
    m_reminders =
        std::make_unique<EventReminders>(m_services.notifier, m_services.tools.clock, m_eventFiles, events, record);
    connect(m_reminders.get(), &EventReminders::eventsWindowRequested, this, &Application::showEventsWindow);
    connect(m_reminders.get(), &EventReminders::eventsFileChanged, this, [this] {
        if (m_calendarViews)
            m_calendarViews->refreshMarks();
    });
    m_reminders->setBoxOwner(m_main.get());
    // The reminders follow the same day watch as the calendar.
    m_reminders->start(m_todayWatch);
}

// The first sync runs now, off the window's thread; without a set-up
// nothing is armed.
void Application::startSync()
{
    if (!m_services.sync)
        return;
    m_syncService = std::make_unique<SyncService>(*m_services.sync, m_services.tools.clock);
    connect(&m_todayWatch, &TodayWatch::jumped, m_syncService.get(), &SyncService::woke);
    connect(m_syncService.get(), &SyncService::listChanged, this, &Application::eventsChanged);
    m_syncService->start();
}

// Both targets are checked for null, since reminders may be off or not yet started.
void Application::eventsChanged()
{
    if (m_reminders)
        m_reminders->checkSoon();
    if (m_calendarViews)
        m_calendarViews->refreshMarks();
}

// std::exchange passes the previous day as the first argument and stores the new one; an unchanged
// day does nothing.
void Application::moveToday(const QDate& today)
{
    if (m_ended || today == m_today)
        return;
    m_calendarViews->moveToday(std::exchange(m_today, today), today);
}

// What the grid marks. A file that cannot be read marks the holidays
// switched on by default, as no file does: the grid is never the place to
// report it (the events window and the reminders do).
EventsFile Application::shownEvents()
{
    const std::string folder = eventsFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (folder.empty())
        return {};
    try {
        return EventStore(m_eventFiles, folder).load().file;
    } catch (const FileError&) {
        return {};
    }
}

// Tell shows the notice, Wait retries after verdict.wait, and any other step stops checking.
void Application::checkNoTray()
{
    if (m_ended)
        return;
    const NoTrayNotice::Verdict verdict = m_noTray->check(std::chrono::steady_clock::now());
    if (verdict.step == NoTrayNotice::Step::Tell)
        reportNoTray();
    else if (verdict.step == NoTrayNotice::Step::Wait)
        QTimer::singleShot(verdict.wait, this, &Application::checkNoTray);
}

// The tray always takes the new panel. The window's type changes only when having a panel flips
// between present and absent.
void Application::trayPanelChanged(TrayPanel panel)
{
    if (m_ended || !m_tray)
        return;
    const bool hadPanel = m_tray->panel() != TrayPanel::None;
    if (panel != TrayPanel::None)
        m_noTray->panelCame();
    m_tray->setPanel(panel);
    if (hadPanel == (panel != TrayPanel::None))
        return;
    // A new window type hides the window: show it again as it was.
    const bool shown = m_main->isVisible();
    m_main->setHideToTaskBar(panel == TrayPanel::None);
    if (shown)
        m_main->show();
}

void Application::reportNoTray()
{
    if (m_ended)
        return;
    UniMsgBox(m_main.get(),
              QString::fromUtf16(u"Không tìm thấy khay hệ thống trên màn hình này.\n"
                                 u"Nút \"Thu Nhỏ\" sẽ thu chương trình xuống thanh tác vụ."),
              QString::fromUtf16(u"Thông báo"), MsgBox::Notice);
}

// The first show centres the window on the primary screen. Later shows from hidden refresh the
// marks first. topMost is used for requests from the tray.
void Application::showMainWindow(bool topMost)
{
    if (!m_main)
        return;
    if (m_shownOnce && !m_main->isVisible() && m_calendarViews) {
        // Back from the tray: the events may have changed meanwhile.
        m_calendarViews->refreshMarks();
    }
    if (!m_shownOnce) {
        m_shownOnce = true;
        m_main->move(QGuiApplication::primaryScreen()->availableGeometry().center() - m_main->rect().center());
    }
    m_main->unminimise();
    if (topMost)
        SetTopMost(m_main.get(), true);
    m_main->show();
    m_main->activateWindow();
}

// Shows the window before switching, so a tab request from the tray or a timer is visible.
void Application::selectTab(int tab)
{
    showMainWindow(false);
    m_main->tabMain()->setSelectedTab(tab);
}

// The store and the window are created on the first request and then kept. A missing folder only
// shows the message, so the next request tries again.
void Application::showEventsWindow()
{
    if (!m_eventsWindow) {
        const std::string folder = eventsFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
        if (folder.empty()) {
            UniMsgBox(m_main.get(),
                      QStringLiteral("Không biết lưu các ngày cần nhớ ở đâu: hãy đặt biến môi trường HOME hoặc "
                                     "XDG_DATA_HOME."),
                      QStringLiteral("Thông báo"), MsgBox::Notice);
            return;
        }
        m_eventStore = std::make_unique<EventStore>(m_eventFiles, folder);
        // Owned by the main window, so it opens above it even when that one
        // stays on top. Deleted before it (m_eventsWindow comes later).
        m_eventsWindow =
            std::make_unique<EventsWindow>(*m_eventStore, m_eventFiles, m_services.tools.clock, m_main.get());
        m_eventsWindow->setWindowIcon(art::windowIcon());
        connect(m_eventsWindow.get(), &EventsWindow::eventsChanged, this, &Application::eventsChanged);
        m_eventsWindow->setSyncService(m_syncService.get());
    }
    m_eventsWindow->present();
}

// m_ended is set first, so any signal that reaches endSequence again during these steps returns at
// once. Then the tray icon is removed, the window closed, the tray deleted later, the remaining
// windows closed and the instance lock released before quitting.
void Application::endSequence()
{
    if (m_ended)
        return;
    m_ended = true;
    if (m_tray)
        m_tray->removeIcon();
    if (m_main)
        m_main->close();
    // The quit item's own signal may be running: let the menu outlive it.
    if (m_tray)
        m_tray.release()->deleteLater();
    m_splash.reset();
    QApplication::closeAllWindows();
    m_instance.release();
    QCoreApplication::quit();
}

} // namespace lumo
