/*
 * Covers checkDraft, which turns an editor draft into a trimmed Event or refuses it, naming the
 * first wrong field with a message prefixed by that field's label. Also covers nameTextProblem and
 * eventProblem, which judge a name's text. Each refusal case starts from one valid draft and
 * spoils one or two fields, so every refusal traces back to that change. Names are built from code
 * points through a local UTF-8 encoder, so blank, bidirectional and visible characters are each
 * tried alone and among others.
 */
#include "events/event_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "shell/utf.h"

using namespace lumo;

namespace {

// Giỗ on 10/3 lunar, reminding 3 days ahead: every field valid.
EventDraft goodDraft()
{
    // A death anniversary on a non-leap lunar date, reminding 3 days ahead, passes every check;
    // the year comes from yearText, not from date.year.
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
    // Name and note both lose surrounding spaces, tabs and line breaks while the note keeps its
    // inner line break, and yearText " 1985 " becomes date.year 1985.
    const DraftCheck check = checkDraft(draft);
    ASSERT_TRUE(check.event);
    EXPECT_EQ(check.field, EventField::None);
    EXPECT_EQ(check.event->name, "Giỗ ông nội");
    EXPECT_EQ(check.event->note, "Làm ở nhà bác cả\nNhớ mua hoa");
    EXPECT_EQ(check.event->date.year, 1985);

    // All-space year text counts as no year, so the draft stays valid instead of failing as an
    // unreadable number.
    draft.yearText = "   ";
    draft.event.date.year = 2000; // the typed text decides, not what the event held
    ASSERT_TRUE(checkDraft(draft).event);
    EXPECT_EQ(checkDraft(draft).event->date.year, std::nullopt);
}

// Each refusal names its field first in the message, and the field is the
// first wrong one from the top of the form.
TEST(CheckDraft, RefusesNamingTheFirstWrongField)
{
    // spoil is a plain function pointer, so each case's lambda must capture nothing; message is
    // the whole expected text, label included.
    const struct Case {
        const char* what;
        void (*spoil)(EventDraft&);
        EventField field;
        const char* message;
    } cases[] = {
        {"blank name", [](EventDraft& d) { d.event.name = " \t "; }, EventField::Name,
         "Tên: hãy gõ tên của ngày cần nhớ, ví dụ “Giỗ ông nội”."},
        {"name of invisible characters", [](EventDraft& d) { d.event.name = "\u00A0\u3000\u200B\uFEFF"; },
         EventField::Name, "Tên: hãy gõ tên của ngày cần nhớ, ví dụ “Giỗ ông nội”."},
        {"bidirectional control in the name", [](EventDraft& d) { d.event.name = "Giỗ \u202Eông"; }, EventField::Name,
         "Tên: không được có ký tự điều khiển hướng chữ (như U+202E, U+200F), chúng làm chữ hiện sai thứ tự."},
        {"line break in the name", [](EventDraft& d) { d.event.name = "Giỗ\nông"; }, EventField::Name,
         "Tên: không được có dấu xuống dòng, dấu tab hay ký tự điều khiển."},
        {"name before all else",
         [](EventDraft& d) {
             // Both name and day are wrong; the refusal names Name, the field nearest the top of
             // the form.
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
             // The kind changes too, because a death anniversary on a solar date would be refused
             // at Calendar before the day is looked at.
             d.event.kind = EventKind::Birthday;
             d.event.date = {CalendarKind::Solar, 31, 4, false, {}};
         },
         EventField::Day, "Ngày: tháng 4 dương lịch không có ngày 31."},
        {"month 13", [](EventDraft& d) { d.event.date.month = 13; }, EventField::Month,
         "Tháng: phải từ 1 đến 12, không phải 13."},
        {"leap on a solar date",
         [](EventDraft& d) {
             // Kind Other allows the solar calendar, so only the leap flag is wrong.
             d.event.kind = EventKind::Other;
             d.event.date = {CalendarKind::Solar, 2, 9, true, {}};
         },
         EventField::Leap, "Tháng nhuận: chỉ lịch âm mới có tháng nhuận; hãy chọn Âm lịch hoặc bỏ chọn Tháng nhuận."},
        {"no leap 3 in 2024",
         [](EventDraft& d) {
             // goodDraft's month is 3, so this asks for a leap month 3 in the typed year; a
             // problem that needs the year is still reported on Leap, not Year.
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
             // Day 30 is inside the 1-to-30 lunar range, so only the month's length in the typed
             // year, 29 days, refuses it, and the refusal falls on Day.
             d.event.date.day = 30;
             d.event.date.month = 1;
             d.yearText = "2024";
         },
         EventField::Day, "Ngày: tháng 1 năm 2024 âm lịch chỉ có 29 ngày, không có ngày 30."},
        {"29 February of a common year",
         [](EventDraft& d) {
             // Birthday allows a solar date; 29/2 fails only because 2023 is a common year.
             d.event.kind = EventKind::Birthday;
             d.event.date = {CalendarKind::Solar, 29, 2, false, {}};
             d.yearText = "2023";
         },
         EventField::Day, "Ngày: năm 2023 không có ngày 29/2."},
        {"year outside the table", [](EventDraft& d) { d.yearText = "1850"; }, EventField::Year,
         "Năm: năm 1850 nằm ngoài bảng âm lịch (1900 đến 2199); để trống ô Năm nếu chỉ cần nhớ ngày hằng năm."},
        {"solar day before the table",
         [](EventDraft& d) {
             // 15/1/1900 is a real solar day, but with its year it lies before the lunar table's
             // first day, so the refusal falls on Year.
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
             // With a wrong day and an unreadable year together, Day is reported, as it sits above
             // Year in the form.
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
    // A fresh goodDraft per case keeps one spoil from leaking into the next; SCOPED_TRACE labels
    // any failure with the case's name.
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

// Every space and invisible character alone or together is blank; one
// visible character, even a combining mark or a space-like symbol, is not.
// A bidirectional control anywhere is told, blank or not.
TEST(NameText, BlankAndBidirectionalControls)
{
    // Code points counted as blank; each is tried alone, all together, and each around a visible
    // letter.
    const char32_t blanks[] = {0x09,   0x20,   0x85,   0xA0,   0xAD,    0x34F,   0x115F,  0x1160,  0x1680, 0x17B4,
                               0x17B5, 0x180B, 0x180E, 0x180F, 0x2000,  0x2007,  0x200A,  0x200B,  0x200C, 0x200D,
                               0x2028, 0x2029, 0x202F, 0x205F, 0x2060,  0x2064,  0x206F,  0x2800,  0x3000, 0x3164,
                               0xFE00, 0xFE0F, 0xFEFF, 0xFFA0, 0xE0001, 0xE0020, 0xE007F, 0xE0100, 0xE0FFF};
    // Bidirectional controls get their own problem, not Blank, even when one stands alone.
    const char32_t bidi[] = {0x061C, 0x200E, 0x200F, 0x202A, 0x202B, 0x202C,
                             0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069};
    // Each of these makes a name non-blank even between 0x3000 and 0x200B, both taken from blanks.
    const char32_t visible[] = {'x',    0x300,  0x1EA0, 0x061B, 0x061D, 0x1681, 0x2010,  0x2027,  0x2030,  0x205E,
                                0x2070, 0x3001, 0xFE10, 0xFEFE, 0xFFA1, 0xFFFD, 0xDFFFF, 0xE1000, 0x1F600, 0x2801};
    // Below 0x10000 encodeUtf8 writes one to three bytes, which fit the buffer; above it the four
    // bytes are built by hand: 0xF0 with the top three bits, then three continuation bytes of six
    // bits each, so 0x10000 gives F0 90 80 80.
    const auto utf8 = [](const std::u32string& text) {
        std::string out;
        for (const char32_t c : text) {
            if (c < 0x10000) {
                char bytes[3];
                out.append(bytes, static_cast<std::size_t>(encodeUtf8(c, bytes)));
            } else {
                out += static_cast<char>(0xF0 | (c >> 18));
                out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        return out;
    };
    EXPECT_EQ(nameTextProblem(""), NameTextProblem::Blank);
    EXPECT_EQ(nameTextProblem(utf8(std::u32string(std::begin(blanks), std::end(blanks)))), NameTextProblem::Blank);
    // A blank alone is Blank, but between visible letters it passes: blanks are refused only when
    // nothing else is there.
    for (const char32_t c : blanks) {
        EXPECT_EQ(nameTextProblem(utf8({c})), NameTextProblem::Blank) << std::hex << static_cast<std::uint32_t>(c);
        EXPECT_EQ(nameTextProblem(utf8({c, 'A', c})), NameTextProblem::None)
            << std::hex << static_cast<std::uint32_t>(c);
    }
    // A bidirectional control is reported even alone, where the name would otherwise be blank, and
    // also inside text after a no-break space.
    for (const char32_t c : bidi) {
        EXPECT_EQ(nameTextProblem(utf8({c})), NameTextProblem::BidiControl)
            << std::hex << static_cast<std::uint32_t>(c);
        EXPECT_EQ(nameTextProblem(utf8({'A', 0xA0, 'b', c, 'C'})), NameTextProblem::BidiControl)
            << std::hex << static_cast<std::uint32_t>(c);
    }
    for (const char32_t c : visible)
        EXPECT_EQ(nameTextProblem(utf8({0x3000, c, 0x200B})), NameTextProblem::None)
            << std::hex << static_cast<std::uint32_t>(c);
    EXPECT_EQ(nameTextProblem("\xff"), NameTextProblem::None); // read as U+FFFD

    // eventProblem, which every reader and writer of events uses, refuses both.
    Event event;
    // eventProblem maps a blank name to EmptyName and a bidirectional control, alone or among
    // letters, to BadText.
    event.name = utf8({0xA0, 0x3000, 0x200D});
    EXPECT_EQ(eventProblem(event), EventProblem::EmptyName);
    event.name = utf8({'A', 0x2067, 'B'});
    EXPECT_EQ(eventProblem(event), EventProblem::BadText);
    event.name = utf8({0x202E});
    EXPECT_EQ(eventProblem(event), EventProblem::BadText);
}
