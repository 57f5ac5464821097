/*
 * Builds the short Vietnamese phrases shown for yearly dates, holidays, weekdays, countdowns and
 * date problems. Each function works alone and returns a UTF-8 string. Names taken from the
 * calendar tables (solar terms, stems, branches) pass through vniToUtf8 first. dateProblemText
 * chooses its wording by reader, so the command line, an editor and the events file each see their
 * own option, field or key named.
 */
#include "events/event_texts.h"

#include <array>

#include "calendar/lunar_table.h"
#include "calendar/solar_terms.h"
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
    // The leading space lets callers append the name straight after the day and month.
    return calendar == CalendarKind::Lunar ? " âm lịch" : " dương lịch";
}

std::string calendarName(HolidayCalendar calendar)
{
    // Any value other than Lunar reads as dương lịch; holidayDateText returns for SolarTerm before
    // calling this.
    return calendarName(calendar == HolidayCalendar::Lunar ? CalendarKind::Lunar : CalendarKind::Solar);
}

} // namespace

std::string yearlyDateText(const YearlyDate& date)
{
    // Order is day/month, leap, calendar, year: {1, 2, leap, lunar, 2004} gives "1/2 nhuận âm
    // lịch, năm 2004".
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
    // For a solar term, day indexes termNames and month is the solar month the term opens.
    if (holiday.calendar == HolidayCalendar::SolarTerm)
        return "ngày tiết " + vniToUtf8(termNames[static_cast<std::size_t>(holiday.day)]) + ", đầu tháng " +
               std::to_string(holiday.month) + " dương lịch";
    // Month 0 stands for every lunar month and day 0 for the month's last day; each gets its own
    // wording.
    if (holiday.month == 0)
        return "ngày " + std::to_string(holiday.day) + " mọi tháng âm lịch, cả tháng nhuận";
    if (holiday.day == 0)
        return "ngày cuối tháng " + std::to_string(holiday.month) + calendarName(holiday.calendar);
    std::string text = dayMonth(holiday.day, holiday.month) + calendarName(holiday.calendar);
    // A span of several days adds its length, as in "1/1 âm lịch, 3 ngày".
    if (holiday.days > 1)
        text += ", " + std::to_string(holiday.days) + " ngày";
    return text;
}

std::string solarDayText(DateValue day)
{
    // Sunday first, matching 0 = Sunday in the weekday computed below. Serial 0 gives (0 + 13) % 7
    // = 6, Saturday. Serial -1 gives (-1 + 13) % 7 = 5, Friday, because adding 13 lifts a negative
    // remainder back into range.
    static constexpr std::array<const char*, 7> kWeekdays = {"Chủ Nhật", "Thứ Hai", "Thứ Ba", "Thứ Tư",
                                                             "Thứ Năm",  "Thứ Sáu", "Thứ Bảy"};
    // Serial 0, 30 December 1899, was a Saturday.
    const int weekday = (day.dayNumber() % 7 + 13) % 7; // [0, 6], 0 = Sunday
    const CivilDate civil = day.civil();
    // The full year follows day and month: "Thứ Hai 14/4/2025".
    return std::string(kWeekdays[static_cast<std::size_t>(weekday)]) + " " + dayMonth(civil.day, civil.month) + "/" +
           std::to_string(civil.year);
}

std::string lunarDayShortText(const LunarDate& date)
{
    std::string text = dayMonth(date.day, date.month);
    if (date.leap)
        text += " nhuận";
    // Stem and branch both come from the lunar year alone, not from its month or day.
    text += " " + vniToUtf8(stemNames[static_cast<std::size_t>(yearStemIndex(date.year))]) + " " +
            vniToUtf8(branchNames[static_cast<std::size_t>(yearBranchIndex(date.year))]);
    return text;
}

