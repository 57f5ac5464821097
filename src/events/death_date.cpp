/*
 * Reads a typed solar death date and turns it into the lunar date its giỗ keeps, with texts for
 * the editor's preview and for confirming the conversion. typedSolarDay trims the text, splits it
 * at the first of '/', '.', '-' that it holds, and checks the day against the calendar.
 * gioDateOfDeath looks that day up in the lunar table. deathDatePreview chains the two steps and
 * says which one failed.
 */
#include "events/death_date.h"

#include <algorithm>
#include <vector>

#include "calendar/lunar.h"
#include "calendar/serial_day.h"
#include "events/event_texts.h"

namespace lumo {
namespace {

// The numbers of a text split at one separator; none when a part is empty
// or not 1..4 decimal digits.
std::optional<std::vector<int>> numbersOf(std::string_view text, char separator)
{
    std::vector<int> numbers;
    for (std::size_t start = 0;;) {
        // find gives npos when no separator is left; min turns that into the end of the text,
        // which ends the loop after the last part.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        const std::string_view part = text.substr(start, end - start);
        // Four digits at most also keeps n far inside int. Example: "14/4/2025" gives 14, 4, 2025,
        // while "14//2025" has an empty part and gives nothing.
        if (part.empty() || part.size() > 4 || !std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        int n = 0;
        for (const char c : part)
            n = n * 10 + (c - '0');
        numbers.push_back(n);
        if (end == text.size())
            return numbers;
        start = end + 1;
    }
}

std::string_view trimmedView(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::optional<YearlyDate> gioDateOfDeath(DateValue day)
{
    const std::optional<LunarDate> l = lunarInTable(day);
    if (!l)
        return std::nullopt;
    return YearlyDate{CalendarKind::Lunar, l->day, l->month, l->leap, l->year};
}

std::optional<DateValue> typedSolarDay(std::string_view text)
{
    text = trimmedView(text);
    std::optional<std::vector<int>> parts;
    bool yearFirst = false;
    // Only the first separator in this order that the text holds is used. Example: "14/4-2025"
    // splits at '/' into "14" and "4-2025", which is not all digits, so no day.
    for (const char separator : {'/', '.', '-'}) {
        if (text.find(separator) == std::string_view::npos)
            continue;
        parts = numbersOf(text, separator);
        // Year first only with '-' and the first dash at index 4, as in "2025-04-14"; "14-4-2025"
        // is read day first.
        yearFirst = separator == '-' && text.find('-') == 4;
        break;
    }
    if (!parts || parts->size() != 3)
        return std::nullopt;
    const int year = (*parts)[yearFirst ? 0 : 2];
    const int month = (*parts)[1];
    const int day = (*parts)[yearFirst ? 2 : 0];
    // The year bound refuses a year still being typed: "14/4/202" reads year 202 and gives no day.
    if (year < 1000 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return std::nullopt;
    return DateValue::fromYmd(year, month, day);
}

std::string gioDateText(const YearlyDate& gio)
{
    // An unknown year is passed on as 0.
    return "tức " + lunarDayShortText({gio.year.value_or(0), gio.month, gio.day, gio.leap}) + " âm lịch";
}

std::string deathConversionText(DateValue day, const YearlyDate& gio)
{
    const CivilDate c = day.civil();
    return "Mất ngày " + std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + std::to_string(c.year) +
           " dương lịch, " + gioDateText(gio);
}

std::string deathDatePreview(std::string_view typed)
{
    if (trimmedView(typed).empty())
        return {};
    const std::optional<DateValue> day = typedSolarDay(typed);
    if (!day)
        return "chưa phải một ngày (gõ ngày/tháng/năm, như 14/4/2025)";
    const std::optional<YearlyDate> gio = gioDateOfDeath(*day);
    if (!gio)
        return "ngoài bảng âm lịch (31/1/1900 đến 14/2/2200)";
    return gioDateText(*gio);
}

} // namespace lumo
