#pragma once

#include <array>
#include <string_view>

#include "calendar/date_value.h"

namespace lumo {

// Minutes after the first term of the year, term n = 0..23.
inline constexpr std::array<int, 24> termMinutes = {0,      21208,  42467,  63836,  85337,  107014, 128867, 150921,
                                                    173149, 195551, 218072, 240693, 263343, 285989, 308563, 331033,
                                                    353350, 375494, 397447, 419210, 440795, 462224, 483532, 504758};

// VNI-typed names; term n falls in solar month n / 2 + 1.
inline constexpr std::array<std::string_view, 24> termNames = {
    "Tie63u Ha2n",  "D9a5i Ha2n",     "La65p Xua6n",  "Vu4 Thu3y",      "Kinh Tra65p",   "Xua6n Pha6n",
    "Thanh Minh",   "Co61c Vu4",      "La65p Ha5",    "Tie63u Ma4n",    "Mang Chu3ng",   "Ha5 Chi1",
    "Tie63u Thu73", "D9a5i Thu73",    "La65p Thu",    "Xu73 Thu73",     "Ba5ch Lo65",    "Thu Pha6n",
    "Ha2n Lo65",    "Su7o7ng Gia1ng", "La65p d9o6ng", "Tie63u Tuye61t", "D9a5i Tuye61t", "D9o6ng chi1"};

// Day of the month (1..31) on which term n of solar year `year` falls, by
// the mean-motion formula from 1900-01-06 13:03:56 local time. Throws
// RangeError when n is outside 0..23. Any year is accepted.
int STerm(int year, int n);

// The term reported for `date` (a term is named on the day before its STerm
// day), or empty.
std::string_view TIETKHI(DateValue date);

} // namespace lumo
