#include "calendar/stem_branch.h"

#include "calendar/lunar.h"

namespace lumo {

int yearStemIndex(int lunarYear)
{
    return (lunarYear + 6) % 10;
}

int yearBranchIndex(int lunarYear)
{
    return (lunarYear + 8) % 12;
}

std::string_view cannam(DateValue date)
{
    return stemNames[static_cast<std::size_t>(yearStemIndex(lunar(date).year))];
}

std::string_view chinam(DateValue date)
{
    return branchNames[static_cast<std::size_t>(yearBranchIndex(lunar(date).year))];
}

long julianDayNumber(int year, int month, int day)
{
    const long a = (14 - month) / 12;
    const long y = year + 4800 - a;
    const long m = month + 12 * a - 3;
    const long jd = day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
    if (jd < 2299161)
        return day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
    return jd;
}

namespace {
long jdnOf(DateValue date)
{
    const CivilDate c = date.civil();
    return julianDayNumber(c.year, c.month, c.day);
}
} // namespace

int dayStemIndex(DateValue date)
{
    return static_cast<int>((jdnOf(date) + 9) % 10);
}

int dayBranchIndex(DateValue date)
{
    return static_cast<int>((jdnOf(date) + 1) % 12);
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
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

// Doomsday rule; % and / truncate toward zero on purpose, as the rule is
// written for years within their own century.
int WeekdayOf(int day, int month, int year, int century)
{
    int anchor = 0;
    switch (century) {
    case 16:
    case 20:
    case 24: anchor = 4; break;
    case 17:
    case 21:
    case 25: anchor = 3; break;
    case 18:
    case 22:
    case 26: anchor = 1; break;
    case 19:
    case 23: anchor = 6; break;
    default: anchor = 0; break;
    }
    const int yy = year - (century - 1) * 100;
    const int t = ((yy / 12) + (yy % 12) + ((yy % 12) / 4)) % 7;
    const int doomsday = (anchor + t) % 7;
    const bool leap = IsLeapYear(year);
    static constexpr int kKeys[12] = {3, 28, 7, 4, 9, 6, 11, 8, 5, 10, 7, 12};
    if (month < 1 || month > 12)
        return 0;
    int key = kKeys[month - 1];
    if (leap && month <= 2)
        ++key;
    return WeekdayShift(day - key, doomsday);
}

int WeekdayShift(int offset, int anchor)
{
    int a = offset % 7;
    if (a < 0)
        a += 7;
    const int r = (a + anchor) % 7;
    return r == 0 ? 7 : r;
}

} // namespace lumo
