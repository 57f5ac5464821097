#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calendar/date_value.h"
#include "events/event.h"
#include "events/yearly_rule.h"

namespace lumo {

// One event of a list with its next day.
struct UpcomingEvent {
    const Event* event = nullptr;   // into the list given
    std::optional<Occurrence> next; // none when the table has no day left for it
    int daysLeft = 0;               // with `next`: from today to it, 0 on the day itself
    std::string nextName;           // with `next`: its name by the family's customs (occurrenceName)
};

// The events soonest first from `today`, those of one day in list order,
// those with no day left in the table last. A giỗ's day is never the death
// itself (isKeptIn).
std::vector<UpcomingEvent> upcomingEvents(const std::vector<Event>& events, DateValue today);

} // namespace lumo
