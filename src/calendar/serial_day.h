#pragma once

#include <cstdint>

// The serial day number links every calendar rule: a date is days since
// 1899-12-30 (serial 0, see date_value.h), and the weekday and the day's stem
// and branch are floored remainders of it. One leap-year rule and one table
// of month lengths serve every caller.
namespace lumo {

// Floor division and its remainder. C++'s / and % truncate toward zero, so
// -1 / 7 is 0 and -1 % 7 is -1: a cycle counted that way runs backwards
// through zero and repeats its first day before 1899-12-30. Flooring keeps
// floorMod(a, b) in [0, b) for every a, so a cycle steps by one across the
// epoch as everywhere else. b > 0.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - (a % b < 0);
}
constexpr int floorMod(std::int64_t a, int b)
{
    return static_cast<int>(a - floorDiv(a, b) * b);
}

static_assert(floorDiv(-1, 7) == -1 && floorMod(-1, 7) == 6 && floorDiv(7, 7) == 1 && floorMod(0, 7) == 0);

// Proleptic Gregorian leap year, for any year.
constexpr bool isLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Days of month [1, 12] of `year`.
constexpr int daysInMonth(int year, int month)
{
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// 400 Gregorian years are a whole number of weeks, so the weekday needs no
// calendar, only the serial.
static_assert((400 * 365 + 97) % 7 == 0);

// Weekday of a serial day, 0 = Sunday .. 6 = Saturday (std::chrono's
// c_encoding). Serial 0, 1899-12-30, was a Saturday.
constexpr int weekdayOfSerial(std::int64_t serial)
{
    return floorMod(serial + 6, 7);
}

// Stem [0, 9] (0 = Giáp) and branch [0, 11] (0 = Tý) of the day with that
// serial: the day cycle of 60 steps by one every day. Serial 0, 1899-12-30,
// is day 8 of the cycle, Nhâm Thân: that puts 1949-10-01 on Giáp Tý (day 0),
// as almanacs give it, and is (Julian day number + 49) mod 60.
constexpr int dayStemOfSerial(std::int64_t serial)
{
    return floorMod(serial + 8, 10);
}
constexpr int dayBranchOfSerial(std::int64_t serial)
{
    return floorMod(serial + 8, 12);
}

} // namespace lumo
