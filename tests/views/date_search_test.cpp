/*
 * Runs the shared tables of search_cases through the three search decisions. solarJump and
 * lunarJump check the typed day, month and year boxes, then either land on a solar date or name a
 * message and the wrong box. spanCount checks a pair of dates and returns the span text, or a
 * message with which date and box is wrong. A last test pins the message titles and texts.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "calendar/lunar.h"
#include "views/date_search.h"
#include "views/search_cases.h"

using namespace lumo;

namespace {

using namespace lumo::search_cases;

// A refused row names its message and box; a landing row its solar day.
void expectDecision(const JumpDecision& d, const JumpCase& c)
{
    // Every row is checked for its message and wrong box, landing rows included.
    EXPECT_EQ(d.message, c.message);
    EXPECT_EQ(d.wrongField, c.field);
    // A target must exist exactly when the message is M::None. The ASSERT stops the test before a
    // missing target is dereferenced.
    ASSERT_EQ(d.target.has_value(), c.message == M::None);
    if (d.target) {
        EXPECT_EQ(d.target->date, c.lands);
    }
}

class SolarJump : public ::testing::TestWithParam<JumpCase> {};

TEST_P(SolarJump, ChecksTheTypedDateThenLandsWhole)
{
    const JumpCase c = GetParam();
    const JumpDecision d = solarJump({c.day, c.month, c.year});
    expectDecision(d, c);
    if (d.target) { // the highlight takes the day as typed
        // When the row says it highlights, highlightDay is the landed day; otherwise it is 0.
        EXPECT_EQ(d.target->highlightDay, c.highlights ? c.lands.day : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, SolarJump, ::testing::ValuesIn(kSolarJumps));

class LunarJump : public ::testing::TestWithParam<JumpCase> {};

TEST_P(LunarJump, ChecksTheDayAgainstTheLunarMonthThenFindsTheSolarDay)
{
    const JumpCase c = GetParam();
    const JumpDecision d = lunarJump({c.day, c.month, c.year});
    expectDecision(d, c);
    if (!d.target)
        return;
    EXPECT_EQ(d.target->highlightDay, c.lands.day);
    // Converts the landed solar day back to lunar and compares it with the typed boxes as decimal
    // text, so each lunar jump must round-trip its day and month.
    const LunarDate l = lunar(DateValue::fromYmd(c.lands.year, c.lands.month, c.lands.day));
    EXPECT_EQ(std::to_string(l.day), c.day);
    EXPECT_EQ(std::to_string(l.month), c.month);
}

INSTANTIATE_TEST_SUITE_P(Boxes, LunarJump, ::testing::ValuesIn(kLunarJumps));

class Span : public ::testing::TestWithParam<SpanCase> {};

TEST_P(Span, EveryAcceptedPairGetsItsSpan)
{
    const SpanCase c = GetParam();
    const SpanDecision d = spanCount(c.from, c.to);
    EXPECT_EQ(d.message, c.message);
    EXPECT_EQ(d.text, c.text);
    // wrongIsSecond and wrongField are compared only for refused pairs.
    if (c.message != M::None) {
        EXPECT_EQ(d.wrongIsSecond, c.wrongIsSecond);
        EXPECT_EQ(d.wrongField, c.field);
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, Span, ::testing::ValuesIn(kSpans));

TEST(SearchMessages, TextsAndTitles)
{
    // The escaped ?\? keeps three question marks in a row from forming a trigraph.
    EXPECT_EQ(searchMessageTitle(M::Month), "Khong hieu??\?!");
    EXPECT_EQ(searchMessageTitle(M::Day), "Khong hieu??\?!");
    EXPECT_EQ(searchMessageTitle(M::Failure), "Khong hieu ?\?!??");
    EXPECT_NE(searchMessageText(M::Month), searchMessageText(M::Day));
    // The failure text holds exactly one line break, so it shows as two lines.
    EXPECT_EQ(std::count(searchMessageText(M::Failure).begin(), searchMessageText(M::Failure).end(), '\n'), 1);
    EXPECT_TRUE(searchMessageText(M::None).empty());
}

} // namespace
