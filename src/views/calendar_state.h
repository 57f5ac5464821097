#pragma once

#include <string>

#include "calendar/lunar.h"

namespace lumo {

// What the views share: the shown solar date, the lunar date last converted
// and the day's activities. The main window owns the one instance; each
// view reads and writes it.
struct CalendarState {
    int selYear = 0;
    int selMonth = 0;          // [1, 12]
    int selDay = 0;            // [1, 31]
    int selCentury = 0;        // selYear / 100 + 1 of the year shown in the year list
    std::string shownMonthKey; // "January" .. "December": the month in the grid
    std::string shownYearKey;  // its year, decimal

    int lunarYear = 0;
    int lunarMonth = 0;
    int lunarDay = 0;
    std::string leapMark; // "(Nh)" or empty

    std::string adviceText; // VNI-typed, by viec
    std::string avoidText;

    // The hidden day selector: entries "1" .. dayListCount, showing dayListText.
    int dayListCount = 0;
    std::string dayListText;
};

// Century number of a year: 20 for 1900..1999, 21 for 2000..2099.
constexpr int centuryOf(int year)
{
    return year / 100 + 1;
}

// The year in the grid (shownYearKey as a number; 0 when it holds none).
int shownYear(const CalendarState& state);

// Refills the hidden day selector with the days of selMonth in selYear and
// sets selDay to 1. A month outside 1..12 leaves the selector empty.
void FillDayList(CalendarState& state);

void storeLunar(CalendarState& state, const LunarDate& date);

} // namespace lumo
