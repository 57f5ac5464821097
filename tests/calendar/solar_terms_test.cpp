#include <gtest/gtest.h>

#include <climits>

#include "calendar/calendar_error.h"
#include "calendar/date_value.h"
#include "calendar/solar_terms.h"

using namespace lumo;

// Worked by hand from the mean-motion formula; the 2007 days agree with the
// astronomical dates of minor cold (6 January), start of spring (4
// February), spring equinox (21 March) and winter solstice (22 December).
TEST(SolarTerms, TermDays)
{
    struct Case {
        int year, n, day;
    };
    const Case cases[] = {
        {2007, 0, 6},   {2007, 2, 4},  {2007, 5, 21},
        {2007, 23, 22}, {1944, 9, 22}, // 00:00:56: rounding the minutes, not cutting them
        {2031, 1, 20},                 // 23:59:56: the fraction of a minute must not carry
    };
    for (const Case& c : cases)
        EXPECT_EQ(STerm(c.year, c.n), c.day) << c.year << " term " << c.n;
    EXPECT_THROW(STerm(2007, 24), RangeError);
    EXPECT_THROW(STerm(2007, -1), RangeError);
    EXPECT_NO_THROW(STerm(1850, 3));
    // Any year: the day stays a day of the month at the ends of int.
    for (const int year : {INT_MIN, -1, 0, 100, 9999, INT_MAX})
        for (int n = 0; n < 24; ++n) {
            const int d = STerm(year, n);
            EXPECT_TRUE(d >= 1 && d <= 31) << year << " term " << n;
        }
}

TEST(SolarTerms, EvenAndOddTermsKeepTheirBands)
{
    for (int y = 1900; y <= 2199; ++y)
        for (int n = 0; n < 24; ++n) {
            const int d = STerm(y, n);
            if (n % 2 == 0)
                ASSERT_TRUE(d >= 3 && d <= 10) << y << " " << n;
            else
                ASSERT_TRUE(d >= 18 && d <= 25) << y << " " << n;
        }
}

TEST(SolarTerms, NamedTheDayBefore)
{
    struct Case {
        int y, m, d;
        const char* name;
    };
    const Case cases[] = {
        {2007, 1, 5, "Tie63u Ha2n"},   {2007, 1, 6, ""}, {2007, 1, 4, ""}, {2007, 2, 3, "La65p Xua6n"},
        {2007, 12, 21, "D9o6ng chi1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TIETKHI(DateValue::fromYmd(c.y, c.m, c.d)), c.name) << c.y << "-" << c.m << "-" << c.d;
    for (int y = 1900; y <= 2199; ++y)
        for (int m = 1; m <= 12; ++m)
            ASSERT_EQ(TIETKHI(DateValue::fromYmd(y, m + 1, 0)), "") << y << "-" << m;
}