std::string daysLeftText(int days)
{
    // Only 0 and 1 have their own words; every other count reads "còn N ngày".
    if (days == 0)
        return "hôm nay";
    if (days == 1)
        return "ngày mai";
    return "còn " + std::to_string(days) + " ngày";
}

std::string dateProblemText(DateProblem problem, const YearlyDate& date, DateWording wording)
{
    // Editor texts drop words the field label already says; File and CommandLine differ only where
    // they name a key or an option.
    const bool editor = wording == DateWording::Editor;
    const bool file = wording == DateWording::File;
    const bool lunarDate = date.calendar == CalendarKind::Lunar;
    const std::string day = std::to_string(date.day);
    const std::string month = std::to_string(date.month);
    // Only OutsideTable, NoSuchDay and NoSuchLeapMonth use the year, and two of them read
    // *date.year directly, so those problems expect a date with a year.
    const std::string year = date.year ? std::to_string(*date.year) : std::string();
    switch (problem) {
    case DateProblem::None: return {};
    case DateProblem::DayOutOfRange:
        // A solar day out of range names its month, as in "tháng 4 dương lịch không có ngày 31";
        // lunar days are bounded by 30 for every month.
        if (!lunarDate)
            return "tháng " + month + " dương lịch không có ngày " + day;
        return editor ? "ngày âm lịch chỉ từ 1 đến 30, không có ngày " + day
                      : "ngày âm lịch phải từ 1 đến 30, không phải " + day;
    case DateProblem::MonthOutOfRange:
        // The editor's Month label already names the field, so "tháng " is left off there.
        return (editor ? "" : "tháng ") + std::string("phải từ 1 đến 12, không phải ") + month;
    case DateProblem::LeapSolar:
        return editor ? "chỉ lịch âm mới có tháng nhuận; hãy chọn Âm lịch hoặc bỏ chọn Tháng nhuận"
                      : (file ? "leap chỉ dùng với lunar" : "--leap chỉ dùng với --lunar");
    case DateProblem::OutsideTable:
        // The editor separates a year outside kFirstEventYear..kLastEventYear from an in-range
        // date before the table's first day; the other wordings separate by calendar instead.
        if (editor)
            return (*date.year < kFirstEventYear || *date.year > kLastEventYear
                        ? "năm " + year + " nằm ngoài bảng âm lịch (1900 đến 2199)"
                        : "ngày " + day + "/" + month + "/" + year + " ở trước ngày đầu của bảng âm lịch (31/1/1900)") +
                   "; để trống ô Năm nếu chỉ cần nhớ ngày hằng năm";
        return (lunarDate
                    ? "năm âm lịch " + year + " nằm ngoài bảng âm lịch (1900 đến 2199)"
                    : "ngày " + day + "/" + month + "/" + year + " nằm ngoài bảng âm lịch (31/1/1900 đến năm 2199)") +
               (file ? "; bỏ dòng year để nhớ ngày ấy hằng năm" : "; bỏ --year để nhớ ngày ấy hằng năm");
    case DateProblem::NoSuchDay:
        if (!lunarDate)
            return "năm " + year + " không có ngày " + day + "/" + month;
        // A lunar month that ends on day 29; the editor adds that day 30 does not exist.
        return "tháng " + month + (date.leap ? " nhuận" : "") + " năm " + year + " âm lịch chỉ có 29 ngày" +
               (editor ? ", không có ngày 30" : "");
    case DateProblem::NoSuchLeapMonth: {
        // A zero from LeapMonth reads as a year with no leap month; otherwise the text names the
        // month that year does repeat.
        const int leapMonth = LeapMonth(*date.year);
        return "năm " + year + " âm lịch không có tháng " + month + " nhuận" +
               (leapMonth ? " (năm ấy nhuận tháng " + std::to_string(leapMonth) + ")"
                          : " (năm ấy không có tháng nhuận)");
    }
    }
    // Reached only by a value outside the listed enumerators.
    return {};
}

} // namespace lumo
