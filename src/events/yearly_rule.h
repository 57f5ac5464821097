#pragma once

#include <optional>

#include "calendar/date_value.h"
#include "calendar/lunar.h"
#include "events/event.h"

namespace lumo {

// The years the lunar table covers are the only years with occurrences.
inline constexpr int kFirstEventYear = 1900;
inline constexpr int kLastEventYear = 2199;

// Why a yearly date cannot be kept, or nothing when it can.
enum class DateProblem {
    None,
    DayOutOfRange,   // lunar day outside 1..30, solar day past the month's end
    MonthOutOfRange, // outside 1..12
    LeapSolar,       // the leap flag on a solar date
    OutsideTable,    // a year given outside 1900..2199, or a solar date given before 31/1/1900
    NoSuchDay,       // the year given has no such day (30 of a 29-day month, 29 February of a common year)
    NoSuchLeapMonth, // the year given has no leap month of that number
};
DateProblem dateProblem(const YearlyDate& date);

// The solar day of a yearly date in one year of its own calendar (a lunar
// year for a lunar date, a solar year for a solar one), by the rules of
// docs/EVENTS.md:
// - no date for a year outside 1900..2199, nor before the year given, nor
//   on a day the lunar table does not cover (before 31 January 1900);
// - in the year given, the original date itself, leap month included;
// - otherwise a lunar date falls in the regular month of its number, on its
//   day or, when that month is shorter, on the month's last day;
// - a solar 29 February falls on 28 February in common years.
// The date must have no dateProblem.
std::optional<DateValue> occurrenceIn(const YearlyDate& date, int year);

struct Occurrence {
    DateValue day;
    LunarDate lunarDay;
    int year = 0; // the year of the date's own calendar the occurrence belongs to
};

// The first occurrence on or after `today`, if the table has one.
std::optional<Occurrence> nextOccurrence(const YearlyDate& date, DateValue today);

} // namespace lumo
