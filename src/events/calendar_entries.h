#pragma once

#include <string>
#include <vector>

#include "calendar/date_value.h"
#include "calendar/lunar.h"
#include "events/event.h"
#include "events/holidays.h"

namespace lumo {

// One day of one event or holiday, ready for a calendar.
struct CalendarEntry {
    DateValue day;
    LunarDate lunarDay;
    std::string uid;    // the same for the same event or holiday and year
    std::string source; // the event's id or the holiday's key
    std::string name;   // an event's by the family's customs (occurrenceName)
    std::string note;
    int remindDays = 0;
    bool holiday = false;
};

// What goes into a calendar. The holidays are those switched on, without
// mùng một and rằm, which come only with `monthly`.
struct EntrySelection {
    bool holidays = true;
    bool monthly = false;
    bool events = true;
};

// Every occurrence whose solar day lies in first..last, by day, holidays
// before events, then in list order; a giỗ's death itself is none
// (isKeptIn).
std::vector<CalendarEntry> calendarEntries(const std::vector<Event>& events, const HolidaySwitches& switches,
                                           EntrySelection selection, DateValue first, DateValue last);

// What the program shows and reminds of first..last: the events and every
// holiday switched on, mùng một and rằm only when they are.
std::vector<CalendarEntry> switchedOnEntries(const std::vector<Event>& events, const HolidaySwitches& switches,
                                             DateValue first, DateValue last);

// "Ngày 10 tháng 3 âm lịch", "Ngày 1 tháng 2 nhuận âm lịch".
std::string lunarDayText(const LunarDate& date);

} // namespace lumo
