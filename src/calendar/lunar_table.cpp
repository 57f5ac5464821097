/*
 * Answers per-year questions about the lunar table (leap month, its length, regular month lengths
 * and the year's total), each read from the year's packed lunarInfo word through wordOf, which
 * throws RangeError outside 1900..2199.
 */
#include "calendar/lunar_table.h"

#include <string>

#include "calendar/calendar_error.h"

namespace lumo {
namespace {

std::uint32_t wordOf(int year)
{
    if (year < kFirstLunarYear || year > kLastLunarYear)
        throw RangeError("lunar year " + std::to_string(year) + " is outside 1900..2199");
    return lunarInfo[static_cast<std::size_t>(year - kFirstLunarYear)];
}

} // namespace

int LeapMonth(int year)
{
    // Years before the table give 0 instead of throwing, unlike the other queries; later years
    // still throw through wordOf.
    if (year < kFirstLunarYear)
        return 0;
    return leapMonthOf(wordOf(year));
}

int LeapDay(int year)
{
    const std::uint32_t word = wordOf(year);
    return leapMonthOf(word) == 0 ? 0 : leapMonthLength(word);
}

int MonthDays(int year, int month)
{
    const std::uint32_t word = wordOf(year);
    if (month < 1 || month > 12)
        throw RangeError("lunar month " + std::to_string(month) + " is outside 1..12");
    return regularMonthLength(word, month);
}

int YearDays(int year)
{
    const std::uint32_t word = wordOf(year);
    int days = 0;
    for (int month = 1; month <= 12; ++month)
        days += regularMonthLength(word, month);
    return days + LeapDay(year);
}

} // namespace lumo
