#include <algorithm>

#include <gtest/gtest.h>

#include "calendar/lunar.h"
#include "calendar/month_names.h"
#include "views/date_search.h"

using namespace lumo;

namespace {

using M = SearchMessage;
using F = DateField;

struct JumpCase {
    const char* name;
    const char* day;
    const char* month;
    const char* year;
    M message;
    F field = F::None;
    CivilDate lands{}; // when there is no message
};

void PrintTo(const JumpCase& c, std::ostream* os)
{
    *os << c.name;
}

// A refused row names its message and box; a landing row its solar day.
void expectDecision(const JumpDecision& d, const JumpCase& c)
{
    EXPECT_EQ(d.message, c.message);
    EXPECT_EQ(d.wrongField, c.field);
    ASSERT_EQ(d.target.has_value(), c.message == M::None);
    if (!d.target)
        return;
    const JumpTarget& t = *d.target;
    EXPECT_EQ(t.cardDate.civil(), c.lands);
    EXPECT_EQ((CivilDate{t.year, t.month, t.day}), c.lands);
    EXPECT_EQ(t.monthListText, MonthNamePlain(c.lands.month));
}

class SolarJump : public ::testing::TestWithParam<JumpCase> {};

TEST_P(SolarJump, ChecksTheTypedDateThenLandsWhole)
{
    const JumpCase c = GetParam();
    const JumpDecision d = solarJump({c.day, c.month, c.year});
    expectDecision(d, c);
    if (d.target) { // the selectors and the highlight take the texts as typed
        EXPECT_EQ(d.target->yearListText, c.year);
        EXPECT_EQ(d.target->dayListText, c.day);
        EXPECT_EQ(d.target->highlightText, c.day);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Boxes, SolarJump, ::testing::Values(
    JumpCase{"Plain", "17", "2", "2007", M::None, F::None, {2007, 2, 17}},
    JumpCase{"LeadingZero", "05", "3", "2007", M::None, F::None, {2007, 3, 5}},
    JumpCase{"LeapDayOfALeapYear", "29", "2", "2024", M::None, F::None, {2024, 2, 29}},
    JumpCase{"LeapDayOfACommonYear", "29", "2", "2023", M::Day, F::Day},
    JumpCase{"LeapDayOf2000", "29", "2", "2000", M::None, F::None, {2000, 2, 29}},
    JumpCase{"LeapDayOf1900", "29", "2", "1900", M::Day, F::Day},
    JumpCase{"LastDayOfApril", "30", "4", "2007", M::None, F::None, {2007, 4, 30}},
    JumpCase{"Day31OfApril", "31", "4", "2007", M::Day, F::Day},
    JumpCase{"Day31OfJanuary", "31", "1", "2007", M::None, F::None, {2007, 1, 31}},
    JumpCase{"Day32", "32", "1", "2007", M::Day, F::Day},
    JumpCase{"DayZero", "0", "1", "2007", M::Day, F::Day},
    JumpCase{"NegativeDay", "-3", "1", "2007", M::Day, F::Day},
    JumpCase{"EmptyDay", "", "1", "2007", M::Day, F::Day},
    JumpCase{"WordDay", "abc", "1", "2007", M::Day, F::Day},
    JumpCase{"DayWithTrailingLetters", "1x", "1", "2007", M::Failure, F::Day},
    JumpCase{"Month12", "1", "12", "2007", M::None, F::None, {2007, 12, 1}},
    JumpCase{"Month13", "1", "13", "2007", M::Month, F::Month},
    JumpCase{"MonthZero", "1", "0", "2007", M::Month, F::Month},
    JumpCase{"EmptyMonthBeforeBadDay", "40", "", "2007", M::Month, F::Month},
    JumpCase{"EmptyYear", "1", "1", "", M::Failure, F::Year},
    JumpCase{"WordYear", "1", "1", "abc", M::Failure, F::Year},
    JumpCase{"EmptyYearDoesNotHideABadDay", "31", "4", "", M::Day, F::Day},
    JumpCase{"NegativeYear", "1", "1", "-5", M::Failure, F::Year},
    JumpCase{"LastDayBeforeTheTable", "30", "1", "1900", M::Failure, F::Year},
    JumpCase{"FirstDayOfTheTable", "31", "1", "1900", M::None, F::None, {1900, 1, 31}},
    JumpCase{"LastDayOfTheTable", "14", "2", "2200", M::None, F::None, {2200, 2, 14}},
    JumpCase{"FirstDayAfterTheTable", "15", "2", "2200", M::Failure, F::Year},
    JumpCase{"BeyondTheDateType", "1", "1", "30000", M::Failure, F::Year},
    JumpCase{"BeyondSixteenBits", "1", "1", "99999", M::Failure, F::Year}));
// clang-format on

class LunarJump : public ::testing::TestWithParam<JumpCase> {};

TEST_P(LunarJump, ChecksTheDayAgainstTheLunarMonthThenFindsTheSolarDay)
{
    const JumpCase c = GetParam();
    const JumpDecision d = lunarJump({c.day, c.month, c.year});
    expectDecision(d, c);
    if (!d.target)
        return;
    EXPECT_EQ(d.target->yearListText, std::to_string(c.lands.year));
    EXPECT_EQ(d.target->highlightText, std::to_string(c.lands.day));
    const LunarDate l = lunar(d.target->cardDate);
    EXPECT_EQ(std::to_string(l.day), c.day);
    EXPECT_EQ(std::to_string(l.month), c.month);
}

// Lunar 2023 has a 30-day month 2 and a 29-day leap month 2; month 2 of
// 2026 and month 1 of 2024 have 29 days; in 2017 month 6 has 29 days and
// its leap month 30.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Boxes, LunarJump, ::testing::Values(
    JumpCase{"NewYear2007", "1", "1", "2007", M::None, F::None, {2007, 2, 17}},
    JumpCase{"MidAutumn2007", "15", "8", "2007", M::None, F::None, {2007, 9, 25}},
    JumpCase{"Day29OfMonth2", "29", "2", "2023", M::None, F::None, {2023, 3, 20}},
    JumpCase{"Day30OfA30DayMonth", "30", "2", "2023", M::None, F::None, {2023, 3, 21}},
    JumpCase{"Day30OfA29DayMonth", "30", "2", "2026", M::Day, F::Day},
    JumpCase{"Day30OfA29DayFirstMonth", "30", "1", "2024", M::Day, F::Day},
    JumpCase{"Day30FoundInTheLeapMonth", "30", "6", "2017", M::None, F::None, {2017, 8, 21}},
    JumpCase{"Day31", "31", "1", "2007", M::Day, F::Day},
    JumpCase{"DayZero", "0", "1", "2007", M::Day, F::Day},
    JumpCase{"NegativeDay", "-1", "1", "2007", M::Day, F::Day},
    JumpCase{"EmptyDay", "", "1", "2007", M::Day, F::Day},
    JumpCase{"WordDay", "abc", "1", "2007", M::Day, F::Day},
    JumpCase{"FractionDay", "1.5", "1", "2007", M::Failure, F::Day},
    JumpCase{"Month13", "1", "13", "2007", M::Month, F::Month},
    JumpCase{"MonthZero", "1", "0", "2007", M::Month, F::Month},
    JumpCase{"LeadingZeroNeverMatches", "05", "3", "2007", M::Failure, F::None},
    JumpCase{"EmptyYear", "1", "1", "", M::Failure, F::Year},
    JumpCase{"BeforeTheTable", "1", "1", "1899", M::Failure, F::Year},
    JumpCase{"LastDayOfTheTable", "30", "12", "2199", M::None, F::None, {2200, 2, 14}},
    JumpCase{"AfterTheTable", "1", "1", "2200", M::Failure, F::Year}));
