/*
 * Checks the almanac view model. hienthi gathers a date's almanac texts into one AlmanacTexts
 * value. Each field is compared either with a fixed text or with the free function that computes
 * it alone, for a lunar-table day, a branch-2 day of the first lunar month, and dates outside the
 * lunar table. A parameterized suite drives almanacChoice, which applies a year, month or day from
 * one of three lists to the shown date. It returns either the new date or the old date with a
 * refusal naming the wrong list.
 */
#include <gtest/gtest.h>

#include "almanac/activities.h"
#include "almanac/auspicious.h"
#include "almanac/day_officer.h"
#include "almanac/directions.h"
#include "calendar/solar_terms.h"
#include "calendar/stem_branch.h"
#include "views/almanac_view_model.h"

using namespace lumo;

namespace {

// 2007-02-18 is lunar 2/1/2007, a Hoàng đạo day of the first month; rain
// water (Vũ Thủy) falls on 19 February 2007, so it is named the day before.
TEST(AlmanacView, NineValuesOfTheDay)
{
    const DateValue date = DateValue::fromYmd(2007, 2, 18);
    // Fields that have their own free function are compared with that function, so these checks
    // pin only that hienthi passes them through. The fixed texts pin the day's class, its hours
    // and the solar term name.
    const AlmanacTexts t = hienthi(date);
    EXPECT_EQ(t.mn, menhngay(date));
    EXPECT_EQ(t.tcngay, "Nga2y Hoa2ng d9a5o");
    EXPECT_EQ(t.gt, "3h-5h, 5h-7h, 9h-11h, 15h-17h, 19h-21h, 21h-23h.");
    EXPECT_EQ(t.gx, "Kho6ng co1");
    EXPECT_EQ(t.ht, Huongtot(date));
    EXPECT_EQ(t.hx, Huongxau(date));
    EXPECT_EQ(t.nenlam1, viec(date).advice);
    EXPECT_EQ(t.kylam1, viec(date).avoid);
    EXPECT_EQ(t.tk, "Vu4 Thu3y");
    ASSERT_TRUE(t.lunarDate);
    // The fields are year, month, day and the leap flag: day 2 of month 1, one day after Tết on 17
    // February.
    EXPECT_EQ(*t.lunarDate, (LunarDate{2007, 1, 2, false}));

    // A second call must give the same texts, so nothing the first call does may change what
    // hienthi returns.
    const AlmanacTexts again = hienthi(date);
    EXPECT_EQ(again.gt, t.gt);
    EXPECT_EQ(again.nenlam1, t.nenlam1);
    EXPECT_EQ(again.ht, t.ht);
}

TEST(AlmanacView, TigerDayOfTheFirstMonthHasNoBadHour)
{
    // Starting on Tết, steps forward one day at a time until the day branch index is 2. The
    // assertion then confirms that the day found still lies in lunar month 1, so the case is what
    // its name says.
    DateValue date = DateValue::fromYmd(2007, 2, 17);
    while (dayBranchIndex(date) != 2)
        date = date.addDays(1);
    ASSERT_EQ(lunar(date).month, 1);
    const AlmanacTexts t = hienthi(date);
    // Here tcngay is empty while gx still holds the same fixed text as the day above.
    EXPECT_EQ(t.tcngay, "");
    EXPECT_EQ(t.gx, "Kho6ng co1");
}

TEST(AlmanacView, OutsideTheLunarTableTheLunarValuesStayEmpty)
{
    // Two days of January 1900 before the lunar table begins, one day in 1899 and one in 2200, all
    // outside the table.
    for (const DateValue date : {DateValue::fromYmd(1900, 1, 1), DateValue::fromYmd(1900, 1, 30),
                                 DateValue::fromYmd(1899, 12, 1), DateValue::fromYmd(2200, 2, 15)}) {
        const AlmanacTexts t = hienthi(date);
        EXPECT_EQ(t.tcngay, "");
        EXPECT_EQ(t.gt, HDdaily(date)); // the day's branch alone
        // Outside the table gx is empty, unlike the fixed text it holds for table days.
        EXPECT_EQ(t.gx, "");
        EXPECT_FALSE(t.lunarDate);
        // Values that need only the solar date still come through unchanged.
        EXPECT_EQ(t.mn, menhngay(date));
        EXPECT_EQ(t.ht, Huongtot(date));
        EXPECT_EQ(t.nenlam1, viec(date).advice);
    }
}

// One row of the choice table: the date shown before the choice, the list used, the text typed or
// picked, and the expected outcome.
struct ChoiceCase {
    const char* name;
    CivilDate shown;
    AlmanacList list;
    const char* text;
    CivilDate date;      // the date then shown
    const char* refusal; // the message, empty when accepted
};

// Lets gtest name a failing row by its name instead of printing its bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << c.name;
}

