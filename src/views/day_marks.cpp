/*
 * Turns the events file into marks per day. monthMarks and dayMarks ask switchedOnEntries for the
 * entries in a date range and fold each one into the DayMarks of its day through addMark.
 * marksText joins the names of one DayMarks for display.
 */
#include "views/day_marks.h"

#include "calendar/serial_day.h"
#include "events/calendar_entries.h"

namespace lumo {

namespace {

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
    for (const CalendarEntry& entry : switchedOnEntries(file.events, file.switches, first, last))
        addMark(marks[static_cast<std::size_t>(entry.day.day() - 1)], entry);
    return marks;
}

DayMarks dayMarks(const EventsFile& file, DateValue date)
{
    DayMarks marks;
    const DateValue day = DateValue::fromYmd(date.year(), date.month(), date.day());
    for (const CalendarEntry& entry : switchedOnEntries(file.events, file.switches, day, day))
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
