#include "views/calendar_state.h"

#include <charconv>

#include "calendar/month_names.h"

namespace lumo {

int shownYear(const CalendarState& state)
{
    int year = 0;
    const std::string& text = state.shownYearKey;
    std::from_chars(text.data(), text.data() + text.size(), year);
    return year;
}

void FillDayList(CalendarState& state)
{
    state.dayListCount = DaysOfMonth(state.selMonth, state.selYear);
    state.selDay = 1;
    state.dayListText = std::to_string(state.selDay);
}

void storeLunar(CalendarState& state, const LunarDate& date)
{
    state.lunarYear = date.year;
    state.lunarMonth = date.month;
    state.lunarDay = date.day;
    state.leapMark = std::string(leapMark(date));
}

} // namespace lumo
