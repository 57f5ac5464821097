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

// Where a part of the file that could not be read stays.
enum class UnreadPlace {
    BeforeSections, // lines after the version line, before any section
    Holidays,       // one line of the [holidays] section
    Events,         // a whole section among the events, after `place` of them
};

// A part of the file that could not be read: kept exactly as written, so a
// save puts it back in its place byte for byte, and the user is told why.
struct UnreadEntry {
    std::string text; // its lines as in the file, each ending in a line feed
    UnreadPlace where = UnreadPlace::Events;
    std::size_t place = 0; // with Events: how many events come before it
    // The id of its "[event ID]" header when well formed, kept from new
    // events; for a holiday line given twice, the holiday's key.
    std::string id;
    int line = 0; // the line found wrong, 1-based
    // "dòng 7: remind = 45: số ngày nhắc trước phải từ 0 đến 30"
    std::string problem;
    friend bool operator==(const UnreadEntry&, const UnreadEntry&) = default;
};

// Everything the user keeps: the events in their order, the holiday
// switches, and the parts that could not be read, in their places.
struct EventsFile {
    std::vector<Event> events;
    HolidaySwitches switches;
    std::vector<UnreadEntry> unread;
    friend bool operator==(const EventsFile&, const EventsFile&) = default;
};

// The text of the events file (format in docs/EVENTS.md): UTF-8, one
// "key = value" a line under "[holidays]" and "[event ID]" headers, the
// unread parts as they were. The events must be valid (eventProblem and
// dateProblem give None).
std::string formatEventsFile(const EventsFile& file);

struct EventsFileReading {
    std::optional<EventsFile> file; // empty when the bytes are not an events list at all
    int badLine = 0;                // then the line that shows it (1-based; 0 for the file as a whole)
    std::string problem;            // then why, in Vietnamese: "thiếu dòng lichlumo-events 1"
};

// Reads bytes written by formatEventsFile, or edited by hand in the same
// form, one section at a time: a section or a holiday line that is unknown,
// incomplete, repeated or out of range is kept unread (UnreadEntry) and the
// rest is used. Only bytes that are no events list (no version line, a zero
// byte) give no file. A byte order mark at the start is passed over. Any
// bytes are safe.
EventsFileReading parseEventsFile(std::string_view bytes);

// A new event id, eight hexadecimal digits from `random`, that no event nor
// unread section of the file has.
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

// Removes the event with `id`, the unread sections staying in their places;
// false, the file unchanged, when there is none.
bool removeEvent(EventsFile& file, std::string_view id);

// The operations on an unread entry, found by its text and place: the
// window offers to fix its text or to delete it.

// Puts `text` (a line feed added at its end when missing) in place of the
// entry's own; the next reading reads it again, as an event when it is right
// now. False, the file unchanged, when the file has no such entry.
bool replaceUnreadText(EventsFile& file, const UnreadEntry& entry, std::string_view text);

// Removes the entry; false, the file unchanged, when there is none.
bool removeUnread(EventsFile& file, const UnreadEntry& entry);

} // namespace lumo
