// The events file as the user may have edited it: any bytes. The reader
// never fails on them; what it accepts is valid, each wrong entry is kept as
// written, a save loses nothing, and the list makes a well-formed calendar
// file.
#include <algorithm>
#include <string>
#include <vector>

#include "events/calendar_entries.h"
#include "events/events_file.h"
#include "events/icalendar.h"
#include "events/yearly_rule.h"
#include "fuzz/fuzz_check.h"

using namespace lumo;

namespace {

// Lines end in CRLF and none is longer than 75 octets.
bool wellFoldedIcs(const std::string& text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos || end - start > 75 ||
            text.substr(start, end - start).find_first_of("\r\n") != std::string::npos)
            return false;
        start = end + 2;
    }
    return true;
}

// The wrong entries' texts in order: a save puts the holiday lines before
// the sections among the events.
std::vector<std::string> unreadTexts(const EventsFile& file)
{
    std::vector<std::string> texts;
    for (const UnreadEntry& entry : file.unread)
        texts.push_back(entry.text);
    std::ranges::sort(texts);
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const EventsFileReading reading = parseEventsFile(bytes);
    if (!reading.file) {
        fuzz::check(reading.badLine >= 0 && reading.badLine <= std::ranges::count(bytes, '\n') + 1 &&
                        !reading.problem.empty(),
                    "a refusal names a line of the file and why", bytes);
        return 0;
    }
    const EventsFile& file = *reading.file;
    for (const Event& e : file.events)
        fuzz::check(eventProblem(e) == EventProblem::None && dateProblem(e.date) == DateProblem::None,
                    "every event read is valid", bytes);
    for (const UnreadEntry& entry : file.unread)
        fuzz::check(entry.line >= 1 && entry.text.ends_with('\n') && fuzz::wellFormedUtf8(entry.problem) &&
                        bytes.find(std::string_view(entry.text).substr(0, entry.text.size() - 1)) != bytes.npos,
                    "a wrong entry is kept as written, with its line and why", bytes);

    // A save after reading loses nothing: the events come back equal, the
    // wrong entries byte for byte, and a second save writes the same.
    const std::string written = formatEventsFile(file);
    if (file.unread.empty())
        fuzz::check(fuzz::wellFormedUtf8(written), "the file is written in well-formed UTF-8", written);
    const EventsFileReading again = parseEventsFile(written);
    fuzz::check(again.file && again.file->events == file.events && again.file->unread.size() == file.unread.size(),
                "what is read is written back whole", written);
    fuzz::check(unreadTexts(*again.file) == unreadTexts(file), "a wrong entry comes back byte for byte", written);
    fuzz::check(formatEventsFile(*again.file) == written, "a second save writes the same", written);
    if (file.unread.empty())
        fuzz::check(*again.file == file, "a whole list is written back whole", written);

    const std::string ics =
        icsCalendar(calendarEntries(file.events, file.switches, {true, true, true}, DateValue::fromYmd(2025, 1, 1),
                                    DateValue::fromYmd(2025, 12, 31)),
                    0);
    fuzz::check(fuzz::wellFormedUtf8(ics) && wellFoldedIcs(ics), "the calendar file is well-formed", ics);
    return 0;
}
