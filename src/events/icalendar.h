#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "events/calendar_entries.h"

namespace lumo {

// An RFC 5545 calendar with one all-day VEVENT per entry (UID, DTSTAMP,
// DTSTART and DTEND the next day, SUMMARY the name, DESCRIPTION the lunar
// date and the note, a VALARM that many days ahead when the entry reminds
// ahead). Lines end in CRLF and are folded at 75 octets, never inside a
// UTF-8 character. `stamp` is DTSTAMP in seconds since 1970 (UTC).
std::string icsCalendar(const std::vector<CalendarEntry>& entries, std::int64_t stamp);

// A TEXT value: backslash, semicolon and comma escaped, each line break
// (LF, CRLF or CR) written as \n, other control characters but tab dropped,
// ill-formed UTF-8 replaced by U+FFFD.
std::string icsText(std::string_view utf8);

// Appends one content line, folded, and its CRLF.
void appendIcsLine(std::string& out, std::string_view line);

} // namespace lumo
