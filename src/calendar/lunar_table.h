#pragma once

#include <array>
#include <cstdint>

namespace lumo {

inline constexpr int kFirstLunarYear = 1900;
inline constexpr int kLastLunarYear = 2199;

// One word per lunar year 1900..2199, index = year - 1900.
//   bits 0-3   leap month L (0 = none; the leap month follows regular month L)
//   bits 4-15  regular months 12..1 (month 1 in bit 15): set = 30 days, clear = 29
//   bit  16    leap month has 30 days
//   bits 17-22 day of the solar year (0 = 1 January) on which the year begins
extern const std::array<std::uint32_t, 300> lunarInfo;

// Regular month m (1..12) is bit 16 - m of a year's word.
inline constexpr std::array<std::uint32_t, 12> monthMask = {
    32768, 16384, 8192, 4096, 2048, 1024, 512, 256, 128, 64, 32, 16};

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
