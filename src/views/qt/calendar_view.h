#pragma once

#include <functional>

#include <QDate>
#include <QWidget>

#include "calendar/date_value.h"
#include "events/events_file.h"
#include "views/calendar_state.h"
#include "views/day_marks.h"
#include "views/month_grid_model.h"

class QComboBox;
class QPushButton;

namespace lumo {

class DayCardView;
class DayCell;
class DayCellGrid;
class UniLabel;

// The calendar tab's month grid, weekday header, year and month selectors
// and day card, laid over the frame `lich` it is given. It reads and writes
// the shown date in the shared state. With an events source, the days of
// the family's events and of the holidays switched on are marked in the grid
// and named on the card.
class CalendarView : public QWidget {
    Q_OBJECT

public:
    // The grid and the selectors go on `frame`; the day card on `cardSlot`,
    // which then takes the card's place in the frame, or on the frame too.
    CalendarView(QWidget* frame, CalendarState& state, QWidget* cardSlot = nullptr);

    // The start-up for `today`: the steps below in order.
    void showToday(const QDate& today);
    // Start-up steps: the grid of today's month, today's cell marked; the
    // year list on today's year; the month list on today's month; the day
    // list; today shown in the lists; the card.
    void showMonthOf(const QDate& today);
    void showYearOf(const QDate& today);
    void showMonthListOf(const QDate& today);
    void fillDayList();
    void showDayOf(const QDate& today);
    void showCardOf(const QDate& today);

    // The state's date after a jump wrote it: its century, the selectors,
    // the grid of its month with the cell of `highlightDay` highlighted (0:
    // none) and the card.
    void showSelectedDate(int highlightDay);

    // Today has changed to `today`: with followed, the grid, the lists and
    // the card show it as at start-up (no cell highlighted); else the shown
    // date stays and only the mark of today moves.
    void moveToday(const QDate& today, bool followed);
    // The day whose cell carries the mark of today.
    CivilDate today() const { return m_today; }
    // The date on the card.
    DateValue cardDate() const { return m_cardDate; }

    void xoa();
    void fillMonthGrid(int month, int year);
    void FillYearList(int currentYear);
    void fillMonthList(int month);
    void hienthilich(DateValue date);

    // Where the family's events and the holiday switches come from. It is
    // asked once for each month laid into the grid and at refreshMarks(),
    // never for a paint. Without one nothing is marked.
    using EventsSource = std::function<EventsFile()>;
    void setEventsSource(EventsSource source);
    // Asks the source again and shows its marks on the grid and the card:
    // the events changed.
    void refreshMarks();

    // Tab 4 puts the search panel where the card and the selectors are.
    void setCardVisible(bool visible);
    void setSelectorsVisible(bool visible);

    const MonthGrid& grid() const { return m_grid; }
    DayCardView* card() const { return m_card; }
    DayCell* cell(int index) const;
    // The weekday header and the cells: a table to screen readers.
    DayCellGrid* cellGrid() const { return m_cellGrid; }
    QComboBox* yearList() const { return m_cmbYear; }
    QComboBox* monthList() const { return m_cmbMonth; }
    QPushButton* eventsLink() const { return m_eventsLink; }

    void cmbYearClick(int index);
    void cmbMonthClick(int index);
    void lblDateClick(int index);

signals:
    // "Ngày giỗ & Sự kiện" above the card was pressed.
    void eventsRequested();

private:
    void createGrid();
    void createSelectors();
    void createEventsLink();
    void showGrid();
    void readMarks();
    DayMarks cardMarks() const;
    void showYearInList(int year);
    void showMonthInList(int month);
    // Steps shared by both selectors once selYear and selMonth are set.
    void refillAfterSelection();

    CalendarState& m_state;
    MonthGrid m_grid;
    EventsSource m_eventsSource;
    EventsFile m_events;                // as the source last gave them
    CivilDate m_marksMonth{1900, 1, 1}; // the month last laid into the grid
    CivilDate m_today;                  // marked in the grid when its month shows
    MonthMarks m_marks;                 // its marks
    DateValue m_cardDate;
    int m_cardDay = 1; // the day of the month on the card; 1 before the first
    DayCellGrid* m_cellGrid = nullptr;
    DayCardView* m_card = nullptr;
    QComboBox* m_cmbYear = nullptr;
    QComboBox* m_cmbMonth = nullptr;
    UniLabel* m_yearLabel = nullptr;
    UniLabel* m_monthLabel = nullptr;
    QPushButton* m_eventsLink = nullptr;
};

} // namespace lumo
