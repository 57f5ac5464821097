/*
 * Converts between proleptic Gregorian dates and the serial days DateValue stores, then builds,
 * reads, shifts, formats and parses those values. The integer routines daysFromCivil and
 * civilFromDays carry every conversion, and the static_asserts pin them to the header's range
 * constants at compile time. Every value is made through the constructor's range check, so
 * fromYmd, the add methods and parseIsoDate throw RangeError rather than leave 0100..9999. Month
 * and year steps share shiftMonths.
 */
#include "calendar/date_value.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "calendar/calendar_error.h"
#include "calendar/serial_day.h"

namespace lumo {
namespace {

constexpr int kMinYear = 100;
constexpr int kMaxYear = 9999;
constexpr const char* kOutsideRange = "date outside 0100-01-01..9999-12-31";

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil), month in [1, 12]; a day past the month's end counts on.
// No overflow for years within +-10^12.
constexpr std::int64_t daysFromCivil(std::int64_t y, int m, std::int64_t d)
{
    // Counts years from March so that February, with its leap day, ends the year; the true
    // comparison subtracts one, so January 2000 falls in year 1999.
    y -= m <= 2;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;                                   // [0, 399]
    // January maps to 10, giving (153 * 10 + 2) / 5 = 306, so 1 January is day 306 of the
    // March-based year and 1 March is day 0.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1; // [0, 365] for a real day
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;           // [0, 146096]
    return era * 146097 + doe - 719468;
}

// Inverse of daysFromCivil (civil_from_days).
constexpr CivilDate civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;                                      // [0, 146096]
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // [0, 399]
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);               // [0, 365]
    const std::int64_t mp = (5 * doy + 2) / 153;                                    // [0, 11]
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);                 // [1, 31]
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);                  // [1, 12]
    return {static_cast<int>(yoe + era * 400 + (month <= 2)), month, day};
}

// A change to either routine or to the range constants fails the build; the last check proves the
// most negative int serial converts without overflow.
static_assert(daysFromCivil(1970, 1, 1) == 0 && daysFromCivil(1899, 12, 30) == -kSerialOf1970);
static_assert(daysFromCivil(100, 1, 1) + kSerialOf1970 == kFirstSerial);
static_assert(daysFromCivil(9999, 12, 31) + kSerialOf1970 == kLastSerial);
static_assert(civilFromDays(kFirstSerial - kSerialOf1970) == CivilDate{100, 1, 1});
static_assert(civilFromDays(-719468) == CivilDate{0, 3, 1});
static_assert(civilFromDays(std::int64_t{INT32_MIN} - kSerialOf1970).year < -5'000'000);

// Moves year/month and clamps the day to the target month's end.
DateValue shiftMonths(DateValue value, long long months)
{
    const CivilDate c = value.civil();
    // Months counted from year 0 make the shift one addition: 2008-02-29 plus 12 gives 24109, year
    // 2009, month 2, day min(29, 28) = 28.
    const long long total = static_cast<long long>(c.year) * 12 + (c.month - 1) + months;
    if (total < static_cast<long long>(kMinYear) * 12 || total > static_cast<long long>(kMaxYear) * 12 + 11)
        throw RangeError(kOutsideRange);
    const int year = static_cast<int>(total / 12);
    const int month = static_cast<int>(total % 12) + 1;
    const int day = std::min(c.day, daysInMonth(year, month));
    // Carries the fraction over, so a shift keeps the time of day.
    const double timeOfDay = value.serial() - std::floor(value.serial());
    return DateValue(serialFromCivil({year, month, day}) + timeOfDay);
}

} // namespace

int serialFromCivil(CivilDate date) noexcept
{
    return static_cast<int>(daysFromCivil(date.year, date.month, date.day) + kSerialOf1970);
}

CivilDate civilFromSerial(int serial) noexcept
{
    return civilFromDays(std::int64_t{serial} - kSerialOf1970);
}

void DateValue::throwOutsideRange(double serial)
{
    throw RangeError(std::string(kOutsideRange) + " (serial " + std::to_string(serial) + ")");
}

