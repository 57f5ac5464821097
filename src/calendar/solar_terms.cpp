#include "calendar/solar_terms.h"

#include <cmath>
#include <string>

#include "calendar/calendar_error.h"

namespace lumo {
namespace {

// 1900-01-06 13:03:56 local time, as a serial day.
constexpr double kFirstTermMoment = 7.544398148148148;
constexpr double kMeanYearMinutes = 525948.766245;

} // namespace

int STerm(int year, int n)
{
    if (n < 0 || n > 23)
        throw RangeError("solar term " + std::to_string(n) + " is outside 0..23");
    const double minutes = std::nearbyint(termMinutes[static_cast<std::size_t>(n)] + (year - 1900) * kMeanYearMinutes);
    // Every moment ends on :56 seconds, so the floor never meets a rounding edge.
    const double moment = kFirstTermMoment + minutes / 1440.0;
    return civilFromSerial(static_cast<int>(std::floor(moment))).day;
}

std::string_view TIETKHI(DateValue date)
{
    const CivilDate e = civilFromSerial(date.dayNumber() + 1);
    const int month = civilFromSerial(date.dayNumber() + 2).month;
    const int k1 = 2 * (month - 1);
    std::string_view result;
    if (e.day == STerm(e.year, k1))
        result = termNames[static_cast<std::size_t>(k1)];
    if (e.day == STerm(e.year, k1 + 1))
        result = termNames[static_cast<std::size_t>(k1 + 1)];
    return result;
}

} // namespace lumo
