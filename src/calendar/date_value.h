#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace lumo {

struct CivilDate {
    int year = 0;
    int month = 0; // [1, 12]
    int day = 0;   // [1, 31]
    friend constexpr auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

// Serial day of 1970-01-01, the epoch of std::chrono::sys_days. Serials count
// days from 1899-12-30 (serial 0); 1900-01-01 is serial 2.
inline constexpr int kSerialOf1970 = 25569;

// The date type's range, 0100-01-01 .. 9999-12-31, as serial days.
inline constexpr int kFirstSerial = -657434;
inline constexpr int kLastSerial = 2958465;

// Days since 1899-12-30 of a proleptic Gregorian date with month in [1, 12]
// and day in [1, 31] (a day past the month's end counts on into the next
// month). Exact for years within +-5,000,000, where the serial fits an int.
int serialFromCivil(CivilDate date) noexcept;
// Inverse of serialFromCivil, for any serial.
CivilDate civilFromSerial(int serial) noexcept;
// The serial day that DateValue::fromYmd's normalisation names, for any int
// arguments and without its range check; exact, as 64 bits always hold it.
std::int64_t normalisedSerial(int year, int month, int day) noexcept;

// A local civil date and time: days since 1899-12-30, the fraction being the
// time of day. A value always lies in 0100-01-01 .. 9999-12-31 (the date
// type's range): every way of making one throws RangeError outside it.
class DateValue {
public:
    constexpr DateValue() = default;
    // Throws RangeError for a serial outside the range, NaN and infinities
    // included.
    constexpr explicit DateValue(double serial) : m_serial(serial)
    {
        if (!(serial >= kFirstSerial && serial < kLastSerial + 1.0))
            throwOutsideRange(serial);
    }

    // Normalising construction: month 13 runs into the next year, a day past
    // the month's end into the next month, day 0 is the last day of the month
    // before (so 2007-02-30 is 2007-03-02 and 2007-03-00 is 2007-02-28).
    // Exact for every int argument; throws RangeError when the date it names
    // lies outside the range.
    static DateValue fromYmd(int year, int month, int day);
    static DateValue fromYmdHm(int year, int month, int day, int hour, int minute);

    constexpr double serial() const { return m_serial; }
    // Whole serial day of the calendar date (the time of day dropped).
    int dayNumber() const;
    CivilDate civil() const;
    int year() const { return civil().year; }
    int month() const { return civil().month; }
    int day() const { return civil().day; }
    int hour() const;   // [0, 23]
    int minute() const; // [0, 59]

    DateValue addDays(int days) const;
    // Month and year steps keep the day of month, clamped to the target
    // month's last day (2008-02-29 plus one year is 2009-02-28).
    DateValue addMonths(int months) const;
    DateValue addYears(int years) const;
    DateValue addMinutes(long long minutes) const;

    // "YYYY-MM-DD"
    std::string isoDate() const;

    friend constexpr auto operator<=>(const DateValue&, const DateValue&) = default;

private:
    [[noreturn]] static void throwOutsideRange(double serial);

    double m_serial = 0.0;
};

// Parses "YYYY-MM-DD" strictly (a real date of 0100..9999); throws InputError
// for another shape and RangeError for an impossible or out-of-range date.
DateValue parseIsoDate(const std::string& text);

} // namespace lumo
