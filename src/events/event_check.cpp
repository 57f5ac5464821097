#include "events/event_check.h"

#include "calendar/lunar_table.h"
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
    Event only;
    only.name = name;
    return eventProblem(only);
}

EventProblem noteProblem(const std::string& note)
{
    Event only;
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

DraftCheck dateRefused(DateProblem problem, const YearlyDate& date)
{
    const bool lunarDate = date.calendar == CalendarKind::Lunar;
    const std::string day = std::to_string(date.day);
    const std::string month = std::to_string(date.month);
    const std::string year = date.year ? std::to_string(*date.year) : std::string();
    const std::string leaveBlank = "; để trống ô Năm nếu chỉ cần nhớ ngày hằng năm.";
    switch (problem) {
    case DateProblem::None: break;
    case DateProblem::DayOutOfRange:
        return refused(EventField::Day, lunarDate ? "Ngày: ngày âm lịch chỉ từ 1 đến 30, không có ngày " + day + "."
                                                  : "Ngày: tháng " + month + " dương lịch không có ngày " + day + ".");
    case DateProblem::MonthOutOfRange:
        return refused(EventField::Month, "Tháng: phải từ 1 đến 12, không phải " + month + ".");
    case DateProblem::LeapSolar:
        return refused(EventField::Leap, "Tháng nhuận: chỉ lịch âm mới có tháng nhuận; hãy chọn Âm lịch hoặc bỏ "
                                         "chọn Tháng nhuận.");
    case DateProblem::OutsideTable:
        if (*date.year < kFirstEventYear || *date.year > kLastEventYear)
            return refused(EventField::Year,
                           "Năm: năm " + year + " nằm ngoài bảng âm lịch (1900 đến 2199)" + leaveBlank);
        return refused(EventField::Year, "Năm: ngày " + day + "/" + month + "/" + year +
                                             " ở trước ngày đầu của bảng âm lịch (31/1/1900)" + leaveBlank);
    case DateProblem::NoSuchDay:
        return refused(EventField::Day, lunarDate ? "Ngày: tháng " + month + (date.leap ? " nhuận" : "") + " năm " +
                                                        year + " âm lịch chỉ có 29 ngày, không có ngày 30."
                                                  : "Ngày: năm " + year + " không có ngày " + day + "/" + month + ".");
    case DateProblem::NoSuchLeapMonth: {
        const int leapMonth = LeapMonth(*date.year);
        return refused(EventField::Leap, "Tháng nhuận: năm " + year + " âm lịch không có tháng " + month + " nhuận" +
                                             (leapMonth ? " (năm ấy nhuận tháng " + std::to_string(leapMonth) + ")."
                                                        : " (năm ấy không có tháng nhuận)."));
    }
    }
    return {};
}

} // namespace

DraftCheck checkDraft(const EventDraft& draft)
{
    Event event = draft.event;
    event.name = trimmed(event.name);
    event.note = trimmed(event.note);

    switch (nameProblem(event.name)) {
    case EventProblem::EmptyName:
        return refused(EventField::Name, "Tên: hãy gõ tên của ngày cần nhớ, ví dụ “Giỗ ông nội”.");
    case EventProblem::BadText:
        return refused(EventField::Name, "Tên: không được có dấu xuống dòng, dấu tab hay ký tự điều khiển.");
    default: break;
    }

    if (kindProblem(event.kind, event.date.calendar) == EventProblem::SolarGio)
        return refused(EventField::Calendar, "Lịch: ngày giỗ tính theo âm lịch; hãy chọn Âm lịch.");

    const std::string yearText = trimmed(draft.yearText);
    const std::optional<int> year = wholeNumber(yearText);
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

    if (remindProblem(event.remindDays) != EventProblem::None)
        return refused(EventField::Remind,
                       "Nhắc trước: số ngày phải từ 0 đến 30, không phải " + std::to_string(event.remindDays) + ".");
    if (noteProblem(event.note) != EventProblem::None)
        return refused(EventField::Note, "Ghi chú: chỉ được xuống dòng và tab, không được có ký tự điều khiển khác.");
    return {std::move(event), EventField::None, {}};
}

} // namespace lumo
