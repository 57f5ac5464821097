#include "calendar/lunar.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>

#include "calendar/calendar_error.h"
#include "calendar/lunar_table.h"

namespace lumo {
namespace {

using namespace std::chrono_literals;

constexpr int serialOf(std::chrono::year_month_day ymd)
{
    return static_cast<int>(std::chrono::sys_days{ymd}.time_since_epoch().count()) + kSerialOf1970;
}

// 1900-01-31 is lunar 1/1/1900; every conversion counts days from it.
constexpr int kFirstDaySerial = serialOf(1900y / 1 / 31);
constexpr int kLastDaySerial = serialOf(2200y / 2 / 14);

struct MonthStart {
    std::int32_t offset; // days from 1900-01-31 to the month's first day
    std::int16_t year;
    std::int8_t month;
    bool leap;
};

constexpr int kLeapYearCount = [] {
    int n = 0;
    for (const std::uint32_t word : lunarInfo)
        n += leapMonthOf(word) != 0;
    return n;
}();
constexpr int kMonthCount = 12 * static_cast<int>(lunarInfo.size()) + kLeapYearCount;

// Every lunar month of the table in calendar order (1..L, leap L, L+1..12),
// plus a sentinel holding the day after the table's end.
constexpr auto kMonths = [] {
    std::array<MonthStart, kMonthCount + 1> months{};
    int offset = 0;
    std::size_t i = 0;
    for (int year = kFirstLunarYear; year <= kLastLunarYear; ++year) {
        const std::uint32_t word = lunarInfo[static_cast<std::size_t>(year - kFirstLunarYear)];
        const int leapMonth = leapMonthOf(word);
        for (int m = 1; m <= 12; ++m) {
            months[i++] = {offset, static_cast<std::int16_t>(year), static_cast<std::int8_t>(m), false};
            offset += regularMonthLength(word, m);
            if (m == leapMonth) {
                months[i++] = {offset, static_cast<std::int16_t>(year), static_cast<std::int8_t>(m), true};
                offset += leapMonthLength(word);
            }
        }
    }
    months[i] = {offset, kLastLunarYear + 1, 1, false};
    return months;
}();
constexpr int kTotalDays = kMonths[kMonthCount].offset;
static_assert(kFirstDaySerial + kTotalDays - 1 == kLastDaySerial,
              "the month lengths must end lunar 2199 on 2200-02-14");

// Index of each year's first month in kMonths.
constexpr auto kYearFirstMonth = [] {
    std::array<std::int16_t, lunarInfo.size() + 1> first{};
    std::size_t year = 0;
    for (std::size_t i = 0; i < kMonths.size(); ++i)
        if (kMonths[i].month == 1 && !kMonths[i].leap)
            first[year++] = static_cast<std::int16_t>(i);
    return first;
}();

[[noreturn]] void throwOutsideTable(DateValue date)
{
    throw RangeError("date " + date.isoDate() + " is outside the lunar calendar range 1900-01-31..2200-02-14");
}

// Index into kMonths of the month holding `offset`, which must be in [0, kTotalDays).
std::size_t monthIndexOf(int offset)
{
    // A lunation is 29.53 days on average: 65536 / 29.53 ~ 2219.
    std::size_t i = static_cast<std::size_t>((static_cast<std::int64_t>(offset) * 2219) >> 16);
    if (i >= static_cast<std::size_t>(kMonthCount))
        i = kMonthCount - 1;
    while (kMonths[i].offset > offset)
        --i;
    while (kMonths[i + 1].offset <= offset)
        ++i;
    return i;
}

} // namespace

std::string_view leapMark(const LunarDate& date)
{
    return date.leap ? "(Nh)" : "";
}

std::optional<LunarDate> lunarInTable(DateValue date)
{
    const int offset = date.dayNumber() - kFirstDaySerial;
    if (offset < 0 || offset >= kTotalDays)
        return std::nullopt;
    const MonthStart& m = kMonths[monthIndexOf(offset)];
    return LunarDate{m.year, m.month, offset - m.offset + 1, m.leap};
}

LunarDate lunar(DateValue date)
{
    const std::optional<LunarDate> l = lunarInTable(date);
    if (!l)
        throwOutsideTable(date);
    return *l;
}

std::string TransLu(DateValue date)
{
    const LunarDate l = lunar(date);
    std::string text = std::to_string(l.day);
    text += '/';
    text += std::to_string(l.month);
    text += leapMark(l);
    text += '/';
    text += std::to_string(l.year);
    return text;
}

// Same outcome as walking forward one solar day at a time from the date built
// from the three numbers and comparing lunar dates, without the walk: the
// first candidate at or after the start wins, the regular month before its
// leap month, and a walk that finds nothing stops as not found at the next
// lunar year, or fails at the end of the table first. A start before the
// table walks from the table's first day, so lunar month 1 of 1900 is found.
DateValue firstSolarOfLunar(int day, int month, int year, LunarMatch match)
{
    const std::string asked = std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year);
    if (year < kFirstLunarYear || year > kLastLunarYear)
        throw RangeError("the lunar year of " + asked + " is outside the lunar calendar 1900..2199");
    // The start may lie far outside the date type (1/-999999999/1900): only
    // where it falls against the table matters.
    const std::int64_t startSerial = normalisedSerial(year, month, day);
    if (startSerial > kLastDaySerial)
        throw RangeError("the search for lunar " + asked + " starts after the end of the lunar calendar (2200-02-14)");
    const int walkFrom = static_cast<int>(std::max<std::int64_t>(startSerial - kFirstDaySerial, 0));

    if (match == LunarMatch::Numbers && month >= 1 && month <= 12 && day >= 1 && day <= 30) {
        const std::size_t first =
            static_cast<std::size_t>(kYearFirstMonth[static_cast<std::size_t>(year - kFirstLunarYear)]);
        for (std::size_t i = first; kMonths[i].year == year; ++i) {
            if (kMonths[i].month != month)
                continue;
            const int length = kMonths[i + 1].offset - kMonths[i].offset;
            const int offset = kMonths[i].offset + day - 1;
            if (day <= length && offset >= walkFrom)
                return DateValue(static_cast<double>(kFirstDaySerial + offset));
        }
    }
    if (kMonths[monthIndexOf(walkFrom)].year <= year && year >= kLastLunarYear)
        throw RangeError("the search for lunar " + asked + " ran past the end of the lunar calendar (2200-02-14)");
    throw NotFoundError("no solar day carries the lunar date " + asked);
}

DateValue solarDateOf(const LunarDate& date)
{
    if (date.year < kFirstLunarYear || date.year > kLastLunarYear)
        throw RangeError("the lunar year " + std::to_string(date.year) + " is outside 1900..2199");
    const std::size_t first =
        static_cast<std::size_t>(kYearFirstMonth[static_cast<std::size_t>(date.year - kFirstLunarYear)]);
    for (std::size_t i = first; kMonths[i].year == date.year; ++i) {
        if (kMonths[i].month != date.month || kMonths[i].leap != date.leap)
            continue;
        const int length = kMonths[i + 1].offset - kMonths[i].offset;
        if (date.day >= 1 && date.day <= length)
            return DateValue(static_cast<double>(kFirstDaySerial + kMonths[i].offset + date.day - 1));
        break;
    }
    throw NotFoundError("no solar day carries the lunar date " + std::to_string(date.day) + "/" +
                        std::to_string(date.month) + std::string(leapMark(date)) + "/" + std::to_string(date.year));
}

} // namespace lumo
