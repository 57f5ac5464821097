#include "events/event_texts.h"

#include <array>

#include "calendar/stem_branch.h"
#include "shell/vietnamese_text.h"

namespace lumo {
namespace {

std::string dayMonth(int day, int month)
{
    return std::to_string(day) + "/" + std::to_string(month);
}

std::string calendarName(CalendarKind calendar)
{
    return calendar == CalendarKind::Lunar ? " âm lịch" : " dương lịch";
}

} // namespace

std::string yearlyDateText(const YearlyDate& date)
{
    std::string text = dayMonth(date.day, date.month);
    if (date.leap)
        text += " nhuận";
    text += calendarName(date.calendar);
    if (date.year)
        text += ", năm " + std::to_string(*date.year);
    return text;
}

std::string holidayDateText(const Holiday& holiday)
{
    if (holiday.month == 0)
        return "ngày " + std::to_string(holiday.day) + " mọi tháng âm lịch, cả tháng nhuận";
    if (holiday.day == 0)
        return "ngày cuối tháng " + std::to_string(holiday.month) + calendarName(holiday.calendar);
    std::string text = dayMonth(holiday.day, holiday.month) + calendarName(holiday.calendar);
    if (holiday.days > 1)
        text += ", " + std::to_string(holiday.days) + " ngày";
    return text;
}

std::string solarDayText(DateValue day)
{
    static constexpr std::array<const char*, 7> kWeekdays = {"Chủ Nhật", "Thứ Hai", "Thứ Ba", "Thứ Tư",
                                                             "Thứ Năm",  "Thứ Sáu", "Thứ Bảy"};
    // Serial 0, 30 December 1899, was a Saturday.
    const int weekday = (day.dayNumber() % 7 + 13) % 7; // [0, 6], 0 = Sunday
    const CivilDate civil = day.civil();
    return std::string(kWeekdays[static_cast<std::size_t>(weekday)]) + " " + dayMonth(civil.day, civil.month) + "/" +
           std::to_string(civil.year);
}

std::string lunarDayShortText(const LunarDate& date)
{
    std::string text = dayMonth(date.day, date.month);
    if (date.leap)
        text += " nhuận";
    text += " " + VniToUtf8(stemNames[static_cast<std::size_t>(yearStemIndex(date.year))]) + " " +
            VniToUtf8(branchNames[static_cast<std::size_t>(yearBranchIndex(date.year))]);
    return text;
}

std::string daysLeftText(int days)
{
    if (days == 0)
        return "hôm nay";
    if (days == 1)
        return "ngày mai";
    return "còn " + std::to_string(days) + " ngày";
}

} // namespace lumo
