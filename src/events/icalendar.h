#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "events/calendar_entries.h"

namespace lumo {

// The hour of the day an event's reminders ring at unless told otherwise.
constexpr int kDefaultAlarmHour = 8;

// The TRIGGER of an all-day event's alarm that rings `daysAhead` days before
// the day at `hour`: "PT8H" on the day at 08:00, "-P2DT16H" three days
// before. daysAhead in [0, 30], hour in [0, 23].
std::string alarmTrigger(int daysAhead, int hour);

// An RFC 5545 calendar with one all-day VEVENT per entry (UID, DTSTAMP,
// DTSTART and DTEND the next day, SUMMARY the name, DESCRIPTION the lunar
// date and the note). An event, not a holiday, has a VALARM on its day at
// `alarmHour` and, when it reminds ahead, one more that many days before at
// that hour. Lines end in CRLF and are folded at 75 octets, never inside a
// UTF-8 character. `stamp` is DTSTAMP in seconds since 1970 (UTC);
// alarmHour in [0, 23].
std::string icsCalendar(const std::vector<CalendarEntry>& entries, std::int64_t stamp,
                        int alarmHour = kDefaultAlarmHour);

// The lines that open a calendar, up to its first VEVENT, and the one that
// closes it: what icsCalendar writes around its events.
void appendIcsHead(std::string& out);
inline constexpr std::string_view kIcsCalendarEnd = "END:VCALENDAR\r\n";

// Appends one entry's VEVENT as icsCalendar writes it, `stamp` its DTSTAMP
// (icsUtcStamp) and `extra` more content lines, folded and each ending in
// CRLF, put last before END:VEVENT.
void appendIcsEvent(std::string& out, const CalendarEntry& entry, std::string_view stamp, int alarmHour,
                    std::string_view extra = {});

// A UTC DATE-TIME value, "20250129T083000Z", of seconds since 1970.
std::string icsUtcStamp(std::int64_t seconds);

// A TEXT value: backslash, semicolon and comma escaped, each line break
// (LF, CRLF, CR, U+2028 or U+2029) written as \n, other control characters but tab dropped,
// ill-formed UTF-8 replaced by U+FFFD.
std::string icsText(std::string_view utf8);

// Appends one content line, folded, and its CRLF.
void appendIcsLine(std::string& out, std::string_view line);

} // namespace lumo
