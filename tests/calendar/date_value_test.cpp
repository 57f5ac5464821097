#include <gtest/gtest.h>

#include "calendar/calendar_error.h"
#include "calendar/date_value.h"

using namespace lumo;

TEST(DateValue, SerialEpoch)
{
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
    EXPECT_NO_THROW(DateValue::fromYmd(100, 1, 1));
    EXPECT_NO_THROW(DateValue::fromYmd(9999, 12, 31));
    EXPECT_THROW(DateValue::fromYmd(9999, 12, 32), RangeError);
    EXPECT_THROW(DateValue::fromYmd(99, 12, 31), RangeError);
    EXPECT_THROW(DateValue::fromYmd(9999, 12, 31).addDays(1), RangeError);
}

TEST(DateValue, TimeOfDay)
{
    const DateValue t = DateValue::fromYmdHm(2007, 1, 6, 11, 1);
    EXPECT_EQ(t.hour(), 11);
    EXPECT_EQ(t.minute(), 1);
    EXPECT_EQ(t.day(), 6);
    const DateValue later = t.addMinutes(13 * 60 + 5);
    EXPECT_EQ(later.civil(), (CivilDate{2007, 1, 7}));
    EXPECT_EQ(later.hour(), 0);
    EXPECT_EQ(later.minute(), 6);
}

TEST(DateValue, MonthAndYearStepsClampToMonthEnd)
{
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
    EXPECT_THROW(parseIsoDate("2007-02-29"), RangeError);
    EXPECT_THROW(parseIsoDate("2007-13-01"), RangeError);
    EXPECT_THROW(parseIsoDate("0099-01-01"), RangeError);
}
