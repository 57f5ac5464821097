#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/event.h"
#include "events/holidays.h"

namespace lumo {

// Everything the user keeps: the events in their order and the holiday
// switches.
struct EventsFile {
    std::vector<Event> events;
    HolidaySwitches switches;
    friend bool operator==(const EventsFile&, const EventsFile&) = default;
};

// The text of the events file (format in docs/EVENTS.md): UTF-8, one
// "key = value" a line under "[holidays]" and "[event ID]" headers. The
// events must be valid (eventProblem and dateProblem give None).
std::string formatEventsFile(const EventsFile& file);

struct EventsFileReading {
    std::optional<EventsFile> file; // empty when the bytes are not a whole, valid events file
    int badLine = 0;                // then the first line found wrong (1-based; 0 for the file as a whole)
};

// Reads bytes written by formatEventsFile, or edited by hand in the same
// form. Anything unknown, missing, repeated or out of range makes the whole
// file unreadable: nothing is guessed or partly kept. Any bytes are safe.
EventsFileReading parseEventsFile(std::string_view bytes);

// A new event id, eight hexadecimal digits from `random`, that no event of
// the file has.
std::string freshEventId(const EventsFile& file, const std::function<std::uint32_t()>& random);

// The operations on the events by id that the window and the command line
// share. Ids are unique in a file (parseEventsFile refuses a repeated one).

// Appends `event` under a fresh id (freshEventId) and returns that id.
std::string addEvent(EventsFile& file, Event event, const std::function<std::uint32_t()>& random);

// The event with `id`, or null when the file has none.
const Event* findEvent(const EventsFile& file, std::string_view id);

// Puts `event` in the place of the event with its id; false, the file
// unchanged, when there is none.
bool replaceEvent(EventsFile& file, const Event& event);

// Removes the event with `id`; false, the file unchanged, when there is
// none.
bool removeEvent(EventsFile& file, std::string_view id);

} // namespace lumo
