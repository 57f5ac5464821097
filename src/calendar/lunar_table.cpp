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
    if (year < kFirstLunarYear)
        return 0;
    return static_cast<int>(wordOf(year) & 0xF);
}

int LeapDay(int year)
{
    const std::uint32_t word = wordOf(year);
    if ((word & 0xF) == 0)
        return 0;
    return (word & 0x10000) ? 30 : 29;
}

int MonthDays(int year, int month)
{
    const std::uint32_t word = wordOf(year);
    if (month < 1 || month > 12)
        throw RangeError("lunar month " + std::to_string(month) + " is outside 1..12");
    return (word & monthMask[static_cast<std::size_t>(month - 1)]) ? 30 : 29;
}

int YearDays(int year)
{
    const std::uint32_t word = wordOf(year);
    int days = 348;
    for (const std::uint32_t mask : monthMask)
        days += (word & mask) ? 1 : 0;
    return days + LeapDay(year);
}

} // namespace lumo