// clang-format on

struct SpanCase {
    const char* name;
    DateBoxes from;
    DateBoxes to;
    M message;
    bool wrongIsSecond;
    F field;
    const char* text;
};

void PrintTo(const SpanCase& c, std::ostream* os)
{
    *os << c.name;
}

class Span : public ::testing::TestWithParam<SpanCase> {};

TEST_P(Span, EveryAcceptedPairGetsItsSpan)
{
    const SpanCase c = GetParam();
    const SpanDecision d = spanCount(c.from, c.to);
    EXPECT_EQ(d.message, c.message);
    EXPECT_EQ(d.text, c.text);
    if (c.message != M::None) {
        EXPECT_EQ(d.wrongIsSecond, c.wrongIsSecond);
        EXPECT_EQ(d.wrongField, c.field);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Boxes, Span, ::testing::Values(
    SpanCase{"OverFebruary", {"31", "1", "2007"}, {"1", "3", "2007"}, M::None, false, F::None, "0 Na8m 1 Tha1ng 1 Nga2y"},
    SpanCase{"SevenYears", {"15", "3", "2000"}, {"10", "2", "2007"}, M::None, false, F::None, "6 Na8m 10 Tha1ng 26 Nga2y"},
    SpanCase{"UnderAYear", {"10", "1", "2006"}, {"5", "1", "2007"}, M::None, false, F::None, "0 Na8m 11 Tha1ng 26 Nga2y"},
    SpanCase{"FromLeapDay", {"29", "2", "2008"}, {"28", "2", "2009"}, M::None, false, F::None, "0 Na8m 11 Tha1ng 30 Nga2y"},
    SpanCase{"FromLeapDayPastAYear", {"29", "2", "2008"}, {"1", "3", "2009"}, M::None, false, F::None, "1 Na8m 0 Tha1ng 1 Nga2y"},
    SpanCase{"SameDayTwice", {"5", "5", "2007"}, {"5", "5", "2007"}, M::None, false, F::None, "0 Na8m 0 Tha1ng 0 Nga2y"},
    SpanCase{"SecondEarlier", {"10", "2", "2007"}, {"15", "3", "2000"}, M::None, false, F::None, "6 Na8m 10 Tha1ng 26 Nga2y"},
    SpanCase{"LeapDayOfACommonYear", {"29", "2", "2007"}, {"2", "3", "2007"}, M::Day, false, F::Day, ""},
    SpanCase{"SecondLeapDayOfACommonYear", {"1", "1", "2007"}, {"29", "2", "2009"}, M::Day, true, F::Day, ""},
    SpanCase{"EmptyBoxes", {"", "", ""}, {"", "", ""}, M::Month, false, F::Month, ""},
    SpanCase{"SecondMonth13", {"1", "1", "2007"}, {"1", "13", "2007"}, M::Month, true, F::Month, ""},
    SpanCase{"SecondDayZero", {"1", "1", "2007"}, {"0", "4", "2007"}, M::Day, true, F::Day, ""},
    SpanCase{"SecondDay31OfApril", {"1", "1", "2007"}, {"31", "4", "2007"}, M::Day, true, F::Day, ""},
    SpanCase{"WordYear", {"1", "1", "abc"}, {"1", "2", "2007"}, M::Failure, false, F::Year, ""},
    SpanCase{"SecondYearOutsideTheDateType", {"1", "1", "2007"}, {"1", "2", "10000"}, M::Failure, true, F::Year, ""},
    SpanCase{"FirstAndLastYearsOfTheDateType", {"1", "1", "100"}, {"31", "12", "9999"}, M::None, false, F::None, "9899 Na8m 11 Tha1ng 30 Nga2y"}));
// clang-format on

TEST(SearchMessages, TextsAndTitles)
{
    EXPECT_EQ(searchMessageTitle(M::Month), "Khong hieu??\?!");
    EXPECT_EQ(searchMessageTitle(M::Day), "Khong hieu??\?!");
    EXPECT_EQ(searchMessageTitle(M::Failure), "Khong hieu ?\?!??");
    EXPECT_NE(searchMessageText(M::Month), searchMessageText(M::Day));
    EXPECT_EQ(std::count(searchMessageText(M::Failure).begin(), searchMessageText(M::Failure).end(), '\n'), 1);
    EXPECT_TRUE(searchMessageText(M::None).empty());
}

} // namespace
