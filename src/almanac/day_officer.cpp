#include "almanac/day_officer.h"

#include "calendar/solar_terms.h"
#include "calendar/stem_branch.h"

namespace lumo {

std::string_view Trucdate(DateValue date)
{
    const CivilDate c = date.civil();
    const int termDay = STerm(c.year, 2 * (c.month - 1));
    const int k = c.day >= termDay ? (c.month + 11) % 12 : (c.month + 10) % 12;
    const long n = date.dayNumber() + 8L;
    return officerNames[static_cast<std::size_t>(((11 - k) + n) % 12)];
}

std::string_view menhngay(DateValue date)
{
    const int s = dayStemIndex(date);
    const int b = dayBranchIndex(date);
    return elementNames[static_cast<std::size_t>((s / 2 + (b / 2) % 3) % 5)];
}

} // namespace lumo
