#include "events/event_check.h"

#include <gtest/gtest.h>

using namespace lumo;

namespace {

// Giỗ on 10/3 lunar, reminding 3 days ahead: every field valid.
EventDraft goodDraft()
{
    EventDraft draft;
    draft.event.name = "Giỗ ông nội";
    draft.event.kind = EventKind::DeathAnniversary;
    draft.event.date = {CalendarKind::Lunar, 10, 3, false, {}};
    draft.event.remindDays = 3;
    draft.yearText = "1985";
    return draft;
}

} // namespace

TEST(CheckDraft, KeepsAValidDraftTrimmedWithItsYear)
{
    EventDraft draft = goodDraft();
    draft.event.name = "  Giỗ ông nội \t";
    draft.event.note = "\n Làm ở nhà bác cả\nNhớ mua hoa  \n";
    draft.yearText = " 1985 ";
    const DraftCheck check = checkDraft(draft);
    ASSERT_TRUE(check.event);
    EXPECT_EQ(check.field, EventField::None);
    EXPECT_EQ(check.event->name, "Giỗ ông nội");
    EXPECT_EQ(check.event->note, "Làm ở nhà bác cả\nNhớ mua hoa");
    EXPECT_EQ(check.event->date.year, 1985);

    draft.yearText = "   ";
    draft.event.date.year = 2000; // the typed text decides, not what the event held
    ASSERT_TRUE(checkDraft(draft).event);
    EXPECT_EQ(checkDraft(draft).event->date.year, std::nullopt);
}

// Each refusal names its field first in the message, and the field is the
// first wrong one from the top of the form.
TEST(CheckDraft, RefusesNamingTheFirstWrongField)
{
    const struct Case {
        const char* what;
        void (*spoil)(EventDraft&);
        EventField field;
        const char* message;
    } cases[] = {
        {"blank name", [](EventDraft& d) { d.event.name = " \t "; }, EventField::Name,
         "Tên: hãy gõ tên của ngày cần nhớ, ví dụ “Giỗ ông nội”."},
        {"line break in the name", [](EventDraft& d) { d.event.name = "Giỗ\nông"; }, EventField::Name,
         "Tên: không được có dấu xuống dòng, dấu tab hay ký tự điều khiển."},
        {"name before all else",
         [](EventDraft& d) {
             d.event.name = "";
             d.event.date.day = 31;
         },
         EventField::Name, "Tên: hãy gõ tên của ngày cần nhớ, ví dụ “Giỗ ông nội”."},
        {"giỗ by the solar calendar", [](EventDraft& d) { d.event.date.calendar = CalendarKind::Solar; },
         EventField::Calendar, "Lịch: ngày giỗ tính theo âm lịch; hãy chọn Âm lịch."},
        {"lunar day 31", [](EventDraft& d) { d.event.date.day = 31; }, EventField::Day,
         "Ngày: ngày âm lịch chỉ từ 1 đến 30, không có ngày 31."},
        {"31 April",
         [](EventDraft& d) {
             d.event.kind = EventKind::Birthday;
             d.event.date = {CalendarKind::Solar, 31, 4, false, {}};
         },
         EventField::Day, "Ngày: tháng 4 dương lịch không có ngày 31."},
        {"month 13", [](EventDraft& d) { d.event.date.month = 13; }, EventField::Month,
         "Tháng: phải từ 1 đến 12, không phải 13."},
        {"leap on a solar date",
         [](EventDraft& d) {
             d.event.kind = EventKind::Other;
             d.event.date = {CalendarKind::Solar, 2, 9, true, {}};
         },
         EventField::Leap, "Tháng nhuận: chỉ lịch âm mới có tháng nhuận; hãy chọn Âm lịch hoặc bỏ chọn Tháng nhuận."},
        {"no leap 3 in 2024",
         [](EventDraft& d) {
             d.event.date.leap = true;
             d.yearText = "2024";
         },
         EventField::Leap, "Tháng nhuận: năm 2024 âm lịch không có tháng 3 nhuận (năm ấy không có tháng nhuận)."},
        {"no leap 3 in 2023, which has a leap 2",
         [](EventDraft& d) {
             d.event.date.leap = true;
             d.yearText = "2023";
         },
         EventField::Leap, "Tháng nhuận: năm 2023 âm lịch không có tháng 3 nhuận (năm ấy nhuận tháng 2)."},
        {"day 30 of a 29-day month",
         [](EventDraft& d) {
             d.event.date.day = 30;
             d.event.date.month = 1;
             d.yearText = "2024";
         },
         EventField::Day, "Ngày: tháng 1 năm 2024 âm lịch chỉ có 29 ngày, không có ngày 30."},
        {"29 February of a common year",
         [](EventDraft& d) {
             d.event.kind = EventKind::Birthday;
             d.event.date = {CalendarKind::Solar, 29, 2, false, {}};
             d.yearText = "2023";
         },
         EventField::Day, "Ngày: năm 2023 không có ngày 29/2."},
        {"year outside the table", [](EventDraft& d) { d.yearText = "1850"; }, EventField::Year,
         "Năm: năm 1850 nằm ngoài bảng âm lịch (1900 đến 2199); để trống ô Năm nếu chỉ cần nhớ ngày hằng năm."},
        {"solar day before the table",
         [](EventDraft& d) {
             d.event.kind = EventKind::Other;
             d.event.date = {CalendarKind::Solar, 15, 1, false, {}};
             d.yearText = "1900";
         },
         EventField::Year,
         "Năm: ngày 15/1/1900 ở trước ngày đầu của bảng âm lịch (31/1/1900); để trống ô Năm nếu chỉ cần nhớ ngày "
         "hằng năm."},
        {"year not a number", [](EventDraft& d) { d.yearText = "năm ngoái"; }, EventField::Year,
         "Năm: “năm ngoái” không phải là một năm; gõ năm bằng chữ số, ví dụ 1985, hoặc để trống nếu không nhớ năm."},
        {"day before an unreadable year",
         [](EventDraft& d) {
             d.event.date.day = 31;
             d.yearText = "x";
         },
         EventField::Day, "Ngày: ngày âm lịch chỉ từ 1 đến 30, không có ngày 31."},
        {"remind 31", [](EventDraft& d) { d.event.remindDays = 31; }, EventField::Remind,
         "Nhắc trước: số ngày phải từ 0 đến 30, không phải 31."},
        {"remind -1", [](EventDraft& d) { d.event.remindDays = -1; }, EventField::Remind,
         "Nhắc trước: số ngày phải từ 0 đến 30, không phải -1."},
        {"control character in the note", [](EventDraft& d) { d.event.note = "a\x07z"; }, EventField::Note,
         "Ghi chú: chỉ được xuống dòng và tab, không được có ký tự điều khiển khác."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventDraft draft = goodDraft();
        c.spoil(draft);
        const DraftCheck check = checkDraft(draft);
        EXPECT_FALSE(check.event);
        EXPECT_EQ(check.field, c.field);
        EXPECT_EQ(check.message, c.message);
    }
}
