/*
 * Builds the calendar tab's widgets over the given frame and keeps them in step with the shared
 * CalendarState. Dates arrive through the start-up steps, showSelectedDate, moveToday, the two
 * selectors and cell clicks. Each of these writes the state and rebuilds through fillMonthGrid and
 * hienthilich, except a moveToday that is not followed. fillMonthGrid lays the month into m_grid,
 * reads its marks from the events source and calls showGrid; hienthilich fills the card and
 * records its date. showGrid redraws all 42 cells from m_grid, m_marks and m_today, so it has to
 * run after any change to them.
 */
#include "views/qt/calendar_view.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "calendar/month_names.h"
#include "shell/qt/ui_fonts.h"
#include "shell/qt/uni_label.h"
#include "shell/qt/view_layout.h"
#include "views/qt/day_card_view.h"
#include "views/qt/day_cell.h"
#include "views/qt/day_cell_grid.h"
#include "views/qt/underlined_link_button.h"

namespace lumo {

namespace {

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// A selector acts only when an entry is chosen; typed text is never added.
QComboBox* selector(QWidget* parent, const QRect& place, const char* tip)
{
    auto* list = new QComboBox(parent);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    makeCompact(list);
    list->setGeometry(place);
    list->setToolTip(QString::fromLatin1(tip));
    list->setMaxVisibleItems(12);
    return list;
}

} // namespace

CalendarView::CalendarView(QWidget* frame, CalendarState& state, QWidget* cardSlot) : QWidget(frame), m_state(state)
{
    // The view spans the whole frame, so the twips rectangles of its children are frame
    // coordinates.
    setGeometry(frame->rect());
    createGrid();
    // With a slot, the card lives in it and the slot takes the card's rectangle while the card
    // moves to the slot's origin; without one, the card stays on this view at its own place.
    m_card = new DayCardView(cardSlot ? cardSlot : this);
    if (cardSlot) {
        cardSlot->setGeometry(m_card->geometry());
        m_card->move(0, 0);
    }
    createSelectors();
    createEventsLink();
}

void CalendarView::createGrid()
{
    m_cellGrid = new DayCellGrid(this);
    for (int i = 0; i < MonthGrid::kCells; ++i)
        connect(cell(i), &DayCell::clicked, this, [this, i] { lblDateClick(i); });
}

DayCell* CalendarView::cell(int index) const
{
    return m_cellGrid->cell(index);
}

void CalendarView::createSelectors()
{
    m_yearLabel = new UniLabel(QStringLiteral("Na8m:"), this);
    m_yearLabel->setGeometry(twipsRect(3480, 2610, 420, 270));
    m_cmbYear = selector(this, twipsRect(3900, 2580, 765, 330), "Chon nam can xem");
    // The buddy ties the label to the list for keyboard focus, and screen readers get the label's
    // text as the list's name.
    m_yearLabel->setBuddy(m_cmbYear);
    m_cmbYear->setAccessibleName(m_yearLabel->text());

    m_monthLabel = new UniLabel(QStringLiteral("Tha1ng:"), this);
    m_monthLabel->setGeometry(twipsRect(4680, 2610, 555, 270));
    m_cmbMonth = selector(this, twipsRect(5235, 2580, 945, 330), "Chon thang can xem");
    m_monthLabel->setBuddy(m_cmbMonth);
    m_cmbMonth->setAccessibleName(m_monthLabel->text());

    // activated fires only on a user's choice, not on setCurrentIndex, so the view's own updates
    // of the lists never loop back into these handlers.
    connect(m_cmbYear, &QComboBox::activated, this, &CalendarView::cmbYearClick);
    connect(m_cmbMonth, &QComboBox::activated, this, &CalendarView::cmbMonthClick);
}

// A link to the events window in the strip between the tab row and the card,
// flush with the card's right edge, where nothing else lies.
void CalendarView::createEventsLink()
{
    // "&&" shows a literal ampersand in a button text, where a single & would mark a mnemonic; the
    // accessible name uses the plain character.
    m_eventsLink = new UnderlinedLinkButton(QStringLiteral("Ngày giỗ && Sự kiện"), this);
    m_eventsLink->setObjectName(QStringLiteral("eventsLink"));
    m_eventsLink->setAccessibleName(QStringLiteral("Ngày giỗ & Sự kiện"));
    m_eventsLink->setToolTip(QStringLiteral("Các ngày giỗ, sinh nhật, ngày cần nhớ của gia đình và các ngày lễ"));
    m_eventsLink->setFont(tahomaFont(8.25));
    const QRect strip = twipsRect(3720, 0, 2295, 240);
    const int width = m_eventsLink->sizeHint().width();
    // Right-aligned in the strip: strip.right() + 1 is the strip's end, and the link starts its
    // own width before it.
    m_eventsLink->setGeometry(strip.right() + 1 - width, strip.top(), width, strip.height());
    connect(m_eventsLink, &QPushButton::clicked, this, &CalendarView::eventsRequested);
}

void CalendarView::showToday(const QDate& today)
{
    // The order matters. The card's texts read selDate's month and year and selCentury, which the
    // earlier steps write, so showCardOf runs last.
    showMonthOf(today);
    showYearOf(today);
    showMonthListOf(today);
    fillDayList();
    showDayOf(today);
    showCardOf(today);
}

void CalendarView::showMonthOf(const QDate& today)
{
    // Set before the grid is filled so that showGrid can frame today's cell.
    m_today = CivilDate{today.year(), today.month(), today.day()};
    fillMonthGrid(today.month(), today.year());
}

void CalendarView::showYearOf(const QDate& today)
{
    FillYearList(today.year());
    m_state.selCentury = centuryOf(today.year());
}

void CalendarView::showMonthListOf(const QDate& today)
{
    fillMonthList(today.month());
}

void CalendarView::fillDayList()
{
    FillDayList(m_state);
}

void CalendarView::showDayOf(const QDate& today)
{
    showYearInList(today.year());
    // The month was written by fillMonthList in the step before.
    m_state.selDate.year = today.year();
    m_state.selDate.day = today.day();
    m_state.selCentury = centuryOf(today.year());
}

void CalendarView::showCardOf(const QDate& today)
{
    hienthilich(DateValue::fromYmd(today.year(), today.month(), today.day()));
}

void CalendarView::xoa()
{
    // The lumo:: prefix picks the free function; an unqualified xoa would call this member.
    lumo::xoa(m_grid);
    showGrid();
}

void CalendarView::fillMonthGrid(int month, int year)
{
    FillMonthGrid(m_grid, month, year);
    // Records which month m_marks belong to: readMarks reads it next, and showGrid compares it
    // with m_today.
    m_marksMonth = CivilDate{year, month, 1};
    readMarks();
    showGrid();
}

void CalendarView::setEventsSource(EventsSource source)
{
    m_eventsSource = std::move(source);
}

void CalendarView::refreshMarks()
{
    readMarks();
    showGrid();
    // readMarks has just replaced m_events, so the card's names come from the new events too.
    m_card->showMarks(cardMarks());
}

void CalendarView::readMarks()
{
    if (!m_eventsSource) {
        // Without a source every day is unmarked, and cardMarks gives empty marks as well.
        m_marks = {};
        return;
    }
    m_events = m_eventsSource();
    m_marks = monthMarks(m_events, m_marksMonth.month, m_marksMonth.year);
}

DayMarks CalendarView::cardMarks() const
{
    return m_eventsSource ? dayMarks(m_events, m_cardDate) : DayMarks{};
}

void CalendarView::showSelectedDate(int highlightDay)
{
    const CivilDate date = m_state.selDate;
    showYearInList(date.year);
    showMonthInList(date.month);
    m_state.selCentury = centuryOf(date.year);
    // Clears first because FillMonthGrid leaves the cells outside the new month as they were.
    xoa();
    fillMonthGrid(date.month, date.year);
    hienthilich(DateValue::fromYmd(date.year, date.month, date.day));
    // Set after the new month is laid in so that cellOfDay finds its cell; highlightDay 0 gives
    // -1, no highlight.
    m_grid.highlighted = cellOfDay(m_grid, highlightDay);
    showGrid();
}

void CalendarView::moveToday(const QDate& today, bool followed)
{
    m_today = CivilDate{today.year(), today.month(), today.day()};
    // When not followed, the grid stays on its month and only the today frame moves; it shows only
    // if m_today falls in m_marksMonth.
    if (!followed) {
        showGrid();
        return;
    }
    m_state.selDate = m_today;
    // 0 leaves no cell highlighted.
    showSelectedDate(0);
}

void CalendarView::showGrid()
{
    // Example: with m_today 2024-05-17 and May 2024 laid in, day 17's cell is framed; with April
    // laid in, day 0 is looked up, which always gives -1.
    const bool todaysMonth = m_today.year == m_marksMonth.year && m_today.month == m_marksMonth.month;
    const int todayCell = cellOfDay(m_grid, todaysMonth ? m_today.day : 0);
    for (int i = 0; i < MonthGrid::kCells; ++i) {
        DayCell* cell = this->cell(i);
        const int day = m_grid.cells[static_cast<std::size_t>(i)];
        cell->setDayText(day == 0 ? QString() : QString::number(day));
        // Empty cells carry no marks; day d takes m_marks[d - 1].
        cell->setMarks(day == 0 ? DayMarks{} : m_marks[static_cast<std::size_t>(day - 1)]);
        cell->setHighlighted(i == m_grid.highlighted);
        cell->setToday(i == todayCell);
    }
}

void CalendarView::FillYearList(int currentYear)
{
    // In one insertion: item by item, each of the 151 years went through
    // the list's model, view and completer on its own.
    QStringList years;
    years.reserve(kLastListYear - kFirstListYear + 1);
    for (int y = kFirstListYear; y <= kLastListYear; ++y)
        years << QString::number(y);
    m_cmbYear->clear();
    m_cmbYear->addItems(years);
    // The state's year changes together with the list fill.
    m_state.selDate.year = currentYear;
    showYearInList(currentYear);
}

void CalendarView::fillMonthList(int month)
{
    m_cmbMonth->clear();
    for (int m = 1; m <= 12; ++m)
        m_cmbMonth->addItem(fromStd(std::string(MonthNamePlain(m))));
    m_state.selDate.month = month;
    showMonthInList(month);
}

// A year past the list's end (a jump's) shows as text alone.
void CalendarView::showYearInList(int year)
{
    // For a year outside the list the index stays where it was; the edit text is set either way.
    if (year >= kFirstListYear && year <= kLastListYear)
        m_cmbYear->setCurrentIndex(year - kFirstListYear);
    m_cmbYear->setEditText(QString::number(year));
}

void CalendarView::showMonthInList(int month)
{
    m_cmbMonth->setCurrentIndex(month - 1);
    m_cmbMonth->setEditText(fromStd(std::string(MonthNamePlain(month))));
    showTextStart(m_cmbMonth);
}

void CalendarView::hienthilich(DateValue date)
{
    // The texts come from the date together with the state's selected month, year and century; the
    // lunar date they return goes back into the state.
    const DayCardTexts texts = lumo::hienthilich(date, m_state.selDate.month, m_state.selDate.year, m_state.selCentury);
    m_state.lunar = texts.lunarDate;
    m_card->showTexts(texts);
    m_cardDate = date;
    // refillAfterSelection carries this day number into the newly chosen month or year.
    m_cardDay = date.civil().day;
    // Read after m_cardDate is set, since cardMarks looks it up.
    m_card->showMarks(cardMarks());
}

void CalendarView::setCardVisible(bool visible)
{
    m_card->setVisible(visible);
    setSelectorsVisible(visible);
}

void CalendarView::setSelectorsVisible(bool visible)
{
    // Under the search panel they would still take the keyboard focus; so
    // would the events link, which lies where the panel goes.
    for (QWidget* w :
         {static_cast<QWidget*>(m_cmbYear), static_cast<QWidget*>(m_cmbMonth), static_cast<QWidget*>(m_yearLabel),
          static_cast<QWidget*>(m_monthLabel), static_cast<QWidget*>(m_eventsLink)})
        w->setVisible(visible);
}

void CalendarView::cmbYearClick(int index)
{
    // Item 0 is kFirstListYear, matching the list that FillYearList laid in.
    const int year = kFirstListYear + index;
    m_state.selCentury = centuryOf(year);
    m_state.selDate.year = year;
    refillAfterSelection();
}

void CalendarView::cmbMonthClick(int index)
{
    showTextStart(m_cmbMonth);
    // Item 0 is month 1.
    m_state.selDate.month = index + 1;
    refillAfterSelection();
}

void CalendarView::refillAfterSelection()
{
    FillDayList(m_state);
    // Cleared because FillMonthGrid writes only the new month's cells.
    lumo::xoa(m_grid);
    fillMonthGrid(m_state.selDate.month, m_state.selDate.year);
    // The card keeps its day number; past the month's end it runs on.
    hienthilich(DateValue::fromYmd(m_state.selDate.year, m_state.selDate.month, m_cardDay));
}

void CalendarView::lblDateClick(int index)
{
    // An empty cell can be highlighted too; the card changes only for a cell that holds a day.
    m_grid.highlighted = index;
    showGrid();
    const int day = m_grid.cells[static_cast<std::size_t>(index)];
    // The grid shows the selected month and year, so the clicked day is dated in them.
    if (day != 0)
        hienthilich(DateValue::fromYmd(m_state.selDate.year, m_state.selDate.month, day));
}

} // namespace lumo
