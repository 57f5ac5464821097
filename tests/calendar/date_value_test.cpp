/*
 * Tests DateValue and the serial-day functions it rests on. Serial 0 is 1899-12-30, and fromYmd
 * rolls out-of-range months and days into neighbouring months and years. Every value outside
 * 0100-01-01..9999-12-31 throws RangeError, whether it comes from a serial, from year-month-day
 * numbers or from arithmetic. ISO parsing throws InputError for bad text and RangeError for dates
 * that do not exist.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

#include "calendar/calendar_error.h"
#include "calendar/date_value.h"

using namespace lumo;

TEST(DateValue, SerialEpoch)
{
    // Because day 0 is 1899-12-30, 1900-01-01 is day 2 and 2007-02-17 is day 39130.
    EXPECT_EQ(serialFromCivil({1899, 12, 30}), 0);
    EXPECT_EQ(serialFromCivil({1900, 1, 1}), 2);
    EXPECT_EQ(serialFromCivil({2007, 2, 17}), 39130);
    EXPECT_EQ(civilFromSerial(39130), (CivilDate{2007, 2, 17}));
}

TEST(DateValue, ConstructionNormalises)
{
    struct Case {
        int y, m, d;
        CivilDate expected;
    };
    // Day 0 is the previous month's last day, so 2007-03-00 gives 2007-02-28 and leap 2008-03-00
    // gives 2008-02-29; day -1 steps one further back.
    const Case cases[] = {
        {2007, 2, 30, {2007, 3, 2}},                                // past the month's end
        {2007, 13, 5, {2008, 1, 5}},                                // month 13
        {2007, 3, 0, {2007, 2, 28}},                                // day 0
        {2008, 3, 0, {2008, 2, 29}},   {2007, 0, 1, {2006, 12, 1}}, // month 0
        {2007, 1, -1, {2006, 12, 30}}, {2007, 4, 31, {2007, 5, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateValue::fromYmd(c.y, c.m, c.d).civil(), c.expected) << c.y << "-" << c.m << "-" << c.d;
}

TEST(DateValue, RangeOfTheDateType)
{
    EXPECT_EQ(DateValue::fromYmd(100, 1, 1).dayNumber(), kFirstSerial);
    EXPECT_EQ(DateValue::fromYmd(9999, 12, 31).dayNumber(), kLastSerial);
    // Each step that would leave the range throws rather than clamping to its end.
    EXPECT_THROW(DateValue::fromYmd(9999, 12, 32), RangeError);
    EXPECT_THROW(DateValue::fromYmd(99, 12, 31), RangeError);
    EXPECT_THROW(DateValue::fromYmd(9999, 12, 31).addDays(1), RangeError);
    EXPECT_THROW(DateValue::fromYmd(100, 1, 1).addMinutes(-1), RangeError);
    EXPECT_THROW(DateValue::fromYmd(9999, 12, 31).addMonths(1), RangeError);
}

// No value outside the range can be made, whatever the serial or the numbers.
TEST(DateValue, ConstructionIsChecked)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Includes a value a billionth below the first serial, NaN and both infinities; each must
    // throw.
    for (const double serial : {double(kFirstSerial) - 1e-9, kLastSerial + 1.0, 3000000.0, -1e300, inf, -inf,
                                std::numeric_limits<double>::quiet_NaN(), double(INT_MIN), double(INT_MAX)})
        EXPECT_THROW(DateValue{serial}, RangeError) << serial;
    // The limit covers the whole last day: kLastSerial + 0.999 is still 9999-12-31, while
    // kLastSerial + 1.0 throws.
    EXPECT_EQ(DateValue(kLastSerial + 0.999).isoDate(), "9999-12-31");
    EXPECT_EQ(DateValue(kFirstSerial).isoDate(), "0100-01-01");
    EXPECT_EQ(DateValue().isoDate(), "1899-12-30");

    // All 343 combinations of extreme year, month and day; fromYmd must throw exactly when
    // normalisedSerial falls outside the range, and otherwise give that serial.
    const int extremes[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
    for (const int y : extremes)
        for (const int m : extremes)
            for (const int d : extremes) {
                const std::int64_t serial = normalisedSerial(y, m, d);
                if (serial < kFirstSerial || serial > kLastSerial)
                    EXPECT_THROW(DateValue::fromYmd(y, m, d), RangeError) << y << " " << m << " " << d;
                else
                    EXPECT_EQ(DateValue::fromYmd(y, m, d).dayNumber(), serial) << y << " " << m << " " << d;
            }
    // Normalisation is exact far outside the range.
    EXPECT_EQ(DateValue::fromYmd(-178954970, INT_MAX, 1).civil(), (CivilDate{2000, 7, 1}));
    // Month -60000 lies 60001 months before January 7000, that is 5001 years back and 11 forward,
    // giving 1999-12-01.
    EXPECT_EQ(DateValue::fromYmd(7000, -60000, 1).civil(), (CivilDate{1999, 12, 1}));
    EXPECT_EQ(DateValue::fromYmd(2000, 1, -693959).civil(), (CivilDate{100, 1, 1}));
}

// serialFromCivil and civilFromSerial invert each other over every day of the
// range and stay exact at the ends of int.
TEST(DateValue, SerialsAndCivilDates)
{
    CivilDate previous = civilFromSerial(kFirstSerial - 1);
    // Each day must be the previous day plus one, or day 1 of the next month, with month % 12 + 1
    // wrapping December to January.
    for (int s = kFirstSerial; s <= kLastSerial; ++s) {
        const CivilDate c = civilFromSerial(s);
        ASSERT_EQ(serialFromCivil(c), s);
        ASSERT_TRUE(c.day == previous.day + 1 || (c.day == 1 && (c.month == previous.month % 12 + 1))) << s;
        previous = c;
    }
    // The conversions stay exact even for years near ±5.8 million.
    for (const int s : {INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX})
        EXPECT_EQ(serialFromCivil(civilFromSerial(s)), s) << s;
    EXPECT_EQ(civilFromSerial(INT_MIN).year, -5877711);
    EXPECT_EQ(civilFromSerial(INT_MAX).year, 5881510);
}

TEST(DateValue, TimeOfDay)
{
    const DateValue t = DateValue::fromYmdHm(2007, 1, 6, 11, 1);
    EXPECT_EQ(t.hour(), 11);
    EXPECT_EQ(t.minute(), 1);
    EXPECT_EQ(t.day(), 6);
    // Adding 13 h 05 min to 11:01 crosses midnight into 00:06 of the next day.
    const DateValue later = t.addMinutes(13 * 60 + 5);
    EXPECT_EQ(later.civil(), (CivilDate{2007, 1, 7}));
    EXPECT_EQ(later.hour(), 0);
    EXPECT_EQ(later.minute(), 6);
}

TEST(DateValue, MonthAndYearStepsClampToMonthEnd)
{
    // The day is clamped to the target month's length: 2008-02-29 plus a year gives 2009-02-28.
    EXPECT_EQ(DateValue::fromYmd(2008, 2, 29).addYears(1).civil(), (CivilDate{2009, 2, 28}));
    EXPECT_EQ(DateValue::fromYmd(2007, 1, 31).addMonths(1).civil(), (CivilDate{2007, 2, 28}));
    EXPECT_EQ(DateValue::fromYmd(2007, 1, 31).addMonths(-2).civil(), (CivilDate{2006, 11, 30}));
    EXPECT_EQ(DateValue::fromYmd(2007, 12, 15).addMonths(14).civil(), (CivilDate{2009, 2, 15}));
}

TEST(DateValue, IsoParsing)
{
    EXPECT_EQ(parseIsoDate("2007-02-17").dayNumber(), 39130);
    EXPECT_EQ(parseIsoDate("2007-02-17").isoDate(), "2007-02-17");
    EXPECT_THROW(parseIsoDate("2007-2-17"), InputError);
    EXPECT_THROW(parseIsoDate("2007-02-1x"), InputError);
    // Unlike fromYmd, the parser does not roll 2007-02-29 into March; a well-formed but missing
    // date throws RangeError.
    EXPECT_THROW(parseIsoDate("2007-02-29"), RangeError);
    EXPECT_THROW(parseIsoDate("2007-13-01"), RangeError);
    EXPECT_THROW(parseIsoDate("0099-01-01"), RangeError);
}
