#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "calendar/date_value.h"
#include "calendar/month_names.h"
#include "calendar/serial_day.h"
#include "calendar/stem_branch.h"

using namespace lumo;

// Truncating division gets the negative rows wrong; the serial day is
// negative before 1899-12-30.
TEST(SerialDay, FloorDivisionRoundsDown)
{
    struct Case {
        std::int64_t a;
        int b;
        std::int64_t quotient;
        int remainder;
    };
    const Case cases[] = {
        {0, 7, 0, 0},
        {6, 7, 0, 6},
        {7, 7, 1, 0},
        {-1, 7, -1, 6},
        {-7, 7, -1, 0},
        {-8, 7, -2, 6},
        {-657434, 60, -10958, 46},
        {2958465, 12, 246538, 9},
        {INT64_MIN + 1, 2, INT64_MIN / 2, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(floorDiv(c.a, c.b), c.quotient) << c.a << " / " << c.b;
        EXPECT_EQ(floorMod(c.a, c.b), c.remainder) << c.a << " % " << c.b;
    }
}

// Fixed points: 1 January 2000 was a Saturday, as every calendar of that year
// prints it. 1 October 1949 was a Giáp Tý day (甲子), day 0 of the cycle, as
// Chinese and Vietnamese almanacs give it; equivalently, the day's place in
// the cycle is (Julian day number + 49) mod 60, and its JDN is 2433191.
TEST(SerialDay, FixedPoints)
{
    const int y2000 = serialFromCivil({2000, 1, 1});
    EXPECT_EQ(weekdayOfSerial(y2000), 6);
    const int giapTy = serialFromCivil({1949, 10, 1});
    EXPECT_EQ(dayStemOfSerial(giapTy), 0);
    EXPECT_EQ(dayBranchOfSerial(giapTy), 0);
    EXPECT_EQ(canngay(DateValue(giapTy)), "Gia1p");
    EXPECT_EQ(chingay(DateValue(giapTy)), "Ty1");
}

// Every day of the date type, 0100-01-01 .. 9999-12-31: the weekday is
// std::chrono's, through each public name that gives one; the day's stem and
// branch step by exactly one; a month's length is where the next month's 1st
// falls, and its February is 29 days exactly in a leap year.
TEST(SerialDay, EveryDayOfTheDateType)
{
    namespace chr = std::chrono;
    for (int s = kFirstSerial; s <= kLastSerial; ++s) {
        const CivilDate c = civilFromSerial(s);
        const unsigned expected = chr::weekday{chr::sys_days{chr::days{s - kSerialOf1970}}}.c_encoding();
        ASSERT_EQ(weekdayOfSerial(s), static_cast<int>(expected)) << s;
        ASSERT_EQ(WeekdayIndex(c.day, c.month, c.year), static_cast<int>(expected)) << s;
        ASSERT_EQ(WeekdayOf(c.day, c.month, c.year, c.year / 100 + 1), static_cast<int>(expected) + 1) << s;
        if (s > kFirstSerial) {
            ASSERT_EQ(dayStemIndex(DateValue(s)), (dayStemIndex(DateValue(s - 1)) + 1) % 10) << s;
            ASSERT_EQ(dayBranchIndex(DateValue(s)), (dayBranchIndex(DateValue(s - 1)) + 1) % 12) << s;
        }
        if (c.day == 1 && s > kFirstSerial) {
            const CivilDate last = civilFromSerial(s - 1);
            ASSERT_EQ(DaysOfMonth(last.month, last.year), last.day) << s;
            ASSERT_EQ(last.month == 2 && last.day == 29, last.month == 2 && IsLeapYear(last.year)) << s;
        }
    }
}
