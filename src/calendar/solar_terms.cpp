#include "calendar/solar_terms.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "calendar/calendar_error.h"

namespace lumo {
namespace {

// Mean-motion solar terms: each term keeps a fixed offset (termMinutes) from
// the year's first term, and the years advance by the mean tropical year.
// Accurate to within a day over 1900..2199, which is all a day name needs.
//
// The offsets are the moments in one year near 1900 at which the apparent
// sun reaches each term's longitude (285 degrees for minor cold, then every
// 15 degrees), in minutes after minor cold: unequal because the earth moves
// fastest near perihelion in early January (14.7 days from minor cold to
// major cold, 15.7 in July). The tropical year is S. Newcomb's for 1900
// (Tables of the Sun, 1895): 365.24219879 days. Other years add whole mean
// years to these moments, so the error grows away from 1900 as the
// perihelion drifts and the tropical year shortens.

// Minor cold (term 0) of 1900: 1900-01-06 13:03:56 local time, as a serial
// day: 7 + (13 * 3600 + 3 * 60 + 56) / 86400.
constexpr double kFirstTermMoment = 7.544398148148148;
static_assert(kFirstTermMoment - 7 - (13 * 3600 + 3 * 60 + 56) / 86400.0 < 1e-12);
// Newcomb's mean tropical year of 1900 in minutes (365.24219878 days).
constexpr double kMeanYearMinutes = 525948.766245;
constexpr std::int64_t kDaysOf400Years = 400 * 365 + 97;

} // namespace

int STerm(int year, int n)
{
    if (n < 0 || n > 23)
        throw RangeError("solar term " + std::to_string(n) + " is outside 0..23");
    const double minutes =
        std::nearbyint(termMinutes[static_cast<std::size_t>(n)] + (year - 1900.0) * kMeanYearMinutes);
    // Every moment ends on :56 seconds, so the floor never meets a rounding edge.
    const double moment = kFirstTermMoment + minutes / 1440.0;
    // Any int year keeps the day within +-10^12; the Gregorian calendar
    // repeats every 400 years (146097 days), so the day of the month is that
    // of the same day in the 400 years from the serial epoch.
    const std::int64_t day = static_cast<std::int64_t>(std::floor(moment));
    return civilFromSerial(static_cast<int>((day % kDaysOf400Years + kDaysOf400Years) % kDaysOf400Years)).day;
}

std::string_view TIETKHI(DateValue date)
{
    // A term is named on the day before its STerm day, so E is tomorrow. The
    // month comes from the day after E; the two differ only when E is a
    // month's last day, where no term falls in 1900..2199 (even terms fall on
    // days 3..10, odd ones on 18..25), so there either gives the same name.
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
