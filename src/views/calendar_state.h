#pragma once

#include <optional>
#include <string>

#include "calendar/date_value.h"
#include "calendar/lunar.h"

namespace lumo {

// What the views share: the shown solar date, the lunar date last converted
// and the day's activities. The main window owns the one instance; each
// view reads and writes it.
struct CalendarState {
    // selYear, selMonth: the month in the grid and the selectors; selDay:
    // today at start, the day a jump lands on, 1 after a selector's choice.
    CivilDate selDate;
    int selCentury = 0; // centuryOf the year shown in the year list

    // Of the solar date last converted; none outside the lunar table.
    std::optional<LunarDate> lunar;

    std::string adviceText; // VNI-typed, by viec
    std::string avoidText;
};

// Century number of a year: 20 for 1900..1999, 21 for 2000..2099.
constexpr int centuryOf(int year)
{
    return year / 100 + 1;
}

// The hidden day selector's refill on a new month: what stays of it is
// selDay back to 1, the shown year and month kept.
void FillDayList(CalendarState& state);

} // namespace lumo
