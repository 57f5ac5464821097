/*
 * Checks that hienthi gathers the texts of a day in agreement with each almanac function and
 * leaves the lunar-based texts empty before the lunar table. Also checks how almanacDate turns
 * year, month-name and day strings into a date.
 */
#include <gtest/gtest.h>

#include "almanac/activities.h"
#include "almanac/almanac_view_model.h"
#include "almanac/auspicious.h"
#include "almanac/day_officer.h"
#include "almanac/directions.h"
#include "calendar/solar_terms.h"
#include "calendar/stem_branch.h"

using namespace lumo;

namespace {

// 2007-02-18 is lunar 2/1/2007, a Hoàng đạo day of the first month; rain
// water (Vũ Thủy) falls on 19 February 2007, so it is named the day before.
TEST(AlmanacView, NineValuesOfTheDay)
{
    const DateValue date = DateValue::fromYmd(2007, 2, 18);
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
    EXPECT_EQ(*t.lunarDate, (LunarDate{2007, 1, 2, false}));

    // A second call must return the same strings.
    const AlmanacTexts again = hienthi(date);
    EXPECT_EQ(again.gt, t.gt);
    EXPECT_EQ(again.nenlam1, t.nenlam1);
    EXPECT_EQ(again.ht, t.ht);
}

TEST(AlmanacView, TigerDayOfTheFirstMonthHasNoBadHour)
{
    // Walks forward to the first day with branch index 2 and asserts that it still falls in lunar
    // month 1.
    DateValue date = DateValue::fromYmd(2007, 2, 17);
    while (dayBranchIndex(date) != 2)
        date = date.addDays(1);
    ASSERT_EQ(lunar(date).month, 1);
    const AlmanacTexts t = hienthi(date);
    EXPECT_EQ(t.tcngay, "");
    EXPECT_EQ(t.gx, "Kho6ng co1");
}

TEST(AlmanacView, BeforeTheLunarTableTheLunarValuesStayEmpty)
{
    // hienthi returns normally for these days, emptying only the lunar-based texts, while the
    // stem-branch texts still match their own functions.
    for (int day : {1, 30}) {
        const DateValue date = DateValue::fromYmd(1900, 1, day);
        const AlmanacTexts t = hienthi(date);
        EXPECT_EQ(t.tcngay, "");
        EXPECT_EQ(t.gt, "");
        EXPECT_EQ(t.gx, "");
        EXPECT_FALSE(t.lunarDate);
        EXPECT_EQ(t.mn, menhngay(date));
        EXPECT_EQ(t.ht, Huongtot(date));
        EXPECT_EQ(t.nenlam1, viec(date).advice);
    }
}

TEST(AlmanacView, DateOfTheThreeLists)
{
    // Day 31 of February 2007 (28 days) runs on to 3 March, and day 30 of 2008 (29 days) runs on
    // to 1 March. Spaces around a year are trimmed. A non-numeric, fractional, empty or five-digit
    // year, a month given in lower case or as a number, and a non-numeric day all give no date.
    const struct {
        const char* year;
        const char* month;
        const char* day;
        std::optional<DateValue> date;
    } cases[] = {
        {"2007", "Hai", "17", DateValue::fromYmd(2007, 2, 17)},
        {"2007", "Hai", "31", DateValue::fromYmd(2007, 3, 3)}, // the day runs on
        {"2008", "Hai", "30", DateValue::fromYmd(2008, 3, 1)},
        {"1900", "Mot", "1", DateValue::fromYmd(1900, 1, 1)},
        {" 2050 ", "Muoi Hai", "31", DateValue::fromYmd(2050, 12, 31)},
        {"abc", "Hai", "1", std::nullopt},
        {"2007.5", "Hai", "1", std::nullopt},
        {"", "Hai", "1", std::nullopt},
        {"2007", "hai", "1", std::nullopt},
        {"2007", "2", "1", std::nullopt},
        {"2007", "Hai", "x", std::nullopt},
        {"99999", "Hai", "1", std::nullopt},
    };
    // Streams the three inputs so a failing case names itself.
    for (const auto& c : cases)
        EXPECT_EQ(almanacDate(c.year, c.month, c.day), c.date) << c.year << "|" << c.month << "|" << c.day;
}

} // namespace
