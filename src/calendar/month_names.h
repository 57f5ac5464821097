#pragma once

#include <string_view>

namespace lumo {

// "Mot" .. "Muoi Hai" for 1..12, empty otherwise.
std::string_view MonthNamePlain(int month);
// VNI-typed: "Mo65t" .. "Mu7o72i Hai" for 1..12, empty otherwise.
std::string_view MonthNameVni(int month);
// Inverse of MonthNamePlain, exact and case-sensitive; 0 for other text.
int MonthNumberOfName(std::string_view name);

// Length of solar month 1..12 in `year`; 0 for another month number.
int DaysOfMonth(int month, int year);

// VNI-typed weekday caption by WeekdayOf's number, 1 = Sunday .. 7 =
// Saturday, as the day card writes it: "Chu3 Nha65t", "Thu71 Hai " .. "Thu71
// Ba3y " (Monday to Saturday end in a blank); empty for other numbers.
std::string_view weekdayNameVni(int weekday);

// Weekday 0 = Sunday .. 6 = Saturday of the date DateValue::fromYmd's
// normalisation names (day 0 is the month before's last day), for any ints.
int WeekdayIndex(int day, int month, int year);

} // namespace lumo
