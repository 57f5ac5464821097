#pragma once

#include "calendar/date_value.h"

namespace lumo {

// What the calendar does when today turns from one date to another: at
// local midnight, or after a wake from suspend or a new time zone, forward
// or back.
enum class TodayMove {
    Follow, // the card, the grid's month and the shown date go to the new today
    Stay,   // the date the user chose stays; only the grid's mark of today moves
};

// The user was looking at today when the card shows `before` and the grid
// shows its month (`gridMonth`'s day is not read): the start-up's view. Any
// other card is a date they chose, the new today included, and stays.
// Follow when looking at today and today did change; else Stay.
constexpr TodayMove todayMove(CivilDate card, CivilDate gridMonth, CivilDate before, CivilDate now)
{
    const bool lookingAtToday = card == before && gridMonth.year == before.year && gridMonth.month == before.month;
    return lookingAtToday && now != before ? TodayMove::Follow : TodayMove::Stay;
}

} // namespace lumo
