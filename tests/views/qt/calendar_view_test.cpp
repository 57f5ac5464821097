/*
 * Drives the Qt CalendarView over a CalendarState. The view shows today's month in the 42-cell
 * grid, fills the day card, and reacts to the year and month lists, cell clicks, key presses and
 * screen-reader actions. It also exposes the grid as an accessible table, marks today's cell,
 * follows a moving today, hides its card for the search panel and places its events link.
 * CalendarMarksTest adds an events source and checks the holiday and family marks on cells and
 * card, and how often the source is read.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "shell/qt/uni_label.h"
#include "shell/qt/view_layout.h"
#include "support/qstring_print.h"
#include "support/view_frames.h"
#include "views/month_cases.h"
#include "views/qt/calendar_view.h"
#include "views/qt/day_card_view.h"
#include "views/qt/day_cell.h"
#include "views/qt/day_cell_grid.h"

using namespace lumo;

namespace {

class CalendarViewTest : public ::testing::Test {
protected:
    // Each test gets a fresh frame with a new view built on it and on the fixture's state.
    // TearDown deletes only the frame.
    void SetUp() override
    {
        frame = makeViewFrame();
        // The view writes the shown date, century and lunar date into the fixture's state, which
        // the tests read directly.
        view = new CalendarView(frame, state);
    }
    void TearDown() override { delete frame; }

    // Texts of all 42 cells in index order, used to find where day numbers sit.
    QStringList cellTexts() const
    {
        QStringList texts;
        for (int i = 0; i < MonthGrid::kCells; ++i)
            texts << view->cell(i)->text();
        return texts;
    }
    // Counts highlighted cells, so the tests can check that at most one highlight exists.
    int highlightedCells() const
    {
        int n = 0;
        for (int i = 0; i < MonthGrid::kCells; ++i)
            n += view->cell(i)->isHighlighted() ? 1 : 0;
        return n;
    }

    CalendarState state;
    QWidget* frame = nullptr;
    CalendarView* view = nullptr;
};

TEST_F(CalendarViewTest, StartsOnTodayWithItsMonthAndCard)
{
    view->showToday(QDate(2007, 2, 17));
    EXPECT_EQ(state.selDate, (CivilDate{2007, 2, 17}));
    // Century 21 for 2007, that is year / 100 + 1.
    EXPECT_EQ(state.selCentury, 21);
    EXPECT_EQ(state.lunar, (LunarDate{2007, 1, 1, false}));

    EXPECT_EQ(view->cell(4)->text(), "1"); // 1 February 2007 was a Thursday
    EXPECT_EQ(view->cell(31)->text(), "28");
    EXPECT_EQ(view->cell(32)->text(), "");
    // Start-up marks today but highlights no cell.
    EXPECT_EQ(highlightedCells(), 0);

    // 151 years: index 0 is 1900 in BackTo1900, and index 150 is 2050 in LastYearOfTheList.
    EXPECT_EQ(view->yearList()->count(), 151);
    EXPECT_EQ(view->yearList()->currentText(), "2007");
    EXPECT_EQ(view->monthList()->count(), 12);
    EXPECT_EQ(view->monthList()->currentText(), "Hai");

    const DayCardView* card = view->card();
    EXPECT_EQ(card->thanglich1()->text(), QStringLiteral("Tháng Hai- 2007"));
    EXPECT_EQ(card->ngaylich()->text(), "17");
    EXPECT_EQ(card->thulich1()->text(), QStringLiteral("Thứ Bảy "));
    EXPECT_EQ(card->namlich1()->text(), QStringLiteral("Năm  2007-ĐinhHợi"));
    EXPECT_EQ(card->ngaythanglich1()->text(), QStringLiteral("Ngày 1 Tháng 1 Âm Lịch"));
    EXPECT_EQ(card->tengayam1()->text(), QStringLiteral("Ngày NhâmNgọ"));
    // On a weekend day such as this Saturday, every card label turns dark red, RGB 192, 0, 0.
    for (const QLabel* line : card->findChildren<QLabel*>())
        EXPECT_EQ(line->palette().color(QPalette::WindowText), QColor(192, 0, 0)) << line->text().toStdString();
}

TEST_F(CalendarViewTest, WeekdaysAreBlackOnTheCard)
{
    view->showToday(QDate(2007, 2, 19));
    EXPECT_EQ(view->card()->thulich1()->text(), QStringLiteral("Thứ Hai "));
    // On a weekday the card lines are black.
    EXPECT_EQ(view->card()->ngaylich()->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(view->card()->tengayam1()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// One list click: the start date, which list is used and its index, the month then selected, and
// the card's expected header, day and weekday.
struct SelectorCase {
    const char* name;
    QDate start;
    bool yearList; // else the month list
    int index;
    int selYear, selMonth;
    const char* header;
    const char* cardDay;
    const char* weekday;
};

void PrintTo(const SelectorCase& c, std::ostream* os)
{
    *os << c.name;
}

// Combines the fixture with a parameter, so each row gets its own frame and view.
class SelectorClick : public CalendarViewTest, public ::testing::WithParamInterface<SelectorCase> {};

TEST_P(SelectorClick, RefillsTheGridAndCarriesTheCardDay)
{
    const SelectorCase c = GetParam();
    view->showToday(c.start);
    // The empty cell still takes the highlight, so the count after the choice shows that refilling
    // the grid clears it.
    view->lblDateClick(41); // always empty
    ASSERT_EQ(highlightedCells(), 1);
    choose(c.yearList ? view->yearList() : view->monthList(), c.index);

    // selDate becomes day 1 of the chosen month, but the card keeps the old day number,
    // normalised. For example, 31 March moved to February 2007 gives 3 March, a Saturday, and 29
    // February 2008 moved to 2009 gives 1 March, a Sunday.
    EXPECT_EQ(state.selDate, (CivilDate{c.selYear, c.selMonth, 1}));
    // The century follows the selected year by year / 100 + 1.
    EXPECT_EQ(state.selCentury, c.selYear / 100 + 1);
    EXPECT_EQ(highlightedCells(), 0);
    EXPECT_EQ(view->card()->thanglich1()->text(), QString::fromUtf8(c.header));
    EXPECT_EQ(view->card()->ngaylich()->text(), c.cardDay);
    EXPECT_EQ(view->card()->thulich1()->text(), QString::fromUtf8(c.weekday));
    // monthCase throws for a month missing from kMonths, so every row here must land on a month of
    // that table.
    const month_cases::MonthCase& grid = month_cases::monthCase(c.selMonth, c.selYear);
    const QStringList cells = cellTexts();
    EXPECT_EQ(cells.indexOf("1"), grid.first);
    EXPECT_EQ(cells.indexOf(QString::number(grid.length)), grid.first + grid.length - 1);
    // No cell may hold the day after the month's end.
    EXPECT_EQ(cells.indexOf(QString::number(grid.length + 1)), -1);
}

// The grid each click lands on is a row of month_cases::kMonths.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Lists, SelectorClick, ::testing::Values(
    SelectorCase{"The31stIntoA30DayMonth", QDate(2007, 1, 31), false, 3, 2007, 4, "Tháng Tư- 2007", "1", "Thứ Ba "},
    SelectorCase{"The31stIntoFebruary", QDate(2007, 3, 31), false, 1, 2007, 2, "Tháng Hai- 2007", "3", "Thứ Bảy "},
    SelectorCase{"LeapDayIntoACommonYear", QDate(2008, 2, 29), true, 2009 - 1900, 2009, 2, "Tháng Hai- 2009", "1", "Chủ Nhật"},
    SelectorCase{"LastYearOfTheList", QDate(2007, 6, 1), true, 2050 - 1900, 2050, 6, "Tháng Sáu- 2050", "1", "Thứ Tư "},
    SelectorCase{"BackTo1900", QDate(2007, 2, 17), true, 0, 1900, 2, "Tháng Hai- 1900", "17", "Thứ Bảy "}));
// clang-format on

TEST_F(CalendarViewTest, January1900ShowsTheSolarLinesOnly)
{
    // From 5 January 2007, year index 0 gives January 1900. Its 5th lies before the lunar table,
    // so the lunar state is empty and the three lunar lines are blank.
    view->showToday(QDate(2007, 1, 5));
    choose(view->yearList(), 0);
    EXPECT_EQ(state.lunar, std::nullopt) << "no lunar date before the table";
    EXPECT_EQ(view->card()->ngaylich()->text(), "5");
    EXPECT_EQ(view->card()->thanglich1()->text(), QStringLiteral("Tháng Một- 1900"));
    EXPECT_EQ(view->card()->thulich1()->text(), QStringLiteral("Thứ Sáu "));
    EXPECT_EQ(view->card()->namlich1()->text(), "");
    EXPECT_EQ(view->card()->ngaythanglich1()->text(), "");
    EXPECT_EQ(view->card()->tengayam1()->text(), "");
}

TEST_F(CalendarViewTest, TypingInASelectorDoesNothing)
{
    view->showToday(QDate(2007, 2, 17));
    // Typing text and Return into each editable list must add no item and change no date.
    for (QComboBox* list : {view->yearList(), view->monthList()}) {
        list->setFocus();
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), "abc");
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    }
    EXPECT_EQ(state.selDate, (CivilDate{2007, 2, 17}));
    EXPECT_EQ(view->yearList()->count(), 151);
    EXPECT_EQ(view->monthList()->count(), 12);
    EXPECT_EQ(view->card()->ngaylich()->text(), "17");
}

TEST_F(CalendarViewTest, CellClicksMoveTheHighlightAndFilledCellsTheCard)
{
    view->showToday(QDate(2007, 2, 17));
    // Cell 40 is empty in February 2007. Clicking it moves the highlight, but the card stays on
    // the 17th.
    QTest::mouseClick(view->cell(40), Qt::LeftButton); // empty
    EXPECT_TRUE(view->cell(40)->isHighlighted());
    EXPECT_EQ(highlightedCells(), 1);
    EXPECT_EQ(view->card()->ngaylich()->text(), "17");

    QTest::mouseClick(view->cell(12), Qt::LeftButton); // 9 February, a Friday
    EXPECT_TRUE(view->cell(12)->isHighlighted());
    EXPECT_EQ(highlightedCells(), 1);
    EXPECT_EQ(view->card()->ngaylich()->text(), "9");
    EXPECT_EQ(view->card()->thulich1()->text(), QStringLiteral("Thứ Sáu "));
    // A Friday is no weekend, so the day number is black.
    EXPECT_EQ(view->card()->ngaylich()->palette().color(QPalette::WindowText), QColor(Qt::black));
    // A cell click changes the card but not state.selDate, which keeps the 17th.
    EXPECT_EQ(state.selDate.day, 17);
}

TEST_F(CalendarViewTest, CellsAndCardLinesAreReachableAndNamed)
{
    view->showToday(QDate(2007, 2, 17));
    frame->show();
    // Space on a focused cell acts as a click; cell 10 holds 7 February.
    view->cell(10)->setFocus();
    QTest::keyClick(view->cell(10), Qt::Key_Space);
    EXPECT_TRUE(view->cell(10)->isHighlighted());
    EXPECT_EQ(view->card()->ngaylich()->text(), "7");
    EXPECT_EQ(view->cell(10)->accessibleName(), "7");
    // An empty cell gets a fixed accessible name instead of an empty one.
    EXPECT_EQ(view->cell(0)->accessibleName(), QStringLiteral("Ô trống"));
    for (QLabel* line : view->card()->findChildren<QLabel*>())
        EXPECT_NE(line->focusPolicy() & Qt::TabFocus, 0) << line->text().toStdString();
    EXPECT_EQ(view->yearList()->accessibleName(), QStringLiteral("Năm:"));
    EXPECT_EQ(view->monthList()->accessibleName(), QStringLiteral("Tháng:"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(view->card())->text(QAccessible::Name), QStringLiteral("Tờ lịch"));
}

TEST_F(CalendarViewTest, ScreenReadersReadTheHighlightedDayAsSelected)
{
    view->showToday(QDate(2007, 2, 17));
    // Cell 12 holds 9 February and cell 13 holds the 10th.
    QAccessibleInterface* cell9 = QAccessible::queryAccessibleInterface(view->cell(12));
    QAccessibleInterface* cell10 = QAccessible::queryAccessibleInterface(view->cell(13));
    EXPECT_EQ(cell9->role(), QAccessible::Cell);
    EXPECT_EQ(cell9->text(QAccessible::Name), "9");
    EXPECT_TRUE(cell9->state().selectable);
    EXPECT_FALSE(cell9->state().selected) << "no highlight at start";

    // Pressed through the screen reader as by a click: the highlight moves.
    cell9->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(view->cell(12)->isHighlighted());
    EXPECT_TRUE(cell9->state().selected);
    // A mouse click on another cell moves the accessible selection as well.
    QTest::mouseClick(view->cell(13), Qt::LeftButton);
    EXPECT_FALSE(cell9->state().selected);
    EXPECT_TRUE(cell10->state().selected);
}

// The grid reads as a table: the weekdays in full over its columns, each
// day cell at its row and column, the highlighted one the selection.
TEST_F(CalendarViewTest, TheGridIsATableToScreenReaders)
{
    view->showToday(QDate(2007, 2, 17));
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(view->cellGrid());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    // Six rows of seven columns cover the 42 cells.
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->columnCount(), 7);

    const QStringList weekdays{QStringLiteral("Chủ Nhật"), QStringLiteral("Thứ Hai"), QStringLiteral("Thứ Ba"),
                               QStringLiteral("Thứ Tư"),   QStringLiteral("Thứ Năm"), QStringLiteral("Thứ Sáu"),
                               QStringLiteral("Thứ Bảy")};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(table->columnDescription(c), weekdays[c]);
    // Rows and columns outside 0..5 and 0..6 give no cell.
    EXPECT_EQ(table->cellAt(6, 0), nullptr);
    EXPECT_EQ(table->cellAt(0, 7), nullptr);
    EXPECT_EQ(table->cellAt(-1, 0), nullptr);

    // Each cell, the corners and a middle one: the cell's own interface,
    // its place, and the header over it.
    for (int i : {0, 6, 12, 35, 41}) {
        // Row and column follow from the cell index: cell 12 is row 1, column 5.
        const int row = i / 7;
        const int column = i % 7;
        QAccessibleInterface* cell = table->cellAt(row, column);
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell, QAccessible::queryAccessibleInterface(view->cell(i))) << i;
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr) << i;
        EXPECT_EQ(place->rowIndex(), row) << i;
        EXPECT_EQ(place->columnIndex(), column) << i;
        EXPECT_EQ(place->rowExtent(), 1) << i;
        EXPECT_EQ(place->columnExtent(), 1) << i;
        EXPECT_EQ(place->table(), grid) << i;
        const QList<QAccessibleInterface*> headers = place->columnHeaderCells();
        ASSERT_EQ(headers.size(), 1) << i;
        EXPECT_EQ(headers[0]->text(QAccessible::Name), weekdays[column]) << i;
        EXPECT_EQ(grid->indexOfChild(cell), i) << "readers take a cell's index for its place";
        EXPECT_EQ(grid->child(i), cell) << i;
    }
    // Children 0..41 are the cells and 42..48 the seven header boxes, Sunday first; index 49 has
    // no child.
    EXPECT_EQ(grid->childCount(), 42 + 7) << "the cells, then the header boxes";
    EXPECT_EQ(grid->child(42)->text(QAccessible::Name), weekdays[0]);
    EXPECT_EQ(grid->child(42)->parent(), grid);
    EXPECT_EQ(grid->child(49), nullptr);
    // Cell 20 is row 2, column 6. Its description names it as today.
    EXPECT_EQ(table->cellAt(2, 6)->text(QAccessible::Name), "17") << "17 February 2007, a Saturday";
    EXPECT_EQ(table->cellAt(2, 6)->text(QAccessible::Description), QStringLiteral("Hôm nay"));

    EXPECT_EQ(table->selectedCellCount(), 0) << "no highlight at start";
    EXPECT_TRUE(table->selectedCells().isEmpty());
    QTest::mouseClick(view->cell(12), Qt::LeftButton); // 9 February, a Friday
    // Row 1, column 5 is cell 12, the 9th.
    QAccessibleInterface* ninth = table->cellAt(1, 5);
    EXPECT_TRUE(ninth->tableCellInterface()->isSelected());
    EXPECT_TRUE(ninth->state().selected);
    EXPECT_FALSE(table->cellAt(2, 6)->tableCellInterface()->isSelected());
    EXPECT_EQ(table->selectedCellCount(), 1);
    EXPECT_EQ(table->selectedCells(), QList<QAccessibleInterface*>{ninth});
}

// Indices of every cell marked as today, so a double mark would show as two entries.
std::vector<int> todayCells(const CalendarView& view)
{
    std::vector<int> cells;
    for (int i = 0; i < MonthGrid::kCells; ++i)
        if (view.cell(i)->isToday())
            cells.push_back(i);
    return cells;
}

// Today's cell is marked whenever its month is in the grid, apart from the
// highlight, and named so.
TEST_F(CalendarViewTest, TodaysCellIsMarkedInItsMonthOnly)
{
    view->showToday(QDate(2007, 2, 17));
    // 17 February is cell 20. Today's mark is kept apart from the highlight, which stays off.
    EXPECT_EQ(todayCells(*view), std::vector<int>{20});
    EXPECT_FALSE(view->cell(20)->isHighlighted());
    EXPECT_EQ(view->cell(20)->toolTip(), QStringLiteral("Hôm nay"));
    EXPECT_EQ(view->cell(21)->toolTip(), "");
    // Clicking another cell leaves today's mark where it is.
    QTest::mouseClick(view->cell(12), Qt::LeftButton);
    EXPECT_EQ(todayCells(*view), std::vector<int>{20});

    // cmbMonthClick takes a zero-based month, so 2 is March; cmbYearClick counts years from
    // kFirstListYear.
    view->cmbMonthClick(2);
    EXPECT_EQ(todayCells(*view), std::vector<int>{});
    view->cmbYearClick(2006 - kFirstListYear);
    // Today is marked only when both the month and the year match, so March and February 2006 show
    // no mark.
    EXPECT_EQ(todayCells(*view), std::vector<int>{}) << "March 2006";
    view->cmbMonthClick(1);
    EXPECT_EQ(todayCells(*view), std::vector<int>{}) << "February 2006";
    view->cmbYearClick(2007 - kFirstListYear);
    EXPECT_EQ(todayCells(*view), std::vector<int>{20});
}

// Followed, the new today is shown as at start-up; else the shown date and
// the highlight stay and only the mark moves.
TEST_F(CalendarViewTest, TodayMovesWithOrWithoutTheShownDate)
{
    // Starts on 28 February with an empty cell highlighted, so the card still shows the 28th.
    // Following the move to 1 March then acts as a fresh start-up: the grid, the lists, the card
    // and the mark all move to March, and the highlight is cleared.
    view->showToday(QDate(2007, 2, 28));
    QTest::mouseClick(view->cell(40), Qt::LeftButton); // empty: the card stays
    view->moveToday(QDate(2007, 3, 1), true);
    EXPECT_EQ(state.selDate, (CivilDate{2007, 3, 1}));
    EXPECT_EQ(view->cardDate(), DateValue::fromYmd(2007, 3, 1));
    EXPECT_EQ(view->card()->ngaylich()->text(), "1");
    EXPECT_EQ(view->monthList()->currentText(), "Ba");
    EXPECT_EQ(view->cell(4)->text(), "1") << "March 2007 in the grid";
    EXPECT_EQ(todayCells(*view), std::vector<int>{4});
    EXPECT_EQ(highlightedCells(), 0);

    QTest::mouseClick(view->cell(12), Qt::LeftButton); // 9 March
    // Without following, the card stays on the clicked 9 March and the highlight stays. Only the
    // mark moves, to cell 5 for 2 March.
    view->moveToday(QDate(2007, 3, 2), false);
    EXPECT_EQ(view->cardDate(), DateValue::fromYmd(2007, 3, 9));
    EXPECT_TRUE(view->cell(12)->isHighlighted());
    EXPECT_EQ(todayCells(*view), std::vector<int>{5});

    // A today in 2008 while March 2007 is shown leaves no mark and does not change the lists.
    view->moveToday(QDate(2008, 1, 1), false);
    EXPECT_EQ(view->yearList()->currentText(), "2007");
    EXPECT_EQ(todayCells(*view), std::vector<int>{});
    // Following then jumps to January 2008 and selects Mot in the month list.
    view->moveToday(QDate(2008, 1, 1), true);
    EXPECT_EQ(state.selDate, (CivilDate{2008, 1, 1}));
    EXPECT_EQ(state.selCentury, 21);
    EXPECT_EQ(view->yearList()->currentText(), "2008");
    EXPECT_EQ(view->monthList()->currentText(), "Mot");
    EXPECT_EQ(todayCells(*view), std::vector<int>{2}) << "1 January 2008 was a Tuesday";
}

TEST_F(CalendarViewTest, CardAndSelectorsHideForTheSearchPanel)
{
    view->showToday(QDate(2007, 2, 17));
    frame->show();
    // One call hides or shows the card, both lists and the events link together.
    view->setCardVisible(false);
    EXPECT_FALSE(view->card()->isVisible());
    EXPECT_FALSE(view->yearList()->isVisible());
    EXPECT_FALSE(view->eventsLink()->isVisible());
    view->setCardVisible(true);
    EXPECT_TRUE(view->card()->isVisible());
    EXPECT_TRUE(view->monthList()->isVisible());
    EXPECT_TRUE(view->eventsLink()->isVisible());
}

// The link to the events window takes a free strip: above the card, within
// its width, clear of every other control of the view.
TEST_F(CalendarViewTest, EventsLinkAboveTheCardTouchesNothing)
{
    view->showToday(QDate(2007, 2, 17));
    frame->show();
    QPushButton* link = view->eventsLink();
    const QRect place = link->geometry();
    // The doubled ampersand shows a literal & instead of making a mnemonic; the accessible name
    // holds a single one.
    EXPECT_EQ(link->text(), QStringLiteral("Ngày giỗ && Sự kiện"));
    EXPECT_EQ(link->accessibleName(), QStringLiteral("Ngày giỗ & Sự kiện"));
    // The link is at least as wide as its size hint, so its text is not cut.
    EXPECT_GE(place.width(), link->sizeHint().width());
    EXPECT_GE(place.top(), 0);
    // The link's bottom lies above the card's top, and its left and right edges lie within the
    // card's.
    EXPECT_LE(place.bottom(), view->card()->geometry().top() - 1);
    EXPECT_GE(place.left(), view->card()->geometry().left());
    EXPECT_LE(place.right(), view->card()->geometry().right());
    // Only the view's direct children are checked for overlap.
    for (QWidget* other : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != link) {
            EXPECT_FALSE(place.intersects(other->geometry())) << other->objectName().toStdString();
        }
    }
    // Space on the focused link and a direct click must each emit eventsRequested once.
    int asked = 0;
    QObject::connect(view, &CalendarView::eventsRequested, [&] { ++asked; });
    link->setFocus();
    QTest::keyClick(link, Qt::Key_Space);
    link->click();
    EXPECT_EQ(asked, 2);
}

// The family's days and the holidays of the shown month, read from the
// source once for each month laid in, never by a paint.
class CalendarMarksTest : public CalendarViewTest {
protected:
    // The source lambda counts each call and returns a copy of the fixture's file. Tests can
    // therefore change the file and see whether the view reads it again.
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        // One lunar death anniversary on lunar 1/1, which falls on Tết.
        file.events = {
            {"0000000a", "Giỗ ông nội", EventKind::DeathAnniversary, {CalendarKind::Lunar, 1, 1, false, {}}, 0, ""}};
        view->setEventsSource([this] {
            ++reads;
            return file;
        });
    }
    // The accessible description, where the screen reader gets a cell's or the card's marks.
    static QString description(QWidget* widget)
    {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    }

    EventsFile file;
    int reads = 0;
};

// 17 February 2007 was Tết, cell 20 of the grid (day 1 in cell 4), and
// today: named first.
TEST_F(CalendarMarksTest, MarkedCellsNameTheirDaysToTheEyeAndTheScreenReader)
{
    view->showToday(QDate(2007, 2, 17));
    DayCell* tet = view->cell(20);
    EXPECT_TRUE(tet->marks().holiday);
    EXPECT_TRUE(tet->marks().family);
    // The tooltip lists today first, then the holiday, then the event, one per line; the
    // description joins the same names with "; ".
    EXPECT_EQ(tet->toolTip(), QStringLiteral("Hôm nay\nTết Nguyên Đán\nGiỗ ông nội"));
    EXPECT_EQ(tet->accessibleName(), "17") << "the name stays the day number";
    EXPECT_EQ(description(tet), QStringLiteral("Hôm nay; Tết Nguyên Đán; Giỗ ông nội"));
    // Cell 21, the second day of Tết, holds only the holiday.
    EXPECT_EQ(view->cell(21)->toolTip(), QStringLiteral("Tết Nguyên Đán"));
    EXPECT_FALSE(view->cell(21)->marks().family);

    DayCell* plain = view->cell(10);
    EXPECT_EQ(plain->marks(), DayMarks{});
    EXPECT_EQ(plain->toolTip(), "");
    EXPECT_EQ(description(plain), "");
    EXPECT_EQ(view->cell(0)->marks(), DayMarks{}) << "an empty cell is no day";

    // The card for the shown day carries the same names, without the today entry.
    EXPECT_EQ(view->card()->page()->toolTip(), QStringLiteral("Tết Nguyên Đán\nGiỗ ông nội"));
    EXPECT_EQ(description(view->card()), QStringLiteral("Tết Nguyên Đán; Giỗ ông nội"));
    // Showing an unmarked day clears the card's description, and the page gets back a non-empty
    // tooltip of its own.
    QTest::mouseClick(plain, Qt::LeftButton);
    EXPECT_EQ(description(view->card()), "");
    EXPECT_NE(view->card()->page()->toolTip(), "") << "the card's own tip comes back";
}

TEST_F(CalendarMarksTest, ReadOncePerMonthAndAgainOnlyWhenAsked)
{
    view->showToday(QDate(2007, 2, 17));
    // Laying in the month at start-up reads the source once.
    EXPECT_EQ(reads, 1);
    frame->show();
    // Grabbing the frame paints it three times, and no paint may read the source.
    for (int i = 0; i < 3; ++i)
        frame->grab();
    QTest::mouseClick(view->cell(10), Qt::LeftButton);
    EXPECT_EQ(reads, 1) << "neither a paint nor a day's card reads the events";

    file.switches.set("tet-nguyen-dan", false);
    file.events.clear();
    // Changing the file alone changes nothing shown until refreshMarks reads it again.
    EXPECT_FALSE(view->cell(20)->marks().empty()) << "until the events are read again";
    view->refreshMarks();
    EXPECT_EQ(reads, 2);
    // With the Tết switch off and the events cleared, cell 20 carries no marks.
    EXPECT_TRUE(view->cell(20)->marks().empty());

    file.events.push_back(
        {"0000000b", "Sinh nhật mẹ", EventKind::Birthday, {CalendarKind::Solar, 3, 3, false, {}}, 0, ""});
    // Choosing another month reads again. 3 March is cell 6, holding the rằm holiday and the new
    // birthday.
    choose(view->monthList(), 2); // March 2007: day 1 on a Thursday, cell 4
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(view->cell(6)->toolTip(), QStringLiteral("Rằm tháng Giêng\nSinh nhật mẹ"));
}

TEST_F(CalendarMarksTest, JanuaryOf1900BeforeTheLunarTableMarksOnlyWhatItHas)
{
    view->showToday(QDate(1900, 1, 1));
    // Cell 1 holds 1 January 1900, before the lunar table, so it has no marks.
    EXPECT_EQ(view->cell(1)->marks(), DayMarks{}) << "1 January 1900 is before the table";
    // 31 January 1900 is lunar 1/1, so both Tết and the giỗ appear there.
    EXPECT_EQ(view->cell(31)->toolTip(), QStringLiteral("Tết Nguyên Đán\nGiỗ ông nội")) << "31 January 1900";
}

} // namespace
