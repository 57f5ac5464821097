/*
 * Maps month and weekday numbers to fixed captions, in plain and VNI-typed spellings, and turns a
 * plain month name back into its number. Out-of-range numbers give an empty view or 0 instead of
 * throwing. The views point at string literals, so they stay valid for the program's whole run.
 */
#include "calendar/month_names.h"

#include <array>

#include "calendar/date_value.h"
#include "calendar/serial_day.h"

namespace lumo {
namespace {

constexpr std::array<std::string_view, 12> kPlain = {"Mot", "Hai", "Ba",   "Tu",   "Nam",      "Sau",
                                                     "Bay", "Tam", "Chin", "Muoi", "Muoi Mot", "Muoi Hai"};
constexpr std::array<std::string_view, 12> kVni = {"Mo65t", "Hai",  "Ba",    "Tu7",     "Na8m",          "Sa1u",
                                                   "Ba3y",  "Ta1m", "Chi1n", "Mu7o72i", "Mu7o72i Mo65t", "Mu7o72i Hai"};
// By WeekdayOf, 1 = Sunday .. 7 = Saturday.
constexpr std::array<std::string_view, 7> kWeekdaysVni = {"Chu3 Nha65t", "Thu71 Hai ",  "Thu71 Ba ",  "Thu71 Tu7 ",
                                                          "Thu71 Na8m ", "Thu71 Sa1u ", "Thu71 Ba3y "};

std::string_view entry(const std::array<std::string_view, 12>& names, int month)
{
    // Month 0 or 13 gives an empty view rather than reading outside the array.
    return month >= 1 && month <= 12 ? names[static_cast<std::size_t>(month - 1)] : std::string_view{};
}

int indexIn(const std::array<std::string_view, 12>& names, std::string_view name)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return -1;
}

} // namespace

std::string_view weekdayNameVni(int weekday)
{
    return weekday >= 1 && weekday <= 7 ? kWeekdaysVni[static_cast<std::size_t>(weekday - 1)] : std::string_view{};
}

std::string_view MonthNamePlain(int month)
{
    return entry(kPlain, month);
}

std::string_view MonthNameVni(int month)
{
    return entry(kVni, month);
}

int MonthNumberOfName(std::string_view name)
{
    // indexIn's -1 for an unknown name becomes 0, the not-found value.
    return indexIn(kPlain, name) + 1;
}

int DaysOfMonth(int month, int year)
{
    return month >= 1 && month <= 12 ? daysInMonth(year, month) : 0;
}

int WeekdayIndex(int day, int month, int year)
{
    // normalisedSerial supplies the day-0 and month-13 handling, and weekdayOfSerial floors, so
    // dates before 1899-12-30 get the right weekday.
    return weekdayOfSerial(normalisedSerial(year, month, day));
}

} // namespace lumo
