#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/date_value.h"

namespace lumo {

struct LunarDate {
    int year = 0;  // [1900, 2199]
    int month = 0; // [1, 12]; a leap month has the number of the month it repeats
    int day = 0;   // [1, 30]
    bool leap = false;
    friend constexpr auto operator<=>(const LunarDate&, const LunarDate&) = default;
};

// First and last solar days that the lunar table covers.
inline constexpr std::string_view kLunarRangeText = "31/01/1900..14/02/2200";

// "(Nh)" in a leap month, else empty.
std::string_view leapMark(const LunarDate& date);

// Lunar date of the calendar date of `date` (the time of day never matters).
// Throws RangeError outside 1900-01-31 .. 2200-02-14.
LunarDate lunar(DateValue date);
// The same, empty outside the table: for callers that show the days outside
// it too, without an exception for each.
std::optional<LunarDate> lunarInTable(DateValue date);

// "day/month<leap mark>/year" in plain decimal, e.g. "1/2(Nh)/2004".
std::string TransLu(DateValue date);

// What the search compares: the lunar date of the three numbers, or nothing
// (a request that names no lunar date and only learns where the walk ends).
enum class LunarMatch { Numbers, Nothing };

// Solar date of a lunar day, month and year: the first solar day, counting
// forward from the date built from the three numbers as DateValue::fromYmd
// normalises them (or from the table's first day when that date lies before
// it), whose lunar date is day/month/year; the regular month therefore wins
// over its leap month. Any ints. Throws RangeError for a year outside
// 1900..2199 or when that walk starts or runs past the table's end,
// NotFoundError when it reaches the next lunar year without a match.
DateValue firstSolarOfLunar(int day, int month, int year, LunarMatch match = LunarMatch::Numbers);

// Solar day of an exact lunar date, the leap flag included: {2004, 2, 1,
// true} is the first day of the leap second month, 2004-03-21. Throws
// RangeError for a year outside 1900..2199 and NotFoundError for a date the
// year does not have (day 30 of a 29-day month, a leap month the year lacks,
// a month or day out of range).
DateValue solarDateOf(const LunarDate& date);

} // namespace lumo
