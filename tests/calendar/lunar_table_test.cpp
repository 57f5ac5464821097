#include <gtest/gtest.h>

#include <map>

#include "calendar/calendar_error.h"
#include "calendar/date_value.h"
#include "calendar/lunar_table.h"

using namespace lumo;

// Rows decoded by hand from the table's words: 1900 = 0x3C4BD8 (leap month
// 8 of 29 days, months 29, 30, 29, 29, 30, ...), 2004 = 0x2A7552,
// 2007 = 0x5EA5D0, 2199 = 0x33D556.
TEST(LunarTable, PublishedRows)
{
    struct Case {
        int year, leapMonth, leapDay, yearDays;
    };
    const Case cases[] = {{1900, 8, 29, 384}, {2004, 2, 29, 384}, {2007, 0, 0, 355}, {2199, 6, 30, 385}};
    for (const Case& c : cases) {
        EXPECT_EQ(LeapMonth(c.year), c.leapMonth) << c.year;
        EXPECT_EQ(LeapDay(c.year), c.leapDay) << c.year;
        EXPECT_EQ(YearDays(c.year), c.yearDays) << c.year;
    }
    const int months1900[] = {29, 30, 29, 29, 30, 29, 30, 30, 30, 30, 29, 30};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(MonthDays(1900, m), months1900[m - 1]) << m;
    // The leap month's number asks for the regular month.
    EXPECT_EQ(MonthDays(1900, 8), 30);
}

TEST(LunarTable, OutsideTheTable)
{
    EXPECT_EQ(LeapMonth(1899), 0);
    EXPECT_THROW(LeapMonth(2200), RangeError);
    EXPECT_THROW(LeapDay(1899), RangeError);
    EXPECT_THROW(YearDays(2200), RangeError);
    EXPECT_THROW(MonthDays(2007, 13), RangeError);
    EXPECT_THROW(MonthDays(2007, 0), RangeError);
}

// Properties of all 300 words: month lengths add up, the start-of-year bits
// agree with the walk from 1900-01-31, and the published year-length counts.
TEST(LunarTable, WholeTableInvariants)
{
    std::map<int, int> lengthCounts;
    int leapYears = 0, longLeapMonths = 0;
    int start = serialFromCivil({1900, 1, 31});
    for (int y = 1900; y <= 2199; ++y) {
        int sum = LeapDay(y);
        for (int m = 1; m <= 12; ++m)
            sum += MonthDays(y, m);
        EXPECT_EQ(sum, YearDays(y)) << y;
        const int dayOfYear = static_cast<int>((lunarInfo[y - 1900] >> 17) & 0x3F);
        EXPECT_EQ(start - serialFromCivil({y, 1, 1}), dayOfYear) << y;
        EXPECT_LE(LeapMonth(y), 11);
        if (LeapMonth(y) == 0) {
            EXPECT_EQ(lunarInfo[y - 1900] & 0x10000, 0u) << y;
        }
        leapYears += LeapMonth(y) > 0;
        longLeapMonths += LeapDay(y) == 30;
        ++lengthCounts[YearDays(y)];
        start += YearDays(y);
    }
    EXPECT_EQ(leapYears, 111);
    EXPECT_EQ(longLeapMonths, 31);
    EXPECT_EQ(lengthCounts, (std::map<int, int>{{353, 1}, {354, 124}, {355, 64}, {383, 9}, {384, 98}, {385, 4}}));
    EXPECT_EQ(civilFromSerial(start - 1), (CivilDate{2200, 2, 14}));
}
