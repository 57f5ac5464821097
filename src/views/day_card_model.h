#pragma once

#include <optional>
#include <string>

#include "calendar/date_value.h"
#include "calendar/lunar.h"

namespace lumo {

// The six lines of the day card, VNI-typed, named after their labels.
struct DayCardTexts {
    std::string thanglich1;             // month header: "Tha1ng Hai- 2007"
    std::string ngaylich;               // day number: "17"
    std::string thulich1;               // weekday: "Thu71 Ba3y "
    std::string namlich1;               // lunar year: "Na8m  2007-D9inhHo75i"
    std::string ngaythanglich1;         // lunar date: "Nga2y 1 Tha1ng 1 A6m Li5ch"
    std::string tengayam1;              // day name: "Nga2y Nha6mNgo5"
    bool weekend = false;               // Sunday or Saturday: the whole card in dark red
    std::optional<LunarDate> lunarDate; // empty outside the lunar table
};

// Number as the card writes it: a blank in place of the sign of a
// non-negative number (" 2007").
std::string signedNumberText(int n);

// The card for `date`. The header names the shown month and year
// (selMonth, selYear), not the month of `date`; the weekday follows
// `selCentury`. Outside the lunar table (1 .. 30 January 1900) the three
// lunar lines are empty and nothing fails.
DayCardTexts hienthilich(DateValue date, int selMonth, int selYear, int selCentury);

} // namespace lumo
