/*
 * Validates yearly dates and finds their solar days within the lunar table's years. dateProblem
 * checks the month, the day, the leap flag and a given year, in that order. occurrenceIn maps a
 * date into one year of its own calendar and clamps days in short months. nextOccurrence finds the
 * calendar year today falls in and tries that year and the next.
 */
#include "events/yearly_rule.h"

#include <algorithm>

#include "calendar/calendar_error.h"
#include "calendar/lunar_table.h"
#include "calendar/serial_day.h"

namespace lumo {
namespace {

bool inTable(int year)
{
    return year >= kFirstEventYear && year <= kLastEventYear;
}

// The first day the lunar table covers.
DateValue firstTableDay()
{
    // Computed once: the solar day of day 1, month 1 of kFirstLunarYear, not leap.
    static const DateValue first = solarDateOf({kFirstLunarYear, 1, 1, false});
    return first;
}

std::optional<DateValue> lunarOccurrence(const YearlyDate& date, int year)
{
    if (date.year == year)
        return solarDateOf({year, date.month, date.day, date.leap});
    // A lunar day 30, in a year whose month of that number has 29 days, falls on the 29th.
    const int day = std::min(date.day, MonthDays(year, date.month));
    return solarDateOf({year, date.month, day, false});
}

std::optional<DateValue> solarOccurrence(const YearlyDate& date, int year)
{
    const int day = std::min(date.day, daysInMonth(year, date.month));
    const DateValue solar = DateValue::fromYmd(year, date.month, day);
    if (solar < firstTableDay())
        return std::nullopt;
    return solar;
}

} // namespace

DateProblem dateProblem(const YearlyDate& date)
{
    if (date.month < 1 || date.month > 12)
        return DateProblem::MonthOutOfRange;
    const bool lunarDate = date.calendar == CalendarKind::Lunar;
    // Without a year, a solar day is checked against 2000, a leap year, so 29 February passes
    // here.
    if (date.day < 1 || date.day > (lunarDate ? 30 : daysInMonth(2000, date.month)))
        return DateProblem::DayOutOfRange;
    if (!lunarDate && date.leap)
        return DateProblem::LeapSolar;
    if (!date.year)
        return DateProblem::None;
    const int year = *date.year;
    if (!inTable(year))
        return DateProblem::OutsideTable;
    if (!lunarDate) {
        if (date.day > daysInMonth(year, date.month))
            return DateProblem::NoSuchDay;
        if (DateValue::fromYmd(year, date.month, date.day) < firstTableDay())
            return DateProblem::OutsideTable;
        return DateProblem::None;
    }
    if (date.leap && LeapMonth(year) != date.month)
        return DateProblem::NoSuchLeapMonth;
    // LeapDay is taken as the leap month's length and MonthDays as the regular month's.
    const int length = date.leap ? LeapDay(year) : MonthDays(year, date.month);
    return date.day > length ? DateProblem::NoSuchDay : DateProblem::None;
}

std::optional<DateValue> occurrenceIn(const YearlyDate& date, int year)
{
    if (!inTable(year) || (date.year && year < *date.year))
        return std::nullopt;
    return date.calendar == CalendarKind::Lunar ? lunarOccurrence(date, year) : solarOccurrence(date, year);
}

std::optional<Occurrence> nextOccurrence(const YearlyDate& date, DateValue today)
{
    const DateValue day(today.dayNumber());
    int year = kFirstEventYear;
    if (day >= firstTableDay()) {
        try {
            // A lunar date counts by lunar years, so late in a solar year today may still lie in
            // the previous lunar year; a RangeError from lunar means today is past the table.
            year = date.calendar == CalendarKind::Lunar ? lunar(day).year : day.year();
        } catch (const RangeError&) {
            return std::nullopt; // after the table
        }
    }
    year = std::max(year, date.year.value_or(year));
    // A year's occurrence may lie before today; the next year's never does.
    for (const int y : {year, year + 1}) {
        if (const std::optional<DateValue> solar = occurrenceIn(date, y); solar && *solar >= day)
            return Occurrence{*solar, lunar(*solar), y};
    }
    return std::nullopt;
}

} // namespace lumo
