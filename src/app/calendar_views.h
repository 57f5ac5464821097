#pragma once

#include <QDate>
#include <QObject>
#include <QPointer>

#include "almanac/qt/reminder_popup.h"
#include "views/qt/calendar_view.h"

namespace lumo {

class AlmanacView;
class ArticlesPanel;
class Clock;
class MainWindow;
class SearchPanel;

// The calendar, search, almanac and article views placed in their frames
// of the main window; the tab preparations and the jump back to tab 1
// wired; the start-up steps of the month grid, day card and reminder. Only
// the calendar shows at start: the search, almanac and article views are
// made the first time their tab (or a caller) needs them, which keeps
// their cost out of the start-up.
class CalendarViews : public QObject {
    Q_OBJECT

public:
    // `clock` gives the search panel today; it must outlive the views.
    CalendarViews(MainWindow& window, const Clock& clock);

    // Start-up steps 10 to 15 for `today`.
    void showMonthOf(const QDate& today);
    void showYearOf(const QDate& today);
    void showMonthListOf(const QDate& today);
    void fillDayList();
    void showDayOf(const QDate& today);
    void showCardOf(const QDate& today);
    // Where the grid and the reminder read the family's events and the
    // holiday switches; without a source nothing is marked nor reminded.
    void setEventsSource(const CalendarView::EventsSource& source);
    // The events changed: the grid and the card read them again.
    void refreshMarks();
    // Today turned from `before` to `today`. The grid's mark of today
    // moves; the card, the grid's month and the almanac's default follow
    // when the card showed `before` in its month (todayMove), and so does
    // the almanac on screen when it showed `before` too.
    void moveToday(const QDate& before, const QDate& today);

    // Step 16: the reminder of `today`, from the card just filled, with
    // today's and tomorrow's family days.
    void showReminder(const QDate& today, int lifetimeMs);

    CalendarView* calendar() const { return m_calendar; }
    SearchPanel* search();
    AlmanacView* almanac();
    ArticlesPanel* articles();
    // Null once it has closed itself.
    ReminderPopup* reminder() const { return m_reminder; }

private:
    MainWindow& m_window;
    const Clock& m_clock;
    CalendarView* m_calendar = nullptr;
    CalendarView::EventsSource m_eventsSource;
    SearchPanel* m_search = nullptr;
    AlmanacView* m_almanac = nullptr;
    ArticlesPanel* m_articles = nullptr;
    QPointer<ReminderPopup> m_reminder;
};

} // namespace lumo
