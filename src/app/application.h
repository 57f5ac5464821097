#pragma once

#include <QDate>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <memory>
#include <optional>

#include "app/single_instance.h"
#include "app/startup_sequence.h"
#include "app/today_watch.h"
#include "events/events_file.h"
#include "platform/no_tray_notice.h"
#include "platform/posix_file_system.h"
#include "platform/qt/tray_panel.h"
#include "sync/qt/sync_backend.h"
#include "tools/tool_services.h"

namespace lumo {

class EventReminders;
class EventStore;
class EventsWindow;
class MainWindow;
class Notifier;
class Splash;
class SyncService;
class SysTray;
class TerminationSignals;
class TimeJumps;
class TrayWatch;
class CalendarViews;
class ToolViews;
class UrlOpener;

// What the program reaches outside itself: main() passes the desktop's,
// tests pass fakes. All must outlive the application.
struct AppServices {
    UrlOpener& urlOpener;
    // The tools' services; their clock is the program's one clock, which
    // every view asks for today.
    ToolServices tools;
    // The desktop's notifications, for news the user must not miss while
    // the window is hidden.
    Notifier& notifier;
    // The system's wake from suspend and a new time zone: today may have
    // changed.
    TimeJumps& timeJumps;
    // The events' sync with a CalDAV calendar; none: the events window has
    // no sync.
    std::optional<SyncBackend> sync = std::nullopt;
};

// How one run is set up; the defaults are the program's.
struct AppSettings {
    QString lockFolder;                 // empty: the user's runtime folder
    std::optional<TrayPanel> trayPanel; // the panel at start; empty: ask and watch the desktop
    // Remind the family's events and the holidays through the notifier, a
    // moment after start. Tests of other things leave the user's files alone.
    bool reminders = true;
    // Mark the family's days and the holidays on the month grid, from the
    // user's events file. Tests of other things leave it alone.
    bool dayMarks = true;
    // How long after the start the notice that there is no tray waits for one.
    std::chrono::milliseconds noTrayGrace = kNoTrayGrace;
};

// The running program: its start-up in the fixed order, the tray and the
// main window wired together, and the end sequence.
class Application : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kTitle = "Lich lumo phien ban 1.0";

    explicit Application(AppServices services, AppSettings settings = {}, QObject* parent = nullptr);
    ~Application() override;

    // Steps can be replaced or added (10 to 17) before start().
    StartupSequence& startup() { return m_startup; }
    // Runs the start-up and shows the main window on tab 1. False when the
    // program must end now: another instance runs, or a step failed. From
    // then on SIGTERM, SIGHUP and SIGINT run the end sequence, and so does
    // a quit from outside (the session manager's).
    bool start();

    // Removes the icon, closes every window, gives the single-instance
    // guard back and leaves the event loop. Safe to call more than once.
    void endSequence();
    bool hasEnded() const { return m_ended; }

    MainWindow* mainWindow() const { return m_main.get(); }
    SysTray* tray() const { return m_tray.get(); }
    ToolViews* toolViews() const { return m_toolViews; }
    CalendarViews* calendarViews() const { return m_calendarViews; }
    SingleInstance& instance() { return m_instance; }
    // Null until first asked for.
    EventsWindow* eventsWindow() const { return m_eventsWindow.get(); }
    // Null until they start, a moment after the window.
    EventReminders* reminders() const { return m_reminders.get(); }
    // Null without AppServices::sync; from start() on, syncing.
    SyncService* syncService() const { return m_syncService.get(); }
    // Today by the clock, from the start-up's reading on; the views and
    // the reminders move with it.
    const TodayWatch& todayWatch() const { return m_todayWatch; }

    void showMainWindow(bool topMost);
    void selectTab(int tab);
    // The notification area came, changed or went: the icon shows when one
    // comes, and the hide button hides to the tray or to the task bar.
    void trayPanelChanged(TrayPanel panel);
    // The one window of the family's events, in front, on the events file
    // of $XDG_DATA_HOME (or ~/.local/share).
    void showEventsWindow();

private:
    void buildStartup();
    bool checkSingleInstance();
    void loadTray();
    void showSplash();
    void reportStartupFailure();
    void checkNoTray();
    void reportNoTray();
    void startReminders();
    void moveToday(const QDate& today);
    void startSync();
    // The events list changed here or by a sync: the reminders and the
    // grid's marks follow.
    void eventsChanged();
    EventsFile shownEvents();

    AppServices m_services;
    AppSettings m_settings;
    SingleInstance m_instance;
    StartupSequence m_startup;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<SysTray> m_tray;
    std::unique_ptr<TrayWatch> m_trayWatch;
    std::optional<NoTrayNotice> m_noTray;
    std::unique_ptr<Splash> m_splash;
    std::unique_ptr<TerminationSignals> m_signals;
    PosixFileSystem m_eventFiles;
    std::unique_ptr<EventStore> m_eventStore;
    std::unique_ptr<SyncService> m_syncService; // before the events window, which shows it
    std::unique_ptr<EventsWindow> m_eventsWindow;
    std::unique_ptr<EventReminders> m_reminders;
    ToolViews* m_toolViews = nullptr;         // owned by the main window
    CalendarViews* m_calendarViews = nullptr; // owned by the main window
    TodayWatch m_todayWatch;
    QDate m_today; // the views' today: of the start-up, then as it moves
    bool m_shownOnce = false;
    bool m_ended = false;
};

} // namespace lumo
