#pragma once

#include <optional>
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
};

// The events soonest first from `today`, those of one day in list order,
// those with no day left in the table last.
std::vector<UpcomingEvent> upcomingEvents(const std::vector<Event>& events, DateValue today);

} // namespace lumo
