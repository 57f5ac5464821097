#pragma once

#include <array>
#include <string_view>

#include "calendar/date_value.h"

namespace lumo {

// VNI-typed display names, index 0 first.
inline constexpr std::array<std::string_view, 10> stemNames = {"Gia1p", "A61t", "Bi1nh", "D9inh", "Ma65u",
                                                               "Ky3",   "Canh", "Ta6n",  "Nha6m", "Quy1"};
inline constexpr std::array<std::string_view, 12> branchNames = {"Ty1",  "Su73u", "Da62n", "Ma4o",  "Thi2n",  "Ti5",
                                                                 "Ngo5", "Mu2i",  "Tha6n", "Da65u", "Tua61t", "Ho75i"};
inline constexpr std::array<std::string_view, 12> officerNames = {
    "Kie61n", "Tru72", "Ma4n", "Bi2nh", "D9i5nh", "Cha61p", "Pha1", "Nguy", "Tha2nh", "Thu", "Khai", "Be61"};
inline constexpr std::array<std::string_view, 5> elementNames = {"Kim", "Thu3y", "Ho3a", "Tho63", "Mo65c"};

// Stem [0, 9] and branch [0, 11] of a lunar year.
int yearStemIndex(int lunarYear);
int yearBranchIndex(int lunarYear);

// Stem and branch of the lunar year holding `date` (the year turns at the
// lunar new year). Throw RangeError where lunar() does.
std::string_view cannam(DateValue date);
std::string_view chinam(DateValue date);

// Julian day number of a Gregorian date (Julian-calendar form before the
// 1582 reform), by the usual integer formula.
long julianDayNumber(int year, int month, int day);

// Stem [0, 9] and branch [0, 11] of the calendar day of `date`.
int dayStemIndex(DateValue date);
int dayBranchIndex(DateValue date);
std::string_view canngay(DateValue date);
std::string_view chingay(DateValue date);

bool IsLeapYear(int year);

// Weekday 1 = Sunday .. 7 = Saturday by the doomsday rule; `century` is the
// century number of `year` (year / 100 + 1). 0 when month is not 1..12. With
// another century the steps still run and give a number that is not the
// date's weekday.
int WeekdayOf(int day, int month, int year, int century);
// The last step of WeekdayOf: 1..7 from an offset and the year's doomsday.
int WeekdayShift(int offset, int anchor);

} // namespace lumo
