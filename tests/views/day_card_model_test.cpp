/*
 * Checks hienthilich, which builds the day card's texts from a date plus the shown month, year and
 * century. The card holds the solar header, day number, weekday, lunar year, lunar day and month,
 * and day name, plus a weekend flag and the lunar date when one exists. The header follows the
 * month argument, while the day lines follow the date after normalisation. Dates before the lunar
 * table get the solar lines only.
 */
#include <gtest/gtest.h>

#include "views/calendar_state.h"
#include "views/day_card_model.h"

using namespace lumo;

namespace {

// 2007-02-17 was a Saturday and Tết Đinh Hợi (lunar 1/1/2007), day Nhâm Ngọ.
TEST(DayCard, TheFirstDayOfTheYearOfThePig)
{
    // The last argument is the century: 21 for 2007, while the January 1900 test passes 20.
    const DayCardTexts card = hienthilich(DateValue::fromYmd(2007, 2, 17), 2, 2007, 21);
    EXPECT_EQ(card.thanglich1, "Tha1ng Hai- 2007");
    EXPECT_EQ(card.ngaylich, "17");
    // Weekday texts end in a space, except the Sunday text in the weekday table.
    EXPECT_EQ(card.thulich1, "Thu71 Ba3y ");
    // The two spaces after the year word match signedNumberText(2007), which puts a space before a
    // non-negative number.
    EXPECT_EQ(card.namlich1, "Na8m  2007-D9inhHo75i");
    EXPECT_EQ(card.ngaythanglich1, "Nga2y 1 Tha1ng 1 A6m Li5ch");
    EXPECT_EQ(card.tengayam1, "Nga2y Nha6mNgo5");
    EXPECT_TRUE(card.weekend);
    ASSERT_TRUE(card.lunarDate);
    EXPECT_EQ(*card.lunarDate, (LunarDate{2007, 1, 1, false}));
}

struct WeekdayCase {
    int year, month, day;
    const char* weekday;
    bool weekend;
};

class DayCardWeekday : public ::testing::TestWithParam<WeekdayCase> {};

TEST_P(DayCardWeekday, WeekendsTurnTheCardDarkRed)
{
    const WeekdayCase c = GetParam();
    // centuryOf supplies the century, so each row needs only its date.
    const DayCardTexts card =
        hienthilich(DateValue::fromYmd(c.year, c.month, c.day), c.month, c.year, centuryOf(c.year));
    EXPECT_EQ(card.thulich1, c.weekday);
    EXPECT_EQ(card.weekend, c.weekend);
}

// A full week from the Sunday after Tết, which includes both weekend days, plus one date in 2150
// far from the lunar cases.
INSTANTIATE_TEST_SUITE_P(
    Week, DayCardWeekday,
    ::testing::Values(WeekdayCase{2007, 2, 18, "Chu3 Nha65t", true}, WeekdayCase{2007, 2, 19, "Thu71 Hai ", false},
                      WeekdayCase{2007, 2, 20, "Thu71 Ba ", false}, WeekdayCase{2007, 2, 21, "Thu71 Tu7 ", false},
                      WeekdayCase{2007, 2, 22, "Thu71 Na8m ", false}, WeekdayCase{2007, 2, 23, "Thu71 Sa1u ", false},
                      WeekdayCase{2007, 2, 24, "Thu71 Ba3y ", true}, WeekdayCase{2150, 6, 1, "Thu71 Hai ", false}));

TEST(DayCard, HeaderNamesTheShownMonthNotTheDateCarriedInto)
{
    // The 31st carried out of April lands on 1 May; the header keeps April.
    const DayCardTexts card = hienthilich(DateValue::fromYmd(2007, 4, 31), 4, 2007, 21);
    EXPECT_EQ(card.thanglich1, "Tha1ng Tu7- 2007");
    // 31 April normalises to 1 May, so the day number and the Tuesday follow May, and the lunar
    // day is that of 1 May.
    EXPECT_EQ(card.ngaylich, "1");
    EXPECT_EQ(card.thulich1, "Thu71 Ba ");
    EXPECT_EQ(card.ngaythanglich1, "Nga2y 15 Tha1ng 3 A6m Li5ch");
}

TEST(DayCard, LeapMonthCarriesItsMark)
{
    // 21 March 2004 is day 1 of leap month 2, which carries a mark in the lunar line. The lunar
    // year text is not affected by the leap.
    const DayCardTexts card = hienthilich(DateValue::fromYmd(2004, 3, 21), 3, 2004, 21);
    EXPECT_EQ(card.ngaythanglich1, "Nga2y 1 Tha1ng 2(Nh) A6m Li5ch");
    EXPECT_EQ(card.namlich1, "Na8m  2004-Gia1pTha6n");
}

TEST(DayCard, BeforeTheLunarTableOnlyTheSolarLines)
{
    // The 1st and the 30th of January 1900 both lie before the lunar table, so only the solar
    // lines are filled and lunarDate stays empty.
    for (int day : {1, 30}) {
        const DayCardTexts card = hienthilich(DateValue::fromYmd(1900, 1, day), 1, 1900, 20);
        EXPECT_EQ(card.thanglich1, "Tha1ng Mo65t- 1900");
        EXPECT_EQ(card.ngaylich, std::to_string(day));
        EXPECT_FALSE(card.thulich1.empty());
        EXPECT_EQ(card.namlich1, "");
        EXPECT_EQ(card.ngaythanglich1, "");
        EXPECT_EQ(card.tengayam1, "");
        EXPECT_FALSE(card.lunarDate);
    }
    // 31 January 1900 is the first day the card gives lunar lines for: day 1 of lunar month 1.
    const DayCardTexts first = hienthilich(DateValue::fromYmd(1900, 1, 31), 1, 1900, 20);
    EXPECT_EQ(first.ngaythanglich1, "Nga2y 1 Tha1ng 1 A6m Li5ch");
    EXPECT_EQ(first.tengayam1, "Nga2y Gia1pThi2n");
}

TEST(DayCard, SignedNumberText)
{
    EXPECT_EQ(signedNumberText(2007), " 2007");
    // Zero counts as non-negative and gets the leading space; a negative number keeps only its
    // minus sign.
    EXPECT_EQ(signedNumberText(0), " 0");
    EXPECT_EQ(signedNumberText(-5), "-5");
}

} // namespace
