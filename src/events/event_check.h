#pragma once

#include <optional>
#include <string>

#include "events/event.h"

namespace lumo {

// The fields of an event as an editor shows them, top to bottom.
enum class EventField { None, Name, Calendar, Day, Month, Leap, Year, Remind, Note };

// What an editor holds: every field of an event, the year still as typed.
struct EventDraft {
    Event event;          // its date's year is read from yearText
    std::string yearText; // blank: no year
};

struct DraftCheck {
    std::optional<Event> event;          // the event to keep, name and note trimmed; none when refused
    EventField field = EventField::None; // when refused: the first wrong field, top to bottom
    std::string message;                 // when refused: why, in Vietnamese, led by the field's label
};

// Checks a draft by the rule set's own checks (eventProblem, dateProblem),
// so an editor refuses exactly what the events file cannot hold.
DraftCheck checkDraft(const EventDraft& draft);

} // namespace lumo
