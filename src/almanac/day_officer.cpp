#include "almanac/day_officer.h"

#include "calendar/serial_day.h"
#include "calendar/solar_terms.h"
#include "calendar/stem_branch.h"

namespace lumo {

std::string_view Trucdate(DateValue date)
{
    const CivilDate c = date.civil();
    const int termDay = STerm(c.year, 2 * (c.month - 1));
    const int k = c.day >= termDay ? (c.month + 11) % 12 : (c.month + 10) % 12;
    // The day's branch continues backwards before 1899-12-22 (serial -8),
    // where serial + 8 turns negative: a floored remainder keeps the cycle.
    const int n = date.dayNumber() + 8;
    return officerNames[static_cast<std::size_t>(floorMod(11 - k + n, 12))];
}

std::string_view menhngay(DateValue date)
{
    const int s = dayStemIndex(date);
    const int b = dayBranchIndex(date);
    return elementNames[static_cast<std::size_t>((s / 2 + (b / 2) % 3) % 5)];
}

} // namespace lumo
