#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/date_value.h"
#include "events/event.h"

namespace lumo {

// An event as the calendar holds it: the definition, how many times it has
// been changed through the calendar, and when the change that made this
// revision was made (seconds since 1970, UTC).
struct SyncDefinition {
    Event event;
    std::int64_t revision = 0; // >= 0
    std::int64_t changed = 0;  // >= 0
    friend bool operator==(const SyncDefinition&, const SyncDefinition&) = default;
};

// One calendar object resource: its name in the collection and its text.
struct SyncResource {
    std::string name;
    std::string ics;
    DateValue day; // the occurrence's
};

// The solar days whose occurrences are put on the calendar: 1 January of
// today's year - 1 to 31 December of today's year + 10.
struct SyncWindow {
    DateValue first;
    DateValue last;
};
SyncWindow syncWindow(DateValue today);

// "lichlumo-1a2b3c4d-2026.ics": the resource of the event's occurrence in
// `year` of the date's own calendar.
std::string syncResourceName(std::string_view id, int year);

// The event id a resource name was made for, or empty when the name is not
// of that form.
std::string syncIdOfName(std::string_view name);

// The resources of every kept occurrence in the window, one VCALENDAR each
// with one all-day VEVENT as the export writes it (UID, SUMMARY,
// DESCRIPTION, alarms at kDefaultAlarmHour, DTSTAMP the change time) and the
// definition in X-LICHLUMO-* properties. The same definition always gives
// the same bytes.
std::vector<SyncResource> syncResources(const SyncDefinition& definition, const SyncWindow& window);

// The definition a resource written by syncResources holds, or nothing for
// text that is not ours or is damaged: a missing or repeated property, a
// value out of range, an event that could not be kept. Any bytes are safe.
std::optional<SyncDefinition> syncDefinitionOf(std::string_view ics);

// The content of a resource's first VEVENT as a list of unfolded content
// lines, sorted, only the properties we write and DTSTAMP left out: two
// texts with the same content give the same list however a server has
// folded or ordered their lines, or added properties of its own.
std::vector<std::string> syncContent(std::string_view ics);

} // namespace lumo