std::int64_t normalisedSerial(int year, int month, int day) noexcept
{
    // Months first (month 13 is January of the next year), then the day as an
    // offset from the 1st so that 0 and overflow carry across months. In 64
    // bits nothing here can overflow for any int arguments.
    const std::int64_t months = std::int64_t{month} - 1;
    // Floored, so month 0 is December of the year before: months = -1 gives yearShift -1 and m =
    // 12.
    const std::int64_t yearShift = floorDiv(months, 12);
    const int m = static_cast<int>(months - yearShift * 12) + 1; // [1, 12]
    // The day is added after conversion as an offset from the 1st, so 2007-03-00 is the serial of
    // 2007-03-01 minus one, 2007-02-28.
    return daysFromCivil(year + yearShift, m, 1) + kSerialOf1970 + (std::int64_t{day} - 1);
}

DateValue DateValue::fromYmd(int year, int month, int day)
{
    const std::int64_t serial = normalisedSerial(year, month, day);
    // Checked in 64 bits before the double conversion, so far-out int arguments cannot land inside
    // the range.
    if (serial < kFirstSerial || serial > kLastSerial)
        throw RangeError(kOutsideRange);
    return DateValue(static_cast<double>(serial));
}

DateValue DateValue::fromYmdHm(int year, int month, int day, int hour, int minute)
{
    const DateValue date = fromYmd(year, month, day);
    return DateValue(date.serial() + (hour * 60.0 + minute) / 1440.0);
}

int DateValue::dayNumber() const
{
    // Floor rather than truncation, so a serial of -0.5 belongs to day -1, not day 0.
    return static_cast<int>(std::floor(m_serial)); // the range keeps it inside an int
}

CivilDate DateValue::civil() const
{
    return civilFromSerial(dayNumber());
}

namespace {
// Seconds since midnight, rounded to the second and kept inside the day.
long long secondOfDay(double serial)
{
    // A fraction within half a second of midnight rounds to 86400; the min keeps it at 23:59:59
    // instead of hour 24.
    const long long s = std::llround((serial - std::floor(serial)) * 86400.0);
    return std::min(s, 86399LL);
}
} // namespace

int DateValue::hour() const
{
    return static_cast<int>(secondOfDay(m_serial) / 3600);
}

int DateValue::minute() const
{
    return static_cast<int>(secondOfDay(m_serial) % 3600 / 60);
}

DateValue DateValue::addDays(int days) const
{
    return DateValue(m_serial + days);
}

DateValue DateValue::addMonths(int months) const
{
    return shiftMonths(*this, months);
}

DateValue DateValue::addYears(int years) const
{
    return shiftMonths(*this, 12LL * years);
}

DateValue DateValue::addMinutes(long long minutes) const
{
    return DateValue(m_serial + static_cast<double>(minutes) / 1440.0);
}

std::string DateValue::isoDate() const
{
    const CivilDate c = civil(); // the range gives a four-digit year
    std::string text = "0000-00-00";
    // Writes `width` digits ending at text[end]; only those places are touched.
    const auto put = [&](std::size_t end, std::size_t width, int value) {
        // Writes right to left, dividing by ten each step: put(3, 4, 2024) fills places 3, 2, 1, 0
        // with 4, 2, 0, 2.
        for (std::size_t k = 0; k < width; ++k, value /= 10)
            text[end - k] = static_cast<char>('0' + value % 10);
    };
    put(3, 4, c.year);
    put(6, 2, c.month);
    put(9, 2, c.day);
    return text;
}

DateValue parseIsoDate(const std::string& text)
{
    const auto digits = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                throw InputError("'" + text + "' is not a date of the form YYYY-MM-DD");
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        throw InputError("'" + text + "' is not a date of the form YYYY-MM-DD");
    const int year = digits(0, 4);
    const int month = digits(5, 2);
    const int day = digits(8, 2);
    // Four digits cannot exceed 9999, so only the lower year bound is checked; a day past the
    // month's end, such as 2023-02-29, is refused here, not normalised as fromYmd would.
    if (year < kMinYear || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        throw RangeError("'" + text + "' is not a date of 0100-01-01..9999-12-31");
    return DateValue(serialFromCivil({year, month, day}));
}

} // namespace lumo
