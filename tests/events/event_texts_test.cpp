#include "events/event_texts.h"

#include <gtest/gtest.h>

using namespace lumo;

TEST(EventTexts, YearlyDates)
{
    EXPECT_EQ(yearlyDateText({CalendarKind::Lunar, 10, 3, false, {}}), "10/3 âm lịch");
    EXPECT_EQ(yearlyDateText({CalendarKind::Lunar, 1, 2, true, 2004}), "1/2 nhuận âm lịch, năm 2004");
    EXPECT_EQ(yearlyDateText({CalendarKind::Solar, 29, 2, false, {}}), "29/2 dương lịch");
}

TEST(EventTexts, HolidayDates)
{
    EXPECT_EQ(holidayDateText(*holidayOfKey("tet-nguyen-dan")), "1/1 âm lịch, 3 ngày");
    EXPECT_EQ(holidayDateText(*holidayOfKey("giao-thua")), "ngày cuối tháng 12 âm lịch");
    EXPECT_EQ(holidayDateText(*holidayOfKey("quoc-khanh")), "2/9 dương lịch");
    EXPECT_EQ(holidayDateText(*holidayOfKey("ram")), "ngày 15 mọi tháng âm lịch, cả tháng nhuận");
}

// Every weekday once, across a month and a year boundary, and the first
// day of the table.
TEST(EventTexts, SolarDaysWithTheirWeekday)
{
    const struct {
        int y, m, d;
        const char* text;
    } cases[] = {
        {2026, 12, 13, "Chủ Nhật 13/12/2026"}, {2025, 4, 14, "Thứ Hai 14/4/2025"}, {2024, 12, 31, "Thứ Ba 31/12/2024"},
        {2025, 1, 1, "Thứ Tư 1/1/2025"},       {2024, 2, 29, "Thứ Năm 29/2/2024"}, {1945, 9, 2, "Chủ Nhật 2/9/1945"},
        {2007, 2, 17, "Thứ Bảy 17/2/2007"},    {1900, 1, 31, "Thứ Tư 31/1/1900"},  {2025, 5, 30, "Thứ Sáu 30/5/2025"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(solarDayText(DateValue::fromYmd(c.y, c.m, c.d)), c.text);
}

TEST(EventTexts, LunarDaysWithTheYearsName)
{
    EXPECT_EQ(lunarDayShortText({2025, 3, 10, false}), "10/3 Ất Tị");
    EXPECT_EQ(lunarDayShortText({2004, 2, 1, true}), "1/2 nhuận Giáp Thân");
    EXPECT_EQ(lunarDayShortText({2007, 1, 1, false}), "1/1 Đinh Hợi");
}

TEST(EventTexts, DaysLeft)
{
    EXPECT_EQ(daysLeftText(0), "hôm nay");
    EXPECT_EQ(daysLeftText(1), "ngày mai");
    EXPECT_EQ(daysLeftText(2), "còn 2 ngày");
    EXPECT_EQ(daysLeftText(365), "còn 365 ngày");
}
