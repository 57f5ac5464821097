/*
 * Holds the date search's expected outcomes as plain tables. kSolarJumps and kLunarJumps cover
 * jumping to a typed date, and kSpans covers the distance between two typed dates. Each row gives
 * the box strings as typed, the expected message and the box a refusal blames. On success it also
 * gives where the jump lands or the span text. PrintTo names each row in test output, and
 * rowsNamed picks rows by name for a widget test to replay.
 */
#pragma once

#include <initializer_list>
#include <ostream>
#include <string_view>
#include <vector>

#include "calendar/date_value.h"
#include "views/date_search.h"

// The date search's cases, one table per mode: the rule's test runs every
// row, the search panel's test the rows that show its wiring.
namespace lumo::search_cases {

using M = SearchMessage;
using F = DateField;

// One typed date in either calendar and what the jump makes of it. lands stays zero when the row
// expects a refusal.
struct JumpCase {
    const char* name;
    // The boxes are raw text, so leading zeros, signs and letters reach the rule unchanged. In the
    // solar table "05" lands but highlights no cell, and in the lunar table it never matches.
    const char* day;
    const char* month;
    const char* year;
    // The rows fix the order of checks. An empty month is blamed before a bad day. A day
    // impossible in any year, such as 31 April, is blamed even with an empty year box. An
    // unreadable year shows up once day and month pass. A word day such as "abc" gives M::Day,
    // while "1x" gives M::Failure on the day box.
    M message;
    F field = F::None;      // the box a refusal blames
    // Solar rows land on the typed date. Lunar rows land on the solar date of that lunar day:
    // lunar 1/1/2007 lands on 17 February 2007, and lunar 30/12/2199 lands on 14 February 2200,
    // the last day the solar table accepts.
    CivilDate lands{};      // where a jump lands (no message)
    // So a 2024 grid neither lets a solar 29/2/2023 through nor moves lunar 29/2/2023 off 20 March
    // 2023.
    int gridYear = 2007;    // the year the grid shows before the click; the rule never reads it
    bool highlights = true; // the landing day's cell is highlighted
};

// gtest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
inline void PrintTo(const JumpCase& c, std::ostream* os)
{
    *os << c.name;
}

// clang-format off
inline const JumpCase kSolarJumps[] = {
    {"Plain", "17", "2", "2007", M::None, F::None, {2007, 2, 17}},
    {"InTheTwentySecondCentury", "9", "3", "2150", M::None, F::None, {2150, 3, 9}},
    {"LeadingZeroHighlightsNoCell", "05", "3", "2007", M::None, F::None, {2007, 3, 5}, 2007, false},
    {"LeapDayOfALeapYear", "29", "2", "2024", M::None, F::None, {2024, 2, 29}},
    {"LeapDayOfACommonYear", "29", "2", "2023", M::Day, F::Day},
    {"CommonYearLeapDayWhileTheGridShowsALeapYear", "29", "2", "2023", M::Day, F::Day, {}, 2024},
    {"LeapDayOf2000", "29", "2", "2000", M::None, F::None, {2000, 2, 29}},
    {"LeapDayOf1900", "29", "2", "1900", M::Day, F::Day},
    {"LastDayOfApril", "30", "4", "2007", M::None, F::None, {2007, 4, 30}},
    {"Day31OfApril", "31", "4", "2007", M::Day, F::Day},
    {"Day31OfJanuary", "31", "1", "2007", M::None, F::None, {2007, 1, 31}},
    {"Day32", "32", "1", "2007", M::Day, F::Day},
    {"DayZero", "0", "1", "2007", M::Day, F::Day},
    {"NegativeDay", "-3", "1", "2007", M::Day, F::Day},
    {"EmptyDay", "", "1", "2007", M::Day, F::Day},
    {"WordDay", "abc", "1", "2007", M::Day, F::Day},
    {"DayWithTrailingLetters", "1x", "1", "2007", M::Failure, F::Day},
    {"Month12", "31", "12", "2007", M::None, F::None, {2007, 12, 31}},
    {"Month13", "1", "13", "2007", M::Month, F::Month},
    {"MonthZero", "1", "0", "2007", M::Month, F::Month},
    {"EmptyMonth", "1", "", "2007", M::Month, F::Month},
    {"EmptyMonthBeforeBadDay", "40", "", "2007", M::Month, F::Month},
    {"EmptyYear", "1", "1", "", M::Failure, F::Year},
    {"WordYear", "1", "1", "abc", M::Failure, F::Year},
    {"EmptyYearDoesNotHideABadDay", "31", "4", "", M::Day, F::Day},
    {"NegativeYear", "1", "1", "-5", M::Failure, F::Year},
    {"LastDayBeforeTheTable", "30", "1", "1900", M::Failure, F::Year},
    {"FirstDayOfTheTable", "31", "1", "1900", M::None, F::None, {1900, 1, 31}},
    {"LastDayOfTheTable", "14", "2", "2200", M::None, F::None, {2200, 2, 14}},
    {"FirstDayAfterTheTable", "15", "2", "2200", M::Failure, F::Year},
    {"BeyondTheDateType", "1", "1", "30000", M::Failure, F::Year},
    {"BeyondSixteenBits", "1", "1", "99999", M::Failure, F::Year},
};

// Lunar 2023 has a 30-day month 2 and a 29-day leap month 2; month 2 of
// 2026 and month 1 of 2024 have 29 days; in 2017 month 6 has 29 days and
// its leap month 30.
inline const JumpCase kLunarJumps[] = {
    {"NewYear2007", "1", "1", "2007", M::None, F::None, {2007, 2, 17}},
    {"MidAutumn2007", "15", "8", "2007", M::None, F::None, {2007, 9, 25}},
    {"Day29OfMonth2", "29", "2", "2023", M::None, F::None, {2023, 3, 20}, 2024},
    {"Day30OfA30DayMonth", "30", "2", "2023", M::None, F::None, {2023, 3, 21}},
    {"Day30OfA29DayMonth", "30", "2", "2026", M::Day, F::Day},
    {"Day30OfA29DayFirstMonth", "30", "1", "2024", M::Day, F::Day},
    {"Day30FoundInTheLeapMonth", "30", "6", "2017", M::None, F::None, {2017, 8, 21}},
    {"Day31", "31", "1", "2007", M::Day, F::Day},
    {"DayZero", "0", "1", "2007", M::Day, F::Day},
    {"NegativeDay", "-1", "1", "2007", M::Day, F::Day},
    {"EmptyDay", "", "1", "2007", M::Day, F::Day},
    {"WordDay", "abc", "1", "2007", M::Day, F::Day},
    {"FractionDay", "1.5", "1", "2007", M::Failure, F::Day},
    {"Month13", "1", "13", "2007", M::Month, F::Month},
    {"MonthZero", "1", "0", "2007", M::Month, F::Month},
    {"WordMonth", "1", "Hai", "2007", M::Month, F::Month},
    {"LeadingZeroNeverMatches", "05", "3", "2007", M::Failure, F::None},
    {"EmptyYear", "1", "1", "", M::Failure, F::Year},
    {"WordYear", "1", "1", "abc", M::Failure, F::Year},
    {"BeforeTheTable", "1", "1", "1899", M::Failure, F::Year},
    {"LastDayOfTheTable", "30", "12", "2199", M::None, F::None, {2200, 2, 14}},
    {"AfterTheTable", "1", "1", "2200", M::Failure, F::Year},
};
// clang-format on

struct SpanCase {
    const char* name;
    // Holds the day, month and year strings in that order, as the OverFebruary row (31/1/2007 to
    // 1/3/2007) shows.
    DateBoxes from;
    // The second date may be the earlier one: swapping the dates gives the same text, as
    // SevenYears and SecondEarlier show.
    DateBoxes to;
    M message;
    // When both dates are bad the first is blamed, as the EmptyBoxes row shows with its month.
    bool wrongIsSecond; // which date a refusal blames
    F field;
    // Three counts in the order years, months, days: 1/1/100 to 31/12/9999 gives 9899, 11 and 30.
    // From 29/2/2008, 28/2/2009 gives 0, 11, 30 but 1/3/2009 gives 1, 0, 1. Years 100 to 9999 are
    // accepted, unlike the jump tables' range, and 10000 is refused on the year box.
    const char* text; // the span shown; empty when refused
};

// The same naming hook, for span rows.
inline void PrintTo(const SpanCase& c, std::ostream* os)
{
    *os << c.name;
}

// clang-format off
inline const SpanCase kSpans[] = {
    {"OverFebruary", {"31", "1", "2007"}, {"1", "3", "2007"}, M::None, false, F::None, "0 Na8m 1 Tha1ng 1 Nga2y"},
    {"SevenYears", {"15", "3", "2000"}, {"10", "2", "2007"}, M::None, false, F::None, "6 Na8m 10 Tha1ng 26 Nga2y"},
    {"UnderAYear", {"10", "1", "2006"}, {"5", "1", "2007"}, M::None, false, F::None, "0 Na8m 11 Tha1ng 26 Nga2y"},
    {"FromLeapDay", {"29", "2", "2008"}, {"28", "2", "2009"}, M::None, false, F::None, "0 Na8m 11 Tha1ng 30 Nga2y"},
    {"FromLeapDayPastAYear", {"29", "2", "2008"}, {"1", "3", "2009"}, M::None, false, F::None, "1 Na8m 0 Tha1ng 1 Nga2y"},
    {"SameDayTwice", {"5", "5", "2007"}, {"5", "5", "2007"}, M::None, false, F::None, "0 Na8m 0 Tha1ng 0 Nga2y"},
    {"SecondEarlier", {"10", "2", "2007"}, {"15", "3", "2000"}, M::None, false, F::None, "6 Na8m 10 Tha1ng 26 Nga2y"},
    {"SecondEarlierInTheSameYear", {"1", "3", "2007"}, {"31", "1", "2007"}, M::None, false, F::None, "0 Na8m 1 Tha1ng 1 Nga2y"},
    {"LeapDayOfACommonYear", {"29", "2", "2007"}, {"2", "3", "2007"}, M::Day, false, F::Day, ""},
    {"LeapDayOfTheYearAfterALeapYear", {"29", "2", "2009"}, {"1", "3", "2009"}, M::Day, false, F::Day, ""},
    {"SecondLeapDayOfACommonYear", {"1", "1", "2007"}, {"29", "2", "2009"}, M::Day, true, F::Day, ""},
    {"FirstNegativeDay", {"-2", "1", "2007"}, {"1", "4", "2007"}, M::Day, false, F::Day, ""},
    {"EmptyBoxes", {"", "", ""}, {"", "", ""}, M::Month, false, F::Month, ""},
    {"SecondMonth13", {"1", "1", "2007"}, {"1", "13", "2007"}, M::Month, true, F::Month, ""},
    {"SecondDayZero", {"1", "1", "2007"}, {"0", "4", "2007"}, M::Day, true, F::Day, ""},
    {"SecondDay31OfApril", {"1", "1", "2007"}, {"31", "4", "2007"}, M::Day, true, F::Day, ""},
    {"WordYear", {"1", "1", "abc"}, {"1", "2", "2007"}, M::Failure, false, F::Year, ""},
    {"SecondWordYear", {"1", "1", "2007"}, {"1", "3", "abc"}, M::Failure, true, F::Year, ""},
    {"SecondYearOutsideTheDateType", {"1", "1", "2007"}, {"1", "2", "10000"}, M::Failure, true, F::Year, ""},
    {"FirstYearOfTheDateType", {"1", "1", "100"}, {"1", "1", "2007"}, M::None, false, F::None, "1907 Na8m 0 Tha1ng 0 Nga2y"},
    {"FirstAndLastYearsOfTheDateType", {"1", "1", "100"}, {"31", "12", "9999"}, M::None, false, F::None, "9899 Na8m 11 Tha1ng 30 Nga2y"},
};
// clang-format on

// The rows of `table` named in `names`, in the table's order: the widget
// tests' wiring rows.
template <typename Case, std::size_t N>
std::vector<Case> rowsNamed(const Case (&table)[N], std::initializer_list<std::string_view> names)
{
    // The outer loop runs over the table, so rows keep the table's order whatever order the names
    // come in. A name matching no row is skipped without notice, and a name listed twice adds its
    // row twice.
    std::vector<Case> rows;
    for (const Case& c : table)
        for (const std::string_view name : names)
            if (name == c.name)
                rows.push_back(c);
    return rows;
}

} // namespace lumo::search_cases
