#include <gtest/gtest.h>

#include "calendar/calendar_error.h"
#include "calendar/stem_branch.h"

using namespace lumo;

namespace {
DateValue ymd(int y, int m, int d)
{
    return DateValue::fromYmd(y, m, d);
}
} // namespace

// Canh Tý (1900), Bính Tuất (2006) and Đinh Hợi (2007) are the names every
// Vietnamese calendar gives those lunar years; the year turns at Tết.
TEST(StemBranch, YearNamesTurnAtLunarNewYear)
{
    struct Case {
        int y, m, d;
        const char *stem, *branch;
    };
    const Case cases[] = {
        {1900, 1, 31, "Canh", "Ty1"},
        {2007, 2, 17, "D9inh", "Ho75i"},
        {2007, 2, 16, "Bi1nh", "Tua61t"},
        {2007, 1, 11, "Bi1nh", "Tua61t"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cannam(ymd(c.y, c.m, c.d)), c.stem);
        EXPECT_EQ(chinam(ymd(c.y, c.m, c.d)), c.branch);
    }
    EXPECT_THROW(cannam(ymd(1900, 1, 30)), RangeError);
    EXPECT_THROW(chinam(ymd(2200, 2, 15)), RangeError);
}

// 1900-01-01 is Giáp Tuất (day 11 of the cycle); the other days are counted
// from it modulo 60 (2007-02-17, Tết Đinh Hợi, is Nhâm Ngọ). Before the
// Gregorian reform the cycle runs on through the proleptic calendar, with no
// jump at 1582-10-15: the day before is Quý Dậu.
TEST(StemBranch, DayNames)
{
    struct Case {
        int y, m, d;
        const char *stem, *branch;
    };
    const Case cases[] = {
        {1900, 1, 31, "Gia1p", "Thi2n"}, {2000, 1, 1, "Ma65u", "Ngo5"}, {2007, 2, 17, "Nha6m", "Ngo5"},
        {1900, 1, 1, "Gia1p", "Tua61t"}, {2007, 1, 6, "Canh", "Ty1"},   {1582, 10, 15, "Gia1p", "Tua61t"},
        {1582, 10, 14, "Quy1", "Da65u"}, {100, 1, 1, "Ma65u", "Ngo5"},  {9999, 12, 31, "D9inh", "Ti5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(canngay(ymd(c.y, c.m, c.d)), c.stem) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(chingay(ymd(c.y, c.m, c.d)), c.branch) << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST(StemBranch, LeapYears)
{
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_TRUE(IsLeapYear(2004));
    EXPECT_FALSE(IsLeapYear(2007));
}

// 2000-01-01 and 2007-02-17 were Saturdays (7), 3000-01-01 a Wednesday (4),
// 0100-01-01 (proleptic) a Friday (6). The century number is not read; a day
// past the month's ends counts on as in DateValue::fromYmd (0/3/2000 is
// 29/2/2000, a Tuesday; -8/3/2000 is 21/2/2000, a Monday).
TEST(StemBranch, WeekdayOfExamples)
{
    struct Case {
        int day, month, year, century, weekday;
    };
    const Case cases[] = {
        {1, 1, 2000, 21, 7},  {17, 2, 2007, 21, 7}, {1, 13, 2007, 21, 0},   {1, 0, 2007, 21, 0},
        {29, 2, 2000, 21, 3}, {0, 3, 2000, 21, 3},  {-8, 3, 2000, 21, 2},   {1, 1, 3000, 31, 4},
        {1, 1, 3000, 21, 4},  {1, 1, 100, 2, 6},    {31, 12, 9999, 100, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeekdayOf(c.day, c.month, c.year, c.century), c.weekday) << c.day << "/" << c.month << "/" << c.year;
}
