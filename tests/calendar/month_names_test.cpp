#include <gtest/gtest.h>

#include <chrono>

#include "calendar/date_value.h"
#include "calendar/month_names.h"

using namespace lumo;

TEST(MonthNames, NamesAndInverses)
{
    EXPECT_EQ(MonthNamePlain(1), "Mot");
    EXPECT_EQ(MonthNamePlain(12), "Muoi Hai");
    EXPECT_EQ(MonthNameVni(10), "Mu7o72i");
    EXPECT_EQ(MonthNameVni(2), "Hai");
    EXPECT_EQ(MonthNamePlain(0), "");
    EXPECT_EQ(MonthNameVni(13), "");
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(MonthNumberOfName(MonthNamePlain(m)), m);
    }
    EXPECT_EQ(MonthNumberOfName("mot"), 0);
    EXPECT_EQ(MonthNumberOfName("Muoi  Hai"), 0);
}

TEST(MonthNames, DaysOfMonth)
{
    EXPECT_EQ(DaysOfMonth(2, 2000), 29);
    EXPECT_EQ(DaysOfMonth(2, 1900), 28);
    EXPECT_EQ(DaysOfMonth(2, 2100), 28);
    EXPECT_EQ(DaysOfMonth(4, 2007), 30);
    EXPECT_EQ(DaysOfMonth(12, 2007), 31);
    EXPECT_EQ(DaysOfMonth(0, 2007), 0);
    EXPECT_EQ(DaysOfMonth(13, 2007), 0);
}

TEST(MonthNames, WeekdayIndexMatchesTheCalendar)
{
    EXPECT_EQ(WeekdayIndex(1, 3, 2000), 3);
    namespace chr = std::chrono;
    for (int s = DateValue::fromYmd(1900, 1, 1).dayNumber(); s <= DateValue::fromYmd(2199, 12, 31).dayNumber(); ++s) {
        const CivilDate c = civilFromSerial(s);
        const chr::weekday wd{chr::sys_days{chr::days{s - kSerialOf1970}}};
        ASSERT_EQ(WeekdayIndex(c.day, c.month, c.year), static_cast<int>(wd.c_encoding())) << s;
    }
}
