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

// Days where the Vietnamese calendar differs from the Chinese one: the table
// reckons at UTC+7 from 1968 (UTC+8 before), and a new moon or the winter
// solstice close to midnight falls on another day there.
TEST(Lunar, VietnameseNotChineseDays)
{
    struct Case {
        int y, m, d;
        LunarDate expected;
    };
    const Case cases[] = {
        // The new moon of 29 January 1968 came shortly before midnight at
        // UTC+7, after it at UTC+8: Tết Mậu Thân here, its eve in China.
        {1968, 1, 29, {1968, 1, 1, false}},
        // The winter solstice of 1984 fell on 21 December at UTC+7, on the
        // 22nd at UTC+8: here the month from 23 November holds it and is the
        // 11th, where China counts it a leap 10th month; Tết 1985 comes a
        // month before China's (20 February), and the leap month of lunar
        // 1985 is the 2nd.
        {1984, 11, 23, {1984, 11, 1, false}},
        {1985, 1, 21, {1985, 1, 1, false}},
        {1985, 2, 20, {1985, 2, 1, false}},
        {1985, 3, 21, {1985, 2, 1, true}},
        // The new moon of 17 February 2007 came at 23:14 at UTC+7, 00:14 on
        // the 18th at UTC+8: China's Tết is the second day of the year here.
        {2007, 2, 18, {2007, 1, 2, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lunar(ymd(c.y, c.m, c.d)), c.expected) << c.y << "-" << c.m << "-" << c.d;
}

// The numeric search: the first day at or after the date of the same numbers
// (or the table's first day) whose lunar date they are; its failures.
TEST(Lunar, FirstSolarOfLunar)
{
    struct Case {
        int d, m, y;
        CivilDate expected;
    };
    const Case found[] = {
        {1, 1, 2007, {2007, 2, 17}},   {1, 2, 2004, {2004, 2, 20}},
        {30, 5, 1914, {1914, 7, 22}},  {1, 1, 1900, {1900, 1, 31}},
        {30, 12, 2199, {2200, 2, 14}}, {1, 2, 1985, {1985, 2, 20}}, // the regular month before its leap month
    };
    for (const Case& c : found)
        EXPECT_EQ(firstSolarOfLunar(c.d, c.m, c.y).civil(), c.expected) << c.d << "/" << c.m << "/" << c.y;

    enum class Outcome { NotFound, Range };
    struct Failure {
        int d, m, y;
        LunarMatch match;
        Outcome outcome;
    };
    const Failure failures[] = {
        {30, 1, 1900, LunarMatch::Numbers, Outcome::NotFound}, // month 1 of 1900 has 29 days
        {31, 1, 2007, LunarMatch::Numbers, Outcome::NotFound},
        {1, 0, 1900, LunarMatch::Numbers, Outcome::NotFound},
        {1, -999999999, 1900, LunarMatch::Numbers, Outcome::NotFound},
        {1, 1, 2007, LunarMatch::Nothing, Outcome::NotFound},
        {1, 1, 1899, LunarMatch::Numbers, Outcome::Range},
        {1, 1, 2200, LunarMatch::Numbers, Outcome::Range},
        {31, 1, 2199, LunarMatch::Numbers, Outcome::Range}, // runs off the table's end
        {1, 12, 2199, LunarMatch::Nothing, Outcome::Range},
        {1, 999999999, 2000, LunarMatch::Numbers, Outcome::Range}, // starts after the table
    };
    for (const Failure& c : failures) {
        const auto search = [&] { firstSolarOfLunar(c.d, c.m, c.y, c.match); };
        if (c.outcome == Outcome::NotFound)
            EXPECT_THROW(search(), NotFoundError) << c.d << "/" << c.m << "/" << c.y;
        else
            EXPECT_THROW(search(), RangeError) << c.d << "/" << c.m << "/" << c.y;
    }
}
