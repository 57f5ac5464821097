#include <gtest/gtest.h>

#include "almanac/almanac_fixtures.h"
#include "almanac/auspicious.h"
#include "calendar/calendar_error.h"

using namespace lumo;

namespace {
enum Branch { Ty, Suu, Dan, Mao, Thin, Ti, Ngo, Mui, Than, Dau, Tuat, Hoi };
} // namespace

// From the traditional table of Hoàng đạo and Hắc đạo days by lunar month
// and day branch; a branch in both lists of a month is a Hắc đạo day.
TEST(Auspicious, DayLabels)
{
    struct Case {
        int month;
        int branch;
        const char* label;
    };
    const Case cases[] = {
        {3, Hoi, "Nga2y Ha81c d9a5o"},
        {4, Hoi, "Nga2y Ha81c d9a5o"}, // in both lists: the bad test wins
        {9, Hoi, "Nga2y Ha81c d9a5o"},
        {10, Hoi, "Nga2y Ha81c d9a5o"},
        {3, Mao, ""},
        {4, Mao, ""},
        {9, Mao, ""},
        {10, Mao, ""},
        {1, Dan, ""},
        {1, Ty, "Nga2y Hoa2ng d9a5o"},
        {7, Ngo, "Nga2y Ha81c d9a5o"},
        {6, Ty, "Nga2y Hoa2ng d9a5o"},
        {12, Thin, "Nga2y Ha81c d9a5o"},
        {12, Ti, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ngayhd(dayOf(c.month, c.branch)), c.label) << "month " << c.month << " branch " << c.branch;
}

// The bad hour of a day, from the traditional table by lunar month and day
// branch; "Kho6ng co1" where the table has none.
TEST(Auspicious, BadHour)
{
    EXPECT_EQ(gioxau(dayOf(1, Dan)), "Kho6ng co1");
    EXPECT_EQ(gioxau(dayOf(1, Ty)), "Ho75i 21h-23h");
    EXPECT_EQ(gioxau(dayOf(7, Ngo)), "Ti5 9h-11h");
    EXPECT_EQ(gioxau(dayOf(12, Hoi)), "Tua61t 19h-21h");
}

TEST(Auspicious, LeapMonthJudgedAsTheMonthItRepeats)
{
    // 2004 has a leap second month.
    const DateValue leapDay = dayOf(2, Suu, true);
    EXPECT_EQ(gioxau(leapDay), "Ty1 23h-1h");
    EXPECT_EQ(ngayhd(leapDay), "Nga2y Ha81c d9a5o");
}

TEST(Auspicious, GoodHours)
{
    EXPECT_EQ(HDdaily(DateValue::fromYmd(2007, 2, 17)), "23h-1h, 1h-3h, 5h-7h, 11h-13h, 15h-17h, 17h-19h.");
    struct Case {
        int branch;
        const char* text;
    };
    const Case cases[] = {
        {Suu, "3h-5h, 5h-7h, 9h-11h, 15h-17h, 19h-21h, 21h-23h."},
        {Than, "23h-1h, 1h-3h, 7h-9h, 9h-11h, 13h-15h, 19h-21h."},
        {Mao, "23h-1h, 3h-5h, 5h-7h, 11h-13h, 13h-15h, 17h-19h."},
        {Tuat, "3h-5h, 7h-9h, 9h-11h, 15h-17h, 17h-19h, 21h-23h."},
        {Hoi, "1h-3h, 7h-9h, 11h-13h, 13h-15h, 19h-21h, 21h-23h."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HDdaily(dayOf(5, c.branch)), c.text) << c.branch;
    EXPECT_EQ(HDdaily(DateValue::fromYmd(1900, 1, 1)), HDdaily(DateValue::fromYmd(1900, 1, 13)));
}

TEST(Auspicious, FailOutsideTheLunarTable)
{
    EXPECT_THROW(ngayhd(DateValue::fromYmd(1900, 1, 30)), RangeError);
    EXPECT_THROW(gioxau(DateValue::fromYmd(2200, 2, 15)), RangeError);
    EXPECT_NO_THROW(HDdaily(DateValue::fromYmd(1900, 1, 1)));
}
