/*
 * Checks an editor's draft field by field, in the order of the form, and returns either the event
 * ready to keep or the first refused field with a Vietnamese message. checkDraft trims the name
 * and the note and reads the year from its own text. Each field then goes through eventProblem
 * alone, on an otherwise valid Event, or through dateProblem for the date. Each message starts
 * with the field's label.
 */
#include "events/event_check.h"

#include "events/event_texts.h"
#include "events/yearly_rule.h"
#include "shell/typed_number.h"

namespace lumo {
namespace {

DraftCheck refused(EventField field, std::string message)
{
    return {std::nullopt, field, std::move(message)};
}

// One field at a time through eventProblem, the others left valid, so the
// first wrong field on the form is the one named.
EventProblem nameProblem(const std::string& name)
{
    // A default Event with only the name set: its empty note, zero reminder and default kind pass,
    // so only the name can fail.
    Event only;
    only.name = name;
    return eventProblem(only);
}

EventProblem noteProblem(const std::string& note)
{
    Event only;
    // "-" is a name that passes, so only the note is judged.
    only.name = "-";
    only.note = note;
    return eventProblem(only);
}

EventProblem kindProblem(EventKind kind, CalendarKind calendar)
{
    Event only;
    only.name = "-";
    only.kind = kind;
    only.date.calendar = calendar;
    return eventProblem(only);
}

EventProblem remindProblem(int remindDays)
{
    Event only;
    only.name = "-";
    only.remindDays = remindDays;
    return eventProblem(only);
}

// The editor's field a date problem is about, and the field's label.
EventField dateField(DateProblem problem)
{
    switch (problem) {
    case DateProblem::None: return EventField::None;
    case DateProblem::DayOutOfRange:
    case DateProblem::NoSuchDay: return EventField::Day;
    case DateProblem::MonthOutOfRange: return EventField::Month;
    case DateProblem::LeapSolar:
    case DateProblem::NoSuchLeapMonth: return EventField::Leap;
    case DateProblem::OutsideTable: return EventField::Year;
    }
    return EventField::None;
}

std::string dateFieldLabel(EventField field)
{
    switch (field) {
    case EventField::Day: return "Ngày";
    case EventField::Month: return "Tháng";
    case EventField::Leap: return "Tháng nhuận";
    case EventField::Year: return "Năm";
    default: return {};
    }
}

// Precondition: problem is not None.
DraftCheck dateRefused(DateProblem problem, const YearlyDate& date)
{
    const EventField field = dateField(problem);
    return refused(field, dateFieldLabel(field) + ": " + dateProblemText(problem, date, DateWording::Editor) + ".");
}

} // namespace

DraftCheck checkDraft(const EventDraft& draft)
{
    Event event = draft.event;
    event.name = trimmed(event.name);
    event.note = trimmed(event.note);

    // Checked before nameProblem because eventProblem reports a bidi control as BadText too, which
    // would give the line-break message instead.
    if (nameTextProblem(event.name) == NameTextProblem::BidiControl)
        return refused(EventField::Name, "Tên: không được có ký tự điều khiển hướng chữ (như U+202E, U+200F), chúng "
                                         "làm chữ hiện sai thứ tự.");
    switch (nameProblem(event.name)) {
    case EventProblem::EmptyName:
        return refused(EventField::Name, "Tên: hãy gõ tên của ngày cần nhớ, ví dụ “Giỗ ông nội”.");
    case EventProblem::BadText:
        return refused(EventField::Name, "Tên: không được có dấu xuống dòng, dấu tab hay ký tự điều khiển.");
    default: break;
    }

    if (kindProblem(event.kind, event.date.calendar) == EventProblem::SolarGio)
        return refused(EventField::Calendar, "Lịch: ngày giỗ tính theo âm lịch; hãy chọn Âm lịch.");

    // A year that cannot be read is left out of the date so that the day and month can still be
    // checked, and it is refused only after them. Example: a day out of range with year text "abc"
    // is refused for the day.
    const std::string yearText = trimmed(draft.yearText);
    const std::optional<int> year = wholeNumber(yearText);
    // The year comes only from yearText; any year already in the draft's date is dropped.
    event.date.year.reset();
    if (!yearText.empty() && year)
        event.date.year = *year;
    // The day and month come before the year on the form.
    if (const DateProblem problem = dateProblem(event.date); problem != DateProblem::None)
        return dateRefused(problem, event.date);
    if (!yearText.empty() && !year)
        return refused(EventField::Year, "Năm: “" + yearText +
                                             "” không phải là một năm; gõ năm bằng chữ số, ví dụ 1985, hoặc để "
                                             "trống nếu không nhớ năm.");

    // Example: remindDays 31 gives the message ending "không phải 31.".
    if (remindProblem(event.remindDays) != EventProblem::None)
        return refused(EventField::Remind,
                       "Nhắc trước: số ngày phải từ 0 đến 30, không phải " + std::to_string(event.remindDays) + ".");
    if (noteProblem(event.note) != EventProblem::None)
        return refused(EventField::Note, "Ghi chú: chỉ được xuống dòng và tab, không được có ký tự điều khiển khác.");
    // The returned event carries the trimmed name and note and the year read from yearText.
    return {std::move(event), EventField::None, {}};
}

} // namespace lumo
