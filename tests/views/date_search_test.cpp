#include <gtest/gtest.h>

#include "calendar/lunar_table.h"
#include "calendar/month_names.h"
#include "views/date_search.h"

using namespace lumo;

namespace {

struct JumpCase {
    const char* name;
    const char* day;
    const char* month;
    const char* year;
    int shownYear;
    SearchMessage message;
    int targetYear = 0, targetMonth = 0, targetDay = 0;
    const char* highlight = "";
};

void PrintTo(const JumpCase& c, std::ostream* os)
{
    *os << c.name;
}

class SolarJump : public ::testing::TestWithParam<JumpCase> {};

TEST_P(SolarJump, ChecksInOrderThenLandsWhole)
{
    const JumpCase c = GetParam();
    const JumpDecision d = solarJump({c.day, c.month, c.year}, c.shownYear);
    EXPECT_EQ(d.message, c.message);
    ASSERT_EQ(d.target.has_value(), c.message == SearchMessage::None);
    if (!d.target)
        return;
    const JumpTarget& t = *d.target;
    EXPECT_EQ(t.year, c.targetYear);
    EXPECT_EQ(t.month, c.targetMonth);
    EXPECT_EQ(t.day, c.targetDay);
    EXPECT_EQ(t.highlightText, c.highlight);
    EXPECT_EQ(t.yearListText, c.year);
    EXPECT_EQ(t.monthListText, MonthNamePlain(c.targetMonth));
    EXPECT_EQ(t.dayListText, c.day);
}

using M = SearchMessage;
INSTANTIATE_TEST_SUITE_P(
    Boxes, SolarJump,
    ::testing::Values(
        JumpCase{"Plain", "17", "2", "2007", 2007, M::None, 2007, 2, 17, "17"},
        JumpCase{"LeadingZeroHighlightsNothing", "05", "3", "2007", 2007, M::None, 2007, 3, 5, "05"},
        JumpCase{"LeapDayWhileTheGridShowsALeapYear", "29", "2", "2008", 2008, M::None, 2008, 2, 29, "29"},
        JumpCase{"LeapDayWhileTheGridShowsACommonYear", "29", "2", "2008", 2007, M::Day},
        JumpCase{"DayZero", "0", "1", "2007", 2007, M::Day}, JumpCase{"NegativeDay", "-3", "1", "2007", 2007, M::Day},
        JumpCase{"Day32", "32", "1", "2007", 2007, M::Day}, JumpCase{"Month13", "1", "13", "2007", 2007, M::Month},
        JumpCase{"MonthZero", "1", "0", "2007", 2007, M::Month},
        JumpCase{"EmptyMonthBeforeBadDay", "40", "", "2007", 2007, M::Month},
        JumpCase{"EmptyYear", "1", "1", "", 2007, M::Failure}, JumpCase{"WordYear", "1", "1", "abc", 2007, M::Failure},
        JumpCase{"DayWithTrailingLetters", "1x", "1", "2007", 2007, M::Failure},
        JumpCase{"BeforeTheLunarTable", "15", "1", "1900", 2007, M::Failure},
        JumpCase{"AfterTheLunarTable", "1", "3", "2200", 2007, M::Failure},
        JumpCase{"BeyondTheDateType", "1", "1", "30000", 2007, M::Failure},
        JumpCase{"FarCentury", "1", "6", "2150", 2007, M::None, 2150, 6, 1, "1"}));

class LunarJump : public ::testing::TestWithParam<JumpCase> {};

TEST_P(LunarJump, LandsOnTheSolarDay)
{
    const JumpCase c = GetParam();
    const JumpDecision d = lunarJump({c.day, c.month, c.year}, c.shownYear);
    EXPECT_EQ(d.message, c.message);
    ASSERT_EQ(d.target.has_value(), c.message == SearchMessage::None);
    if (!d.target)
        return;
    const JumpTarget& t = *d.target;
    EXPECT_EQ(t.cardDate, DateValue::fromYmd(c.targetYear, c.targetMonth, c.targetDay));
    EXPECT_EQ(t.year, c.targetYear);
    EXPECT_EQ(t.month, c.targetMonth);
    EXPECT_EQ(t.day, c.targetDay);
    EXPECT_EQ(t.highlightText, c.highlight);
    EXPECT_EQ(t.yearListText, std::to_string(c.targetYear));
    EXPECT_EQ(t.dayListText, c.highlight);
}

INSTANTIATE_TEST_SUITE_P(Boxes, LunarJump,
                         ::testing::Values(JumpCase{"NewYear2007", "1", "1", "2007", 2007, M::None, 2007, 2, 17, "17"},
                                           JumpCase{"LeapMonthNumberFindsTheRegularMonth", "1", "2", "2004", 2007,
                                                    M::None, 2004, 2, 20, "20"},
                                           JumpCase{"Day30OfMonth2AgainstFebruary", "30", "2", "2007", 2007, M::Day},
                                           JumpCase{"Month13", "1", "13", "2007", 2007, M::Month},
                                           JumpCase{"LeadingZeroNeverMatches", "05", "3", "2007", 2007, M::Failure},
                                           JumpCase{"EmptyYear", "1", "1", "", 2007, M::Failure},
                                           JumpCase{"OutsideTheTable", "1", "1", "1899", 2007, M::Failure}));

TEST(LunarJump, DayThirtyOfAShortLunarMonthIsNotFound)
{
    int month = 0;
    for (int m = 3; m <= 12 && month == 0; ++m)
        if (MonthDays(2007, m) == 29 && DaysOfMonth(m, 2007) >= 30)
            month = m;
    ASSERT_NE(month, 0);
    const JumpDecision d = lunarJump({"30", std::to_string(month), "2007"}, 2007);
    EXPECT_EQ(d.message, SearchMessage::Failure);
    EXPECT_FALSE(d.target);
}

struct SpanCase {
    const char* name;
    DateBoxes from;
    DateBoxes to;
    int shownYear;
    SearchMessage message;
    std::optional<std::string> text;
};

void PrintTo(const SpanCase& c, std::ostream* os)
{
    *os << c.name;
}

class Span : public ::testing::TestWithParam<SpanCase> {};

TEST_P(Span, CountsYearsMonthsAndDays)
{
    const SpanCase c = GetParam();
    const SpanDecision d = spanCount(c.from, c.to, c.shownYear);
    EXPECT_EQ(d.message, c.message);
    EXPECT_EQ(d.text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, Span,
    ::testing::Values(
        SpanCase{"OverFebruary", {"31", "1", "2007"}, {"1", "3", "2007"}, 2007, M::None, "0 Na8m 1 Tha1ng 1 Nga2y"},
        SpanCase{"SevenYears", {"15", "3", "2000"}, {"10", "2", "2007"}, 2007, M::None, "6 Na8m 10 Tha1ng 26 Nga2y"},
        SpanCase{"UnderAYear", {"10", "1", "2006"}, {"5", "1", "2007"}, 2007, M::None, "0 Na8m 11 Tha1ng 26 Nga2y"},
        SpanCase{"FromLeapDay", {"29", "2", "2008"}, {"28", "2", "2009"}, 2008, M::None, "0 Na8m 11 Tha1ng 30 Nga2y"},
        SpanCase{
            "FromLeapDayPastAYear", {"29", "2", "2008"}, {"1", "3", "2009"}, 2008, M::None, "1 Na8m 0 Tha1ng 1 Nga2y"},
        SpanCase{"LeapDayRefusedInACommonGridYear", {"29", "2", "2008"}, {"1", "3", "2009"}, 2007, M::Day, {}},
        SpanCase{"LeapDayOfACommonYearCarries",
                 {"29", "2", "2007"},
                 {"2", "3", "2007"},
                 2008,
                 M::None,
                 "0 Na8m 0 Tha1ng 1 Nga2y"},
        SpanCase{"EqualDatesChangeNothing", {"5", "5", "2007"}, {"5", "5", "2007"}, 2007, M::None, {}},
        SpanCase{"SecondEarlierChangesNothing", {"5", "5", "2007"}, {"4", "5", "2007"}, 2007, M::None, {}},
        SpanCase{"EmptyBoxes", {"", "", ""}, {"", "", ""}, 2007, M::Month, {}},
        SpanCase{"SecondMonthChecked", {"1", "1", "2007"}, {"1", "13", "2007"}, 2007, M::Month, {}},
        SpanCase{"SecondDayChecked", {"1", "1", "2007"}, {"31", "4", "2007"}, 2007, M::Day, {}},
        SpanCase{"WordYear", {"1", "1", "abc"}, {"1", "2", "2007"}, 2007, M::Failure, {}},
        SpanCase{"YearOutsideTheDateType", {"1", "1", "10000"}, {"1", "2", "2007"}, 2007, M::Failure, {}}));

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
