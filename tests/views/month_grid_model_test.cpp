#include <gtest/gtest.h>

#include <chrono>

#include "calendar/month_names.h"
#include "views/calendar_state.h"
#include "views/month_grid_model.h"

using namespace lumo;

namespace {

struct FillCase {
    int month;
    int year;
    int first;  // cell of day 1
    int length; // days laid in
};

class MonthGridFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(MonthGridFill, LaysTheDaysFromTheFirstWeekdayOn)
{
    const FillCase c = GetParam();
    const std::chrono::weekday oracle{std::chrono::sys_days{std::chrono::year{c.year} / c.month / 1}};
    ASSERT_EQ(static_cast<int>(oracle.c_encoding()), c.first) << "case table";

    MonthGrid grid;
    FillMonthGrid(grid, EnglishMonthName(c.month), c.year);
    EXPECT_EQ(grid.first, c.first);
    EXPECT_EQ(grid.length, c.length);
    for (int i = 0; i < MonthGrid::kCells; ++i) {
        const int day = i - c.first + 1;
        const std::string expected = day >= 1 && day <= c.length ? std::to_string(day) : "";
        EXPECT_EQ(grid.cells[static_cast<std::size_t>(i)], expected) << "cell " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Months, MonthGridFill,
                         ::testing::Values(FillCase{3, 2008, 6, 31}, // 31 days from a Saturday: cells 6..36
                                           FillCase{2, 2009, 0,
                                                    28}, // common February from a Sunday: rows 5 and 6 empty
                                           FillCase{2, 2000, 2, 29}, // leap by 400
                                           FillCase{2, 1900, 4, 28}, // not leap by 100
                                           FillCase{2, 2100, 1, 28}, FillCase{4, 2007, 0, 30},
                                           FillCase{12, 2050, 4, 31}, FillCase{1, 1900, 1, 31}));

TEST(MonthGrid, FillLeavesOtherCellsAndXoaClearsAllWithTheHighlight)
{
    MonthGrid grid;
    FillMonthGrid(grid, "March", 2008); // cells 6..36
    grid.highlighted = 10;
    FillMonthGrid(grid, "February", 2009); // cells 0..27 only
    EXPECT_EQ(grid.cells[30], "25");
    EXPECT_EQ(grid.highlighted, 10);
    xoa(grid);
    for (const std::string& cell : grid.cells)
        EXPECT_EQ(cell, "");
    EXPECT_EQ(grid.highlighted, -1);
}

TEST(MonthGrid, CellWithTextComparesTheExactText)
{
    MonthGrid grid;
    FillMonthGrid(grid, "March", 2008);
    EXPECT_EQ(cellWithText(grid, "1"), 6);
    EXPECT_EQ(cellWithText(grid, "31"), 36);
    EXPECT_EQ(cellWithText(grid, "05"), -1);
    EXPECT_EQ(cellWithText(grid, "32"), -1);
}

TEST(MonthGrid, WeekendColumns)
{
    for (int cell : {0, 6, 7, 13, 35, 41})
        EXPECT_TRUE(isWeekendColumn(cell)) << cell;
    for (int cell : {1, 5, 8, 12, 40})
        EXPECT_FALSE(isWeekendColumn(cell)) << cell;
}

TEST(DayList, HoldsTheDaysOfTheShownMonthAndResetsTheDay)
{
    const struct {
        int month;
        int year;
        int count;
    } cases[] = {{2, 2000, 29}, {2, 2100, 28}, {4, 2007, 30}, {12, 2007, 31}, {13, 2007, 0}};
    for (const auto& c : cases) {
        CalendarState state;
        state.selMonth = c.month;
        state.selYear = c.year;
        state.selDay = 17;
        FillDayList(state);
        EXPECT_EQ(state.dayListCount, c.count) << c.month << "/" << c.year;
        EXPECT_EQ(state.selDay, 1);
        EXPECT_EQ(state.dayListText, "1");
    }
}

} // namespace
