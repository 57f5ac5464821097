#include "calendar/date_value.h"

#include <chrono>
#include <cmath>

#include "calendar/calendar_error.h"

namespace lumo {
namespace {

namespace chr = std::chrono;

constexpr int kMinYear = 100;
constexpr int kMaxYear = 9999;

int floorDiv(int a, int b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int lastDayOfMonth(int year, int month)
{
    return static_cast<int>(
        static_cast<unsigned>(chr::year_month_day_last{chr::year{year}, chr::month_day_last{chr::month(month)}}.day()));
}

int minSerial()
{
    return serialFromCivil({kMinYear, 1, 1});
}
int maxSerial()
{
    return serialFromCivil({kMaxYear, 12, 31});
}

DateValue checked(double serial)
{
    if (std::floor(serial) < minSerial() || std::floor(serial) > maxSerial())
        throw RangeError("date outside 0100-01-01..9999-12-31");
    return DateValue(serial);
}

// Moves year/month and clamps the day to the target month's end.
DateValue shiftMonths(DateValue value, long long months)
{
    const CivilDate c = value.civil();
    const long long total = static_cast<long long>(c.year) * 12 + (c.month - 1) + months;
    if (total < static_cast<long long>(kMinYear) * 12 || total > static_cast<long long>(kMaxYear) * 12 + 11)
        throw RangeError("date outside 0100-01-01..9999-12-31");
    const int year = static_cast<int>(total / 12);
    const int month = static_cast<int>(total % 12) + 1;
    const int day = std::min(c.day, lastDayOfMonth(year, month));
    const double timeOfDay = value.serial() - std::floor(value.serial());
    return DateValue(serialFromCivil({year, month, day}) + timeOfDay);
}

} // namespace

int serialFromCivil(CivilDate date) noexcept
{
    const chr::sys_days days{chr::year{date.year} / chr::month(static_cast<unsigned>(date.month)) /
                             chr::day(static_cast<unsigned>(date.day))};
    return static_cast<int>(days.time_since_epoch().count()) + kSerialOf1970;
}

CivilDate civilFromSerial(int serial) noexcept
{
    const chr::year_month_day ymd{chr::sys_days{chr::days{serial - kSerialOf1970}}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

DateValue DateValue::fromYmd(int year, int month, int day)
{
    // Months first (month 13 is January of the next year), then the day as an
    // offset from the 1st so that 0 and overflow carry across months.
    const int yearShift = floorDiv(month - 1, 12);
    const long long y = static_cast<long long>(year) + yearShift;
    const int m = month - 1 - yearShift * 12 + 1; // [1, 12]
    if (y < kMinYear - 1 || y > kMaxYear + 1)
        throw RangeError("date outside 0100-01-01..9999-12-31");
    const double serial = serialFromCivil({static_cast<int>(y), m, 1}) + static_cast<double>(day) - 1;
    return checked(serial);
}

DateValue DateValue::fromYmdHm(int year, int month, int day, int hour, int minute)
{
    const DateValue date = fromYmd(year, month, day);
    return checked(date.serial() + (hour * 60.0 + minute) / 1440.0);
}

int DateValue::dayNumber() const
{
    return static_cast<int>(std::floor(m_serial));
}

CivilDate DateValue::civil() const
{
    return civilFromSerial(dayNumber());
}

namespace {
// Seconds since midnight, rounded to the second and kept inside the day.
long long secondOfDay(double serial)
{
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
    return checked(m_serial + days);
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
    return checked(m_serial + static_cast<double>(minutes) / 1440.0);
}

std::string DateValue::isoDate() const
{
    const CivilDate c = civil();
    std::string text = "0000-00-00";
    const auto put = [&](std::size_t end, int value) {
        for (std::size_t i = end; value > 0; --i, value /= 10)
            text[i] = static_cast<char>('0' + value % 10);
    };
    put(3, c.year);
    put(6, c.month);
    put(9, c.day);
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
    if (year < kMinYear || month < 1 || month > 12 || day < 1 || day > lastDayOfMonth(year, month))
        throw RangeError("'" + text + "' is not a date of 0100-01-01..9999-12-31");
    return DateValue(serialFromCivil({year, month, day}));
}

} // namespace lumo
