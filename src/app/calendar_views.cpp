/*
 * Builds the month grid at once in the main window's frame, and creates the search, almanac and
 * article views only on first use, through getters that make each view once. It registers tab
 * preparations so that opening tabs 1, 2, 4 and 6 calls those getters or adjusts the grid. Most
 * start-up methods forward straight to the calendar view. The events source is kept here as well
 * as handed on, so the reminder popup can add family days. moveToday decides once whether the
 * shown views follow today, and hands that answer to the grid and the almanac.
 */
#include "app/calendar_views.h"

#include "almanac/activities.h"
#include "almanac/qt/almanac_view.h"
#include "almanac/qt/articles_panel.h"
#include "views/qt/day_card_view.h"
#include "views/qt/main_window.h"
#include "views/qt/search_panel.h"
#include "views/today_move.h"
#include "widgets/gradient_panel.h"
#include "widgets/tab_strip.h"

namespace lumo {

CalendarViews::CalendarViews(MainWindow& window, const Clock& clock)
    : QObject(&window), m_window(window), m_clock(clock)
{
    m_calendar = new CalendarView(window.lich(), window.state, window.lichto(1));
    // Below the card and search slots, which take their places in the frame.
    m_calendar->lower();
    // The frame at index 0 takes the geometry of the frame at index 1, so both cover the same
    // area.
    window.lichto(0)->setGeometry(window.lichto(1)->geometry());

    window.setViewPreparation(1, [this] { m_calendar->setSelectorsVisible(true); });
    window.setViewPreparation(2, [this] { almanac()->prepare(); });
    // Opening tab 4 first builds the search panel if needed, then hides the grid's selectors,
    // which opening tab 1 turns back on.
    window.setViewPreparation(4, [this] {
        search();
        m_calendar->setSelectorsVisible(false);
    });
    window.setViewPreparation(6, [this] { articles()->showYearArticle(); });
}

SearchPanel* CalendarViews::search()
{
    // The first call builds the panel inside the list1 frame, sizes that frame to the panel and
    // puts the panel at the frame's corner; a jump from the panel selects tab 1 on the main tab
    // strip.
    if (!m_search) {
        m_search = new SearchPanel(m_window.list1(), m_window.state, *m_calendar, m_clock);
        m_window.list1()->setGeometry(m_search->geometry());
        m_search->move(0, 0);
        m_search->show();
        connect(m_search, &SearchPanel::jumped, this, [this] { m_window.tabMain()->setSelectedTab(1); });
    }
    return m_search;
}

AlmanacView* CalendarViews::almanac()
{
    // Made on first call as a child of the lumo frame, so the frame owns and deletes it.
    if (!m_almanac) {
        m_almanac = new AlmanacView(m_window.lumo(), m_window.state);
        m_almanac->show();
    }
    return m_almanac;
}

ArticlesPanel* CalendarViews::articles()
{
    if (!m_articles) {
        m_articles = new ArticlesPanel(m_window.tailieu());
        m_articles->show();
    }
    return m_articles;
}

void CalendarViews::showMonthOf(const QDate& today)
{
    m_calendar->showMonthOf(today);
}

void CalendarViews::showYearOf(const QDate& today)
{
    m_calendar->showYearOf(today);
}

void CalendarViews::showMonthListOf(const QDate& today)
{
    m_calendar->showMonthListOf(today);
}

void CalendarViews::fillDayList()
{
    m_calendar->fillDayList();
}

void CalendarViews::showDayOf(const QDate& today)
{
    m_calendar->showDayOf(today);
}

void CalendarViews::showCardOf(const QDate& today)
{
    m_calendar->showCardOf(today);
}

void CalendarViews::setEventsSource(const CalendarView::EventsSource& source)
{
    // Kept here too, so showReminder reads the events without going through the grid.
    m_eventsSource = source;
    m_calendar->setEventsSource(source);
}

void CalendarViews::refreshMarks()
{
    m_calendar->refreshMarks();
}

void CalendarViews::moveToday(const QDate& before, const QDate& today)
{
    const CivilDate was{before.year(), before.month(), before.day()};
    const CivilDate now{today.year(), today.month(), today.day()};
    // todayMove weighs the card's date and the selected date against the old and new today; only
    // Follow moves the card and the month, and the same answer gates the almanac's refresh below.
    const bool followed =
        todayMove(m_calendar->cardDate().civil(), m_window.state.selDate, was, now) == TodayMove::Follow;
    m_calendar->moveToday(today, followed);
    // The almanac reads the shown date when its tab opens; open now, it
    // reads it again.
    if (followed && m_almanac && m_almanac->isVisible() && m_almanac->shownDate() == was)
        m_almanac->prepare();
}

void CalendarViews::showReminder(const QDate& today, int lifetimeMs)
{
    // The day's advice and avoid texts are computed once and stored in the shared state before the
    // popup texts are built from the card's texts; family days are added only when a source is
    // set.
    const Activities activities = viec(DateValue::fromYmd(today.year(), today.month(), today.day()));
    m_window.state.adviceText = activities.advice;
    m_window.state.avoidText = activities.avoid;
    ReminderTexts texts = reminderTexts(m_calendar->card()->texts(), activities);
    if (m_eventsSource)
        addFamilyDays(texts, m_eventsSource(), DateValue::fromYmd(today.year(), today.month(), today.day()));
    // Held through a QPointer, so reminder() turns null once the popup deletes itself.
    m_reminder = new ReminderPopup(texts, lifetimeMs);
    m_reminder->popUp();
}

} // namespace lumo
