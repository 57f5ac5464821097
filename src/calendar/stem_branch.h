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

// Stem [0, 9] and branch [0, 11] of the calendar day of `date`: the day
// cycle of its serial day, unbroken over the whole date type.
int dayStemIndex(DateValue date);
int dayBranchIndex(DateValue date);
std::string_view canngay(DateValue date);
std::string_view chingay(DateValue date);

// Proleptic Gregorian leap year, for any year.
bool IsLeapYear(int year);

// Weekday 1 = Sunday .. 7 = Saturday of the date DateValue::fromYmd's
// normalisation names, for any day and year; 0 when month is not 1..12. The
// weekday follows from the date alone: `century` (year / 100 + 1, which the
// views keep) is not read.
int WeekdayOf(int day, int month, int year, int century);

} // namespace lumo