class AlmanacChoices : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(AlmanacChoices, NameOneDateOrSayWhichListIsWrong)
{
    const ChoiceCase& c = GetParam();
    // almanacChoice changes one part of the shown date, taken from the list given.
    const AlmanacChoice choice = almanacChoice(c.shown, c.list, c.text);
    // On a refusal the expected date equals the shown one, so a wrong entry must leave the date as
    // it was.
    EXPECT_EQ(choice.date, c.date);
    EXPECT_EQ(choice.refusal, c.refusal);
}

// Shown dates on the 31st test clamping. Moving 31 January 2026 to Hai gives 28 February, since
// 2026 is a common year, and moving it to Tu gives 30 April.
constexpr CivilDate k31Jan2026{2026, 1, 31};
constexpr CivilDate k17Feb2007{2007, 2, 17};
// The range 1900 to 2199 matches the FirstYear and LastYear rows; 1899, 2200, empty, word,
// fractional and negative text all get this refusal.
const char* const kYearRefusal = "Năm: hãy chọn hoặc gõ một năm từ 1900 đến 2199.";
// Month names must match exactly: "hai" in lower case and the number "2" are both refused.
const char* const kMonthRefusal = "Tháng: hãy chọn một tháng trong danh sách, từ Mot đến Muoi Hai.";
// The day refusal names the month's length, so this text fits only rows shown in February 2007;
// the April row spells its own text with 30.
const char* const kDayRefusal = "Ngày: tháng 2 năm 2007 có 28 ngày, hãy chọn từ 1 đến 28.";
using L = AlmanacList;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lists, AlmanacChoices, ::testing::Values(
    ChoiceCase{"MonthKeepsTheDay", k17Feb2007, L::Month, "Ba", {2007, 3, 17}, ""},
    ChoiceCase{"MonthClampsTheDay", k31Jan2026, L::Month, "Hai", {2026, 2, 28}, ""},
    ChoiceCase{"MonthClampsToThe30th", k31Jan2026, L::Month, "Tu", {2026, 4, 30}, ""},
    ChoiceCase{"YearClampsTheLeapDay", {2024, 2, 29}, L::Year, "2026", {2026, 2, 28}, ""},
    ChoiceCase{"YearKeepsTheLeapDay", {2024, 2, 29}, L::Year, "2028", {2028, 2, 29}, ""},
    ChoiceCase{"YearWithBlanks", k17Feb2007, L::Year, " 2050 ", {2050, 2, 17}, ""},
    ChoiceCase{"FirstYear", k17Feb2007, L::Year, "1900", {1900, 2, 17}, ""},
    ChoiceCase{"LastYear", k17Feb2007, L::Year, "2199", {2199, 2, 17}, ""},
    ChoiceCase{"YearBeforeTheTable", k17Feb2007, L::Year, "1899", k17Feb2007, kYearRefusal},
    ChoiceCase{"YearAfterTheTable", k17Feb2007, L::Year, "2200", k17Feb2007, kYearRefusal},
    ChoiceCase{"EmptyYear", k17Feb2007, L::Year, "", k17Feb2007, kYearRefusal},
    ChoiceCase{"WordYear", k17Feb2007, L::Year, "abc", k17Feb2007, kYearRefusal},
    ChoiceCase{"FractionYear", k17Feb2007, L::Year, "2007.5", k17Feb2007, kYearRefusal},
    ChoiceCase{"NegativeYear", k17Feb2007, L::Year, "-2007", k17Feb2007, kYearRefusal},
    ChoiceCase{"LowerCaseMonth", k17Feb2007, L::Month, "hai", k17Feb2007, kMonthRefusal},
    ChoiceCase{"MonthNumber", k17Feb2007, L::Month, "2", k17Feb2007, kMonthRefusal},
    ChoiceCase{"EmptyMonth", k17Feb2007, L::Month, "", k17Feb2007, kMonthRefusal},
    ChoiceCase{"LastDay", k17Feb2007, L::Day, "28", {2007, 2, 28}, ""},
    ChoiceCase{"LeadingZeroDay", k17Feb2007, L::Day, "05", {2007, 2, 5}, ""},
    ChoiceCase{"LeapDayOfACommonYear", k17Feb2007, L::Day, "29", k17Feb2007, kDayRefusal},
    ChoiceCase{"LeapDayOfALeapYear", {2024, 2, 1}, L::Day, "29", {2024, 2, 29}, ""},
    ChoiceCase{"Day31OfApril", {2026, 4, 1}, L::Day, "31", {2026, 4, 1}, "Ngày: tháng 4 năm 2026 có 30 ngày, hãy chọn từ 1 đến 30."},
    ChoiceCase{"DayZero", k17Feb2007, L::Day, "0", k17Feb2007, kDayRefusal},
    ChoiceCase{"NegativeDay", k17Feb2007, L::Day, "-1", k17Feb2007, kDayRefusal},
    ChoiceCase{"EmptyDay", k17Feb2007, L::Day, "", k17Feb2007, kDayRefusal},
    ChoiceCase{"WordDay", k17Feb2007, L::Day, "x", k17Feb2007, kDayRefusal}));
// clang-format on

} // namespace
