/*
 * Maps lunar years and calendar days to stem and branch indices and their display names, and wraps
 * the leap-year and weekday helpers. Year indices come from floor modulo of the lunar year, while
 * day indices come from the serial-day helpers on the date's day number.
 */
#include "calendar/stem_branch.h"

#include "calendar/lunar.h"
#include "calendar/serial_day.h"

namespace lumo {

int yearStemIndex(int lunarYear)
{
    // Example: lunar year 1984 gives floorMod(1990, 10) = 0, stem index 0; floor modulo keeps
    // earlier and negative years inside 0..9 as well.
    return floorMod(lunarYear + 6, 10);
}

int yearBranchIndex(int lunarYear)
{
    return floorMod(lunarYear + 8, 12);
}

std::string_view cannam(DateValue date)
{
    return stemNames[static_cast<std::size_t>(yearStemIndex(lunar(date).year))];
}

std::string_view chinam(DateValue date)
{
    return branchNames[static_cast<std::size_t>(yearBranchIndex(lunar(date).year))];
}

int dayStemIndex(DateValue date)
{
    return dayStemOfSerial(date.dayNumber());
}

int dayBranchIndex(DateValue date)
{
    return dayBranchOfSerial(date.dayNumber());
}

std::string_view canngay(DateValue date)
{
    return stemNames[static_cast<std::size_t>(dayStemIndex(date))];
}

std::string_view chingay(DateValue date)
{
    return branchNames[static_cast<std::size_t>(dayBranchIndex(date))];
}

bool IsLeapYear(int year)
{
    return isLeapYear(year);
}

int WeekdayOf(int day, int month, int year, int)
{
    // The month is checked first, so normalisedSerial only sees months 1..12; adding one to
    // weekdayOfSerial's result gives the 1..7 range.
    if (month < 1 || month > 12)
        return 0;
    return weekdayOfSerial(normalisedSerial(year, month, day)) + 1;
}

} // namespace lumo
