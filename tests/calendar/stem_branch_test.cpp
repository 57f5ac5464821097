#include <gtest/gtest.h>

#include <chrono>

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
// from it modulo 60 (2007-02-17, Tết Đinh Hợi, is Nhâm Ngọ).
TEST(StemBranch, DayNames)
{
    struct Case {
        int y, m, d;
        const char *stem, *branch;
    };
    const Case cases[] = {
        {1900, 1, 31, "Gia1p", "Thi2n"}, {2000, 1, 1, "Ma65u", "Ngo5"}, {2007, 2, 17, "Nha6m", "Ngo5"},
        {1900, 1, 1, "Gia1p", "Tua61t"}, {2007, 1, 6, "Canh", "Ty1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(canngay(ymd(c.y, c.m, c.d)), c.stem);
        EXPECT_EQ(chingay(ymd(c.y, c.m, c.d)), c.branch);
    }
}

// The sixty-day cycle steps by one every day from the first full Gregorian
// year to the end of the date type.
TEST(StemBranch, SixtyDayCycleAdvancesDaily)
{
    for (int s = DateValue::fromYmd(1583, 1, 1).dayNumber(); s < DateValue::fromYmd(9999, 12, 31).dayNumber(); ++s) {
        ASSERT_EQ(dayStemIndex(DateValue(s + 1)), (dayStemIndex(DateValue(s)) + 1) % 10) << s;
        ASSERT_EQ(dayBranchIndex(DateValue(s + 1)), (dayBranchIndex(DateValue(s)) + 1) % 12) << s;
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

// 2000-01-01 and 2007-02-17 were Saturdays (7); month 13 and the shift are
// worked by hand through the doomsday rule.
TEST(StemBranch, WeekdayOfExamples)
{
    EXPECT_EQ(WeekdayOf(1, 1, 2000, 21), 7);
    EXPECT_EQ(WeekdayOf(17, 2, 2007, 21), 7);
    EXPECT_EQ(WeekdayOf(1, 13, 2007, 21), 0);
    EXPECT_EQ(WeekdayOf(29, 2, 2000, 21), 3);
    EXPECT_EQ(WeekdayShift(-8, 0), 6);
    EXPECT_EQ(WeekdayShift(0, 0), 7);
}

// With the matching century the doomsday rule gives the true weekday of
// every date 1900..2199.
TEST(StemBranch, WeekdayOfMatchesTheCalendar)
{
    namespace chr = std::chrono;
    for (int s = DateValue::fromYmd(1900, 1, 1).dayNumber(); s <= DateValue::fromYmd(2199, 12, 31).dayNumber(); ++s) {
        const CivilDate c = civilFromSerial(s);
        const chr::weekday wd{chr::sys_days{chr::days{s - kSerialOf1970}}};
        ASSERT_EQ(WeekdayOf(c.day, c.month, c.year, c.year / 100 + 1), static_cast<int>(wd.c_encoding()) + 1) << s;
    }
}
