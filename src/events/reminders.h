#pragma once

#include <set>
#include <string>
#include <vector>

#include "calendar/date_value.h"
#include "events/calendar_entries.h"
#include "events/event.h"
#include "events/holidays.h"

namespace lumo {

// One desktop notification: every entry of one day that is due a reminder.
struct ReminderNotice {
    DateValue day;
    int daysLeft = 0; // 0: the day is today
    std::vector<CalendarEntry> entries;
    std::vector<std::string> keys; // to add to the record once shown
    std::string title;             // Vietnamese
    std::string body;
};

// The reminders due `today`, at most one notice per day. An event reminds on
// its day and, when it reminds ahead, once more from that many days before;
// the holidays switched on remind on their day. Each reminder is shown once:
// `shown` holds the keys of those already shown. One missed while the
// program was not running is due at the next start as long as its day has
// not passed (an ahead reminder until the day before: on the day, the day's
// reminder stands for both).
std::vector<ReminderNotice> dueReminders(const std::vector<Event>& events, const HolidaySwitches& switches,
                                         DateValue today, const std::set<std::string>& shown);

// The record without the keys of days before `today`, which can no longer
// be due.
std::set<std::string> pruneShownReminders(const std::set<std::string>& shown, DateValue today);

} // namespace lumo
