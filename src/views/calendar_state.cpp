/*
 * Resets the shown day to 1 when the day list refills.
 */
#include "views/calendar_state.h"

namespace lumo {

void FillDayList(CalendarState& state)
{
    state.selDate.day = 1;
}

} // namespace lumo
