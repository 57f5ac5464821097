// The events file as the user may have edited it: any bytes. The reader
// never fails on them; what it accepts is valid, written back gives the
// same list, and that list makes a well-formed calendar file.
#include <algorithm>
#include <string>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const EventsFileReading reading = parseEventsFile(bytes);
    if (!reading.file) {
        fuzz::check(reading.badLine >= 0 && reading.badLine <= std::ranges::count(bytes, '\n') + 1,
                    "a refusal names a line of the file", bytes);
        return 0;
    }
    const EventsFile& file = *reading.file;
    for (const Event& e : file.events)
        fuzz::check(eventProblem(e) == EventProblem::None && dateProblem(e.date) == DateProblem::None,
                    "every event read is valid", bytes);

    const std::string written = formatEventsFile(file);
    fuzz::check(fuzz::wellFormedUtf8(written), "the file is written in well-formed UTF-8", written);
    const EventsFileReading again = parseEventsFile(written);
    fuzz::check(again.file && *again.file == file, "what is read is written back whole", written);

    const std::string ics =
        icsCalendar(calendarEntries(file.events, file.switches, {true, true, true}, DateValue::fromYmd(2025, 1, 1),
                                    DateValue::fromYmd(2025, 12, 31)),
                    0);
    fuzz::check(fuzz::wellFormedUtf8(ics) && wellFoldedIcs(ics), "the calendar file is well-formed", ics);
    return 0;
}
