#include <gtest/gtest.h>

#include "calendar/calendar_error.h"
#include "calendar/lunar.h"
#include "calendar/lunar_table.h"

using namespace lumo;

namespace {
DateValue ymd(int y, int m, int d)
{
    return DateValue::fromYmd(y, m, d);
}
} // namespace

// Tết of 1900 (31 January) and of 2007 (17 February), the leap second month
// of 2004 and the leap fifth month of 1914 are as Vietnamese calendars of
// those years print them; the days around them are counted by hand from the
// table's month lengths, and 2200-02-14 is the table's last day.
TEST(Lunar, WorkedExamples)
{
    struct Case {
        int y, m, d;
        LunarDate expected;
        const char* text;
    };
    const Case cases[] = {
        {1900, 1, 31, {1900, 1, 1, false}, "1/1/1900"},     {2007, 2, 17, {2007, 1, 1, false}, "1/1/2007"},
        {2007, 1, 11, {2006, 11, 23, false}, "23/11/2006"}, {2004, 3, 20, {2004, 2, 30, false}, "30/2/2004"},
        {2004, 3, 21, {2004, 2, 1, true}, "1/2(Nh)/2004"},  {2004, 4, 19, {2004, 3, 1, false}, "1/3/2004"},
        {2200, 2, 14, {2199, 12, 30, false}, "30/12/2199"}, {1914, 7, 22, {1914, 5, 30, true}, "30/5(Nh)/1914"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lunar(ymd(c.y, c.m, c.d)), c.expected) << c.text;
        EXPECT_EQ(TransLu(ymd(c.y, c.m, c.d)), c.text);
    }
    EXPECT_EQ(leapMark({2004, 2, 1, true}), "(Nh)");
    EXPECT_EQ(leapMark({2004, 2, 1, false}), "");
}

TEST(Lunar, FailsOutsideTheTable)
{
    EXPECT_THROW(lunar(ymd(1900, 1, 30)), RangeError);
    EXPECT_THROW(lunar(ymd(1800, 6, 1)), RangeError);
    EXPECT_THROW(lunar(ymd(2200, 2, 15)), RangeError);
    EXPECT_THROW(TransLu(ymd(2200, 2, 15)), RangeError);
}

TEST(Lunar, TimeOfDayIsIgnored)
{
    EXPECT_EQ(lunar(DateValue::fromYmdHm(2004, 3, 21, 12, 0)), lunar(ymd(2004, 3, 21)));
    EXPECT_EQ(lunar(DateValue::fromYmdHm(2004, 3, 20, 23, 59)), lunar(ymd(2004, 3, 20)));
}

// Every day of the range converts, and consecutive days count up within a
// month or start the next month (after its 29th or 30th day) at day 1, with
// the months in order 1..L, leap L, L+1..12 as the table says.
TEST(Lunar, WholeRangeWalk)
{
    const int first = ymd(1900, 1, 31).dayNumber();
    const int last = ymd(2200, 2, 14).dayNumber();
    LunarDate prev = lunar(DateValue(first));
    int monthsSeen = 1;
    for (int s = first + 1; s <= last; ++s) {
        const LunarDate cur = lunar(DateValue(s));
        if (cur.day != 1) {
            ASSERT_EQ(cur, (LunarDate{prev.year, prev.month, prev.day + 1, prev.leap})) << s;
            prev = cur;
            continue;
        }
        ++monthsSeen;
        const int length = prev.leap ? LeapDay(prev.year) : MonthDays(prev.year, prev.month);
        ASSERT_EQ(prev.day, length) << s;
        if (!prev.leap && LeapMonth(prev.year) == prev.month)
            ASSERT_EQ(cur, (LunarDate{prev.year, prev.month, 1, true})) << s;
        else if (prev.month == 12)
            ASSERT_EQ(cur, (LunarDate{prev.year + 1, 1, 1, false})) << s;
        else
            ASSERT_EQ(cur, (LunarDate{prev.year, prev.month + 1, 1, false})) << s;
        prev = cur;
    }
    EXPECT_EQ(monthsSeen, 300 * 12 + 111);
}

// solarDateOf inverts lunar() on every day of the table, and refuses the
// dates a year does not have.
TEST(Lunar, SolarDateOfInvertsLunar)
{
    const int first = ymd(1900, 1, 31).dayNumber();
    const int last = ymd(2200, 2, 14).dayNumber();
    for (int s = first; s <= last; ++s)
        ASSERT_EQ(solarDateOf(lunar(DateValue(s))).dayNumber(), s);

    EXPECT_EQ(solarDateOf({2004, 2, 1, true}).civil(), (CivilDate{2004, 3, 21}));
    EXPECT_EQ(solarDateOf({2004, 2, 1, false}).civil(), (CivilDate{2004, 2, 20}));
    EXPECT_THROW(solarDateOf({2007, 2, 1, true}), NotFoundError); // 2007 has no leap month
    EXPECT_THROW(solarDateOf({2004, 3, 1, true}), NotFoundError); // nor a leap third month
    EXPECT_THROW(solarDateOf({1914, 5, 30, false}), NotFoundError);
    EXPECT_EQ(solarDateOf({1914, 5, 30, true}).civil(), (CivilDate{1914, 7, 22}));
    EXPECT_THROW(solarDateOf({2007, 13, 1, false}), NotFoundError);
    EXPECT_THROW(solarDateOf({2007, 1, 0, false}), NotFoundError);
    EXPECT_THROW(solarDateOf({1899, 1, 1, false}), RangeError);
    EXPECT_THROW(solarDateOf({2200, 1, 1, false}), RangeError);
}
