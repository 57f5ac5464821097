/*
 * Checks FillMonthGrid, which lays a month's day numbers into a MonthGrid from the weekday of day
 * 1. Also checks xoa, cellOfDay, isWeekendColumn and FillDayList. Each row of month_cases::kMonths
 * is first checked against std::chrono, so a wrong table row fails as such. Then the grid's first
 * cell, its length and every cell are compared.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "views/calendar_state.h"
#include "views/month_cases.h"
#include "views/month_grid_model.h"

using namespace lumo;

namespace {

using month_cases::MonthCase;

class MonthGridFill : public ::testing::TestWithParam<MonthCase> {};

TEST_P(MonthGridFill, LaysTheDaysFromTheFirstWeekdayOn)
{
    const MonthCase c = GetParam();
    // c_encoding numbers Sunday 0 through Saturday 6, the same numbering as the grid's first cell.
    const std::chrono::weekday oracle{std::chrono::sys_days{std::chrono::year{c.year} / c.month / 1}};
    ASSERT_EQ(static_cast<int>(oracle.c_encoding()), c.first) << "case table";

    MonthGrid grid;
    FillMonthGrid(grid, c.month, c.year);
    EXPECT_EQ(grid.first, c.first);
    EXPECT_EQ(grid.length, c.length);
    for (int i = 0; i < MonthGrid::kCells; ++i) {
        // Cell i holds day i - first + 1 when that lies in 1..length, else 0. For March 2008,
        // first 6, cell 36 holds 31.
        const int day = i - c.first + 1;
        EXPECT_EQ(grid.cells[static_cast<std::size_t>(i)], day >= 1 && day <= c.length ? day : 0) << "cell " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Months, MonthGridFill, ::testing::ValuesIn(month_cases::kMonths));

TEST(MonthGrid, FillLeavesOtherCellsAndXoaClearsAllWithTheHighlight)
{
    MonthGrid grid;
    FillMonthGrid(grid, 3, 2008); // cells 6..36
    grid.highlighted = 10;
    // February 2009 writes cells 0..27 and nothing beyond them. Cell 30 therefore keeps day 25 of
    // March 2008 (30 - 6 + 1), and the highlight keeps 10.
    FillMonthGrid(grid, 2, 2009); // cells 0..27 only
    EXPECT_EQ(grid.cells[30], 25);
    EXPECT_EQ(grid.highlighted, 10);
    // xoa zeroes every cell and sets the highlight to -1.
    xoa(grid);
    for (const int cell : grid.cells)
        EXPECT_EQ(cell, 0);
    EXPECT_EQ(grid.highlighted, -1);
}

TEST(MonthGrid, CellOfDayFindsFilledCellsOnly)
{
    MonthGrid grid;
    FillMonthGrid(grid, 3, 2008);
    EXPECT_EQ(cellOfDay(grid, 1), 6);
    EXPECT_EQ(cellOfDay(grid, 31), 36);
    // No cell of March holds day 32, so the answer is -1.
    EXPECT_EQ(cellOfDay(grid, 32), -1);
    EXPECT_EQ(cellOfDay(grid, 0), -1) << "no highlight lands on an empty cell";
}

TEST(MonthGrid, WeekendColumns)
{
    // Weekend columns are the cells whose index mod 7 is 0 or 6.
    for (int cell : {0, 6, 7, 13, 35, 41})
        EXPECT_TRUE(isWeekendColumn(cell)) << cell;
    for (int cell : {1, 5, 8, 12, 40})
        EXPECT_FALSE(isWeekendColumn(cell)) << cell;
}

TEST(DayList, ResetsTheDayAndKeepsTheShownMonth)
{
    for (const CivilDate date : {CivilDate{2000, 2, 29}, CivilDate{2100, 2, 28}, CivilDate{2007, 12, 31}}) {
        CalendarState state;
        state.selDate = date;
        // FillDayList sets the day to 1 and keeps the year and month, so a leap day or a 31st
        // resets without clamping.
        FillDayList(state);
        EXPECT_EQ(state.selDate, (CivilDate{date.year, date.month, 1}));
    }
}

} // namespace
