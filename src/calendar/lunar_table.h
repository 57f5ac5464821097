#pragma once

#include <array>
#include <cstdint>

#include "calendar/lunar_info.h"

namespace lumo {

inline constexpr int kFirstLunarYear = 1900;
inline constexpr int kLastLunarYear = 2199;

// Leap month number (0 when none). 0 for any year before 1900; throws
// RangeError after 2199.
int LeapMonth(int year);
// Length of the leap month (29 or 30), 0 without one. Years 1900..2199.
int LeapDay(int year);
// Length (29 or 30) of regular month 1..12; knows nothing of the leap month.
int MonthDays(int year, int month);
// Days of the lunar year, leap month included. Years 1900..2199.
int YearDays(int year);

} // namespace lumo
