#include "views/day_marks.h"

#include "calendar/serial_day.h"
#include "events/calendar_entries.h"

namespace lumo {

namespace {

// Every entry of first..last that the grid marks: the events and each
// holiday the file switches on. Mùng một and rằm come with `monthly`,
// which gives both, so the switches choose among the holidays here.
std::vector<CalendarEntry> markedEntries(const EventsFile& file, DateValue first, DateValue last)
{
    std::vector<CalendarEntry> entries = calendarEntries(file.events, file.switches, {true, true, true}, first, last);
    std::erase_if(entries, [&](const CalendarEntry& e) { return e.holiday && !file.switches.isOn(e.source); });
    return entries;
}

void addMark(DayMarks& marks, const CalendarEntry& entry)
{
    (entry.holiday ? marks.holiday : marks.family) = true;
    marks.names.push_back(entry.name);
}

} // namespace

MonthMarks monthMarks(const EventsFile& file, int month, int year)
{
    MonthMarks marks;
    const DateValue first = DateValue::fromYmd(year, month, 1);
    const DateValue last = DateValue::fromYmd(year, month, daysInMonth(year, month));
    for (const CalendarEntry& entry : markedEntries(file, first, last))
        addMark(marks[static_cast<std::size_t>(entry.day.day() - 1)], entry);
    return marks;
}

DayMarks dayMarks(const EventsFile& file, DateValue date)
{
    DayMarks marks;
    const DateValue day = DateValue::fromYmd(date.year(), date.month(), date.day());
    for (const CalendarEntry& entry : markedEntries(file, day, day))
        addMark(marks, entry);
    return marks;
}

std::string marksText(const DayMarks& marks, std::string_view separator)
{
    std::string text;
    for (const std::string& name : marks.names)
        text += (text.empty() ? "" : std::string(separator)) + name;
    return text;
}

} // namespace lumo
