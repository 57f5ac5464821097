/*
 * Checks month names in both spellings, their inverse, month lengths and sample weekday indices;
 * months outside 1..12 give an empty name or 0 days.
 */
#include <gtest/gtest.h>

#include "calendar/date_value.h"
#include "calendar/month_names.h"

using namespace lumo;

TEST(MonthNames, NamesAndInverses)
{
    EXPECT_EQ(MonthNamePlain(1), "Mot");
    EXPECT_EQ(MonthNamePlain(12), "Muoi Hai");
    EXPECT_EQ(MonthNameVni(10), "Mu7o72i");
    EXPECT_EQ(MonthNameVni(2), "Hai");
    EXPECT_EQ(MonthNamePlain(0), "");
    EXPECT_EQ(MonthNameVni(13), "");
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(MonthNumberOfName(MonthNamePlain(m)), m);
    }
    // The inverse matches the exact plain text: wrong case or a doubled space gives 0, as for an
    // unknown name.
    EXPECT_EQ(MonthNumberOfName("mot"), 0);
    EXPECT_EQ(MonthNumberOfName("Muoi  Hai"), 0);
}

TEST(MonthNames, DaysOfMonth)
{
    EXPECT_EQ(DaysOfMonth(2, 2000), 29);
    // Gregorian rule: 1900 and 2100 are centuries not divisible by 400, so February keeps 28 days.
    EXPECT_EQ(DaysOfMonth(2, 1900), 28);
    EXPECT_EQ(DaysOfMonth(2, 2100), 28);
    EXPECT_EQ(DaysOfMonth(4, 2007), 30);
    EXPECT_EQ(DaysOfMonth(12, 2007), 31);
    EXPECT_EQ(DaysOfMonth(0, 2007), 0);
    EXPECT_EQ(DaysOfMonth(13, 2007), 0);
}

// The whole range against std::chrono is in serial_day_test.cpp; day 0 is
// the month before's last day.
TEST(MonthNames, WeekdayIndexExamples)
{
    EXPECT_EQ(WeekdayIndex(1, 3, 2000), 3);
    EXPECT_EQ(WeekdayIndex(0, 3, 2000), 2);
    EXPECT_EQ(WeekdayIndex(1, 1, 3000), 3);
}
