/*
 * Checks the text form of the events file. formatEventsFile writes an EventsFile, meaning its
 * events, holiday switches and kept unread entries, and parseEventsFile reads text back into an
 * EventsFileReading. That reading holds either a file, or a bad line number and a problem text.
 * The tests cover exact output, round trips, hand-edited input, refusal of input that is no events
 * list, and wrong entries that are kept as text and written back on save. They also cover the
 * by-id operations and the fixing or removal of wrong entries. Id generators are lambdas over a
 * counter, so every fresh id can be predicted.
 */
#include "events/events_file.h"

#include <gtest/gtest.h>

using namespace lumo;

namespace {

// Three events cover three cases: a lunar date with a note and a reminder, a leap lunar month with
// defaults elsewhere, and a solar date with no base year. Two holiday switches, one on and one
// off, cover both written values.
EventsFile sample()
{
    EventsFile file;
    // Brace order used throughout: id, name, kind, date, remind days, note. The date is calendar,
    // day, month, leap flag, optional base year. The note holds a real newline, so Format can
    // check how it is escaped.
    file.events.push_back({"3f9a2c1b",
                           "Giỗ ông nội",
                           EventKind::DeathAnniversary,
                           {CalendarKind::Lunar, 10, 3, false, 1985},
                           3,
                           "Làm ở nhà bác cả\nNhớ mua hoa"});
    file.events.push_back(
        {"00ab0001", "Sinh nhật mẹ", EventKind::Birthday, {CalendarKind::Lunar, 1, 2, true, 2004}, 0, ""});
    // Solar 29/2 with no year is written and read back unchanged, because RoundTrip starts from
    // this sample.
    file.events.push_back({"00ab0002", "Ngày cưới", EventKind::Other, {CalendarKind::Solar, 29, 2, false, {}}, 30, ""});
    file.switches.set("mung-mot", true);
    file.switches.set("phat-dan", false);
    return file;
}

} // namespace

// The file as documented in docs/EVENTS.md.
TEST(EventsFile, Format)
{
    // Keys that hold defaults are left out: remind 0, an empty note and a missing year are never
    // written. A leap month follows the date as " leap", and the note's newline is written as
    // backslash-n. Sections are separated by one blank line, and no blank line follows the last
    // one.
    EXPECT_EQ(formatEventsFile(sample()), "# Lịch Lumo: ngày giỗ, sinh nhật, sự kiện và ngày lễ. Chương trình ghi tệp "
                                          "này; sửa tay thì giữ đúng dạng.\n"
                                          "lichlumo-events 1\n"
                                          "\n"
                                          "[holidays]\n"
                                          "mung-mot = on\n"
                                          "phat-dan = off\n"
                                          "\n"
                                          "[event 3f9a2c1b]\n"
                                          "name = Giỗ ông nội\n"
                                          "kind = gio\n"
                                          "lunar = 10/3\n"
                                          "year = 1985\n"
                                          "remind = 3\n"
                                          "note = Làm ở nhà bác cả\\nNhớ mua hoa\n"
                                          "\n"
                                          "[event 00ab0001]\n"
                                          "name = Sinh nhật mẹ\n"
                                          "kind = sinh-nhat\n"
                                          "lunar = 1/2 leap\n"
                                          "year = 2004\n"
                                          "\n"
                                          "[event 00ab0002]\n"
                                          "name = Ngày cưới\n"
                                          "kind = khac\n"
                                          "solar = 29/2\n"
                                          "remind = 30\n");
    // With no events and no switches set, only the comment and version line remain; there is no
    // empty [holidays] section.
    EXPECT_EQ(formatEventsFile({}), "# Lịch Lumo: ngày giỗ, sinh nhật, sự kiện và ngày lễ. Chương trình ghi tệp "
                                    "này; sửa tay thì giữ đúng dạng.\nlichlumo-events 1\n");
}

TEST(EventsFile, RoundTrip)
{
    EventsFile file = sample();
    // Texts that look like the format's own syntax stay texts.
    file.events.push_back({"x",
                           " = [event y] # \\n \\ ",
                           EventKind::Other,
                           {CalendarKind::Lunar, 30, 12, false, {}},
                           0,
                           "\tline 1\\\n\n[holidays]\nlichlumo-events 1\n  "});
    // This event has a four-byte emoji, CJK text and year 2199, the top of the accepted range. Its
    // note looks like a key line.
    file.events.push_back(
        {"zz-9", "😀 春节 Tết", EventKind::Birthday, {CalendarKind::Solar, 31, 12, false, 2199}, 1, "a = b"});
    const std::string text = formatEventsFile(file);
    const EventsFileReading reading = parseEventsFile(text);
    // On failure the bad line and the whole generated text are printed, so the broken spot can be
    // found.
    ASSERT_TRUE(reading.file) << reading.badLine << "\n" << text;
    EXPECT_EQ(*reading.file, file);

    // An empty file must survive the round trip and compare equal to a default EventsFile.
    EXPECT_EQ(parseEventsFile(formatEventsFile({})).file, EventsFile{});
}

// Hand edits in the same form are read: CRLF line ends, comments, blanks
// around '=', the defaults of leaving a key out, a switch set to its default.
TEST(EventsFile, ReadsHandEdits)
{
    // Only the ends of a value are trimmed: "  Giỗ  " becomes "Giỗ". Keys may come in any order,
    // since kind precedes name here.
    const EventsFileReading reading = parseEventsFile("\r\n# a comment\r\n  lichlumo-events 1  \r\n[holidays]\r\n"
                                                      "phat-dan=on\r\n[event a1]\r\nkind=gio\r\n  name =  Giỗ  \r\n"
                                                      "lunar =1/1\r\n# more\r\n");
    ASSERT_TRUE(reading.file) << reading.badLine;
    ASSERT_EQ(reading.file->events.size(), 1u);
    const Event& e = reading.file->events[0];
    EXPECT_EQ(e.name, "Giỗ");
    EXPECT_EQ(e.kind, EventKind::DeathAnniversary);
    EXPECT_EQ(e.date, (YearlyDate{CalendarKind::Lunar, 1, 1, false, {}}));
    EXPECT_EQ(e.remindDays, 0);
    // The switch was set to its default, so it records no change.
    EXPECT_TRUE(reading.file->switches.changes().empty());
}

// Only bytes that are no events list at all give no file.
TEST(EventsFile, RefusesWhatIsNoEventsList)
{
    // badLine counts from 1. It is 0 when no single line is to blame: empty text, text that is
    // only a comment, or a zero byte anywhere. The version line must be the first line that is
    // neither blank nor a comment.
    const struct {
        std::string text;
        int badLine;
    } cases[] = {
        {"", 0},
        {"# only a comment\n", 0},
        {"lichlumo-events 2\n", 1},
        {"# c\nlichlumo-events 1 \x01\n", 2},
        {"name = A\nlichlumo-events 1\n", 1},
        {std::string("lichlumo-events 1\n[event a1]\nname = A") + '\0' + "B\n", 0}, // a zero byte: binary
        {"\xEF\xBB\xBF\xEF\xBB\xBFlichlumo-events 1\n", 1},                         // one byte order mark only
    };
    for (const auto& c : cases) {
        const EventsFileReading reading = parseEventsFile(c.text);
        EXPECT_FALSE(reading.file) << c.text;
        EXPECT_EQ(reading.badLine, c.badLine) << c.text;
        // Every refusal must also say why.
        EXPECT_FALSE(reading.problem.empty()) << c.text;
    }
}

// Each wrong section or holiday line is kept as written, with its first
// wrong line and why; the event after it is read all the same, and a save
// writes the wrong part back byte for byte.
TEST(EventsFile, KeepsEachWrongEntryAndReadsTheRest)
{
    // Each body goes between the version line and a valid event b2. Parsing must still give a
    // file, and b2 must be read after the wrong part.
    const std::string head = "lichlumo-events 1\n";
    const std::string event = "[event a1]\nname = A\nkind = khac\nlunar = 1/1\n";
    const std::string after = "\n[event b2]\nname = B\nkind = khac\nlunar = 2/2\n";
    const struct {
        std::string body;
        int line;
        std::string why; // part of the problem
        std::string kept;
    } cases[] = {
        {"name = A\n", 2, "nằm ngoài các phần", "name = A\n"},
        {"[holidays]\nphat-dan = yes\n", 3, "on (bật) hoặc off (tắt)", "phat-dan = yes\n"},
        {"[holidays]\nno-such-holiday = on\n", 3, "không có ngày lễ khóa no-such-holiday", "no-such-holiday = on\n"},
        {"[holidays]\nphat-dan = on\nphat-dan = off\n", 4, "đã có ở dòng 3", "phat-dan = off\n"},
        {"[holidays]\n[holidays]\n", 3, "đã có ở dòng 2", "[holidays]\n"},
        {"[holiday]\n", 2, "chỉ có phần [holidays] và [event MÃ]", "[holiday]\n"},
        {"[event A1]\nname = A\n", 2, "mã sự kiện gồm", "[event A1]\nname = A\n"},
        {"[event ]\n", 2, "mã sự kiện gồm", "[event ]\n"},
        {"[event a1\n", 2, "chỉ có phần [holidays] và [event MÃ]", "[event a1\n"},
        {event + event, 6, "mã a1 đã dùng ở dòng 2", event},
        {event + "colour = red\n", 6, "không có khóa colour", event + "colour = red\n"},
        {event + "Name = B\n", 6, "không có khóa Name", event + "Name = B\n"},
        {event + "name = B\n", 6, "khóa name đã có ở dòng 3", event + "name = B\n"},
        {event + "solar = 1/1\n", 6, "chỉ được một trong lunar và solar", event + "solar = 1/1\n"},
        {event + "year = -5\n", 6, "năm gốc phải từ 1900 đến 2199", event + "year = -5\n"},
        {event + "year = 2200\n", 6, "năm gốc phải từ 1900 đến 2199", event + "year = 2200\n"},
        {event + "remind = 1e3\n", 6, "từ 0 đến 30", event + "remind = 1e3\n"},
        {event + "note = a\\qb\n", 6, "sau dấu \\ chỉ có", event + "note = a\\qb\n"},
        {event + "note = a\\\n", 6, "sau dấu \\ chỉ có", event + "note = a\\\n"},
        {event + "no equals sign\n", 6, "cần dạng KHÓA = GIÁ_TRỊ", event + "no equals sign\n"},
        {"[event a1]\nname = A\nkind = khac\n", 2, "thiếu lunar hoặc solar", ""},
        {"[event a1]\nkind = khac\nlunar = 1/1\n", 2, "thiếu name", ""},
        {"[event a1]\nname = A\nlunar = 1/1\n", 2, "thiếu kind", ""},
        {"[event a1]\nname = A\nkind = khac\nlunar = 31/1\n", 5, "từ 1 đến 30", ""},
        {"[event a1]\nname = A\nkind = khac\nlunar = 1/2 leap\nyear = 2007\n", 5, "không có tháng 2 nhuận", ""},
        {"[event a1]\nname = A\nkind = gio\nsolar = 1/1\n", 5, "ngày giỗ tính theo âm lịch", ""},
        {"[event a1]\nname = A\nkind = khac\nsolar = 1/1 leap\n", 5, "ngày dương lịch viết NGÀY/THÁNG", ""},
        {"[event a1]\nname = A\nkind = khac\nlunar = 1/1\nremind = 31\n", 6, "từ 0 đến 30", ""},
        {"[event a1]\nname = \\s\nkind = khac\nlunar = 1/1\n", 3, "tên sự kiện không được để trống", ""},
        {"[event a1]\nname = A\xff\nkind = khac\nlunar = 1/1\n", 3, "phải là UTF-8", ""},
        {"[event a1]\nname = A\\nB\nkind = khac\nlunar = 1/1\n", 3, "ký tự điều khiển", ""},
        {"[event a1]\nname = A\nkind = khac\nlunar = 1\n", 5, "NGÀY/THÁNG", ""},
        {"[event a1]\nname = A\nkind = khac\nlunar = 01/1/\n", 5, "NGÀY/THÁNG", ""},
        {"[event a1]\nname = A\nkind = dam-cuoi\nlunar = 1/1\n", 4, "gio, sinh-nhat hoặc khac", ""},
        {"[event a1]\r\nname = A\r\n# why\r\nkind = x\r\n\r\n", 5, "gio, sinh-nhat",
         "[event a1]\r\nname = A\r\n# why\r\nkind = x\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const EventsFileReading reading = parseEventsFile(head + c.body + after);
        ASSERT_TRUE(reading.file);
        const EventsFile& file = *reading.file;
        ASSERT_EQ(file.unread.size(), 1u);
        const UnreadEntry& entry = file.unread[0];
        EXPECT_EQ(entry.line, c.line);
        // Each problem text starts with "dòng N: ", where N is the same line number.
        EXPECT_TRUE(entry.problem.starts_with("dòng " + std::to_string(c.line) + ": ")) << entry.problem;
        EXPECT_NE(entry.problem.find(c.why), std::string::npos) << entry.problem;
        EXPECT_EQ(entry.text, c.kept.empty() ? c.body : c.kept);
        ASSERT_FALSE(file.events.empty());
        EXPECT_EQ(file.events.back().id, "b2");

        // A save must contain the kept text byte for byte. Reading it again must give the same
        // events and the same single unread entry, and formatting once more must give the same
        // text.
        const std::string saved = formatEventsFile(file);
        EXPECT_NE(saved.find(entry.text), std::string::npos) << saved;
        const EventsFileReading again = parseEventsFile(saved);
        ASSERT_TRUE(again.file);
        EXPECT_EQ(again.file->events, file.events);
        ASSERT_EQ(again.file->unread.size(), 1u);
        EXPECT_EQ(again.file->unread[0].text, entry.text);
        EXPECT_EQ(formatEventsFile(*again.file), saved);
    }
}

TEST(EventsFile, NamesTheWrongLineAndWhatItMayHold)
{
    const EventsFileReading reading = parseEventsFile("\xEF\xBB\xBFlichlumo-events 1\n\n[event a1]\nname = A\n"
                                                      "kind = khac\nlunar = 1/1\nremind = 45\n");
    ASSERT_TRUE(reading.file);
    ASSERT_EQ(reading.file->unread.size(), 1u);
    // The problem repeats the line as written, then the reason.
    EXPECT_EQ(reading.file->unread[0].problem, "dòng 7: remind = 45: số ngày nhắc trước phải từ 0 đến 30");
}

// A wrong section stays between the same neighbours, and its id is never
// given to a new event.
TEST(EventsFile, AWrongEntryKeepsItsPlaceAndItsId)
{
    // This section is wrong only because remind is out of range, yet its id is still recorded in
    // the unread entry.
    const std::string wrong = "[event 0000002a]\nname = X\nkind = khac\nlunar = 1/1\nremind = 45\n";
    const EventsFileReading reading = parseEventsFile("lichlumo-events 1\n[event a]\nname = A\nkind = khac\n"
                                                      "lunar = 1/1\n" +
                                                      wrong + "[event b]\nname = B\nkind = khac\nlunar = 2/2\n");
    ASSERT_TRUE(reading.file);
    EventsFile file = *reading.file;
    ASSERT_EQ(file.events.size(), 2u);
    ASSERT_EQ(file.unread.size(), 1u);
    EXPECT_EQ(file.unread[0].id, "0000002a");
    // Each part is searched for from where the previous match ended, so a match means the parts
    // appear in this order.
    const auto inOrder = [&](const std::string& text, std::vector<std::string_view> parts) {
        std::size_t from = 0;
        for (const std::string_view part : parts) {
            const std::size_t at = text.find(part, from);
            if (at == std::string::npos)
                return false;
            from = at + part.size();
        }
        return true;
    };
    EXPECT_TRUE(inOrder(formatEventsFile(file), {"[event a]", wrong, "[event b]"}));
    std::uint32_t next = 42;
    // The first draw, 42 = 0x2a, is the unread entry's id, so a second draw is made. 43 gives
    // "0000002b": ids are eight lowercase hex digits.
    EXPECT_EQ(freshEventId(file, [&] { return next++; }), "0000002b");

    // Removing either neighbour leaves the wrong section next to the event that remains.
    EventsFile withoutA = file;
    ASSERT_TRUE(removeEvent(withoutA, "a"));
    EXPECT_TRUE(inOrder(formatEventsFile(withoutA), {wrong, "[event b]"}));
    EventsFile withoutB = file;
    ASSERT_TRUE(removeEvent(withoutB, "b"));
    EXPECT_TRUE(inOrder(formatEventsFile(withoutB), {"[event a]", wrong}));
    // The counter is now 44 = 0x2c. The added event goes after the wrong section, at the end.
    addEvent(withoutB, file.events[1], [&] { return next++; });
    EXPECT_TRUE(inOrder(formatEventsFile(withoutB), {"[event a]", wrong, "[event 0000002c]"}));
}

TEST(EventsFile, FreshIds)
{
    EventsFile file;
    file.events.push_back({"0000002a", "A", EventKind::Other, {}, 0, ""});
    std::uint32_t next = 42;
    EXPECT_EQ(freshEventId(file, [&] { return next++; }), "0000002b"); // 42 is taken
    // A constant generator whose value is free is used on the first draw.
    EXPECT_EQ(freshEventId(file, [] { return 0xdeadbeefu; }), "deadbeef");
}

// Each operation by id on the first, a middle and the last event, and on an
// id the file lacks: the others keep their order and their fields.
TEST(EventsFile, OperationsById)
{
    // The uppercase case shows that ids are compared case-sensitively; the empty id matches
    // nothing.
    const EventsFile original = sample();
    const struct {
        const char* id;
        int index; // -1: not in the file
    } cases[] = {{"3f9a2c1b", 0}, {"00ab0001", 1}, {"00ab0002", 2}, {"00ab0003", -1}, {"", -1}, {"3F9A2C1B", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EventsFile file = original;
        // findEvent returns a pointer into file.events itself, or null.
        const Event* found = findEvent(file, c.id);
        ASSERT_EQ(found != nullptr, c.index >= 0);
        if (found) {
            EXPECT_EQ(found, &file.events[static_cast<std::size_t>(c.index)]);
        }

        // The edit carries the case's id, and replaceEvent matches by that id. When the id is
        // absent, the file stays equal to the original.
        Event edited{c.id, "Đã sửa", EventKind::Other, {CalendarKind::Solar, 1, 5, false, {}}, 1, ""};
        EXPECT_EQ(replaceEvent(file, edited), c.index >= 0);
        EventsFile expected = original;
        if (c.index >= 0)
            expected.events[static_cast<std::size_t>(c.index)] = edited;
        EXPECT_EQ(file, expected);

        file = original;
        EXPECT_EQ(removeEvent(file, c.id), c.index >= 0);
        expected = original;
        if (c.index >= 0)
            expected.events.erase(expected.events.begin() + c.index);
        EXPECT_EQ(file, expected);
    }
}

TEST(EventsFile, AddGivesAFreshIdAndAppends)
{
    EventsFile file = sample();
    // 0x00ab0001 and 0x00ab0002 are both sample ids, so the third draw, 0x00ab0003, is the one
    // used.
    std::uint32_t next = 0x00ab0001; // taken; the next one is free
    // The id given here is replaced by the fresh id.
    const Event added{"ignored", "Mới", EventKind::Other, {CalendarKind::Lunar, 5, 5, false, {}}, 0, ""};
    EXPECT_EQ(addEvent(file, added, [&] { return next++; }), "00ab0003");
    ASSERT_EQ(file.events.size(), 4u);
    EXPECT_EQ(file.events.back().id, "00ab0003");
    EXPECT_EQ(file.events.back().name, "Mới");
    EXPECT_EQ(findEvent(file, "00ab0003"), &file.events.back());
}

// A wrong entry's text fixed is read as an event in its place; one that is
// gone (changed elsewhere meanwhile) is neither replaced nor removed.
TEST(EventsFile, FixesOrRemovesAWrongEntry)
{
    // Section b lacks kind and a date, so it becomes the only unread entry, with a before it and c
    // after it.
    const std::string head = "lichlumo-events 1\n[event a]\nname = A\nkind = khac\nlunar = 1/1\n";
    const std::string tail = "[event c]\nname = C\nkind = khac\nlunar = 3/3\n";
    EventsFile file = *parseEventsFile(head + "[event b]\nname = B\n" + tail).file;
    const UnreadEntry wrong = file.unread.at(0);
    // This copy differs only in its text, so it matches no entry. Both calls must return false and
    // leave the file untouched.
    UnreadEntry gone = wrong;
    gone.text = "[event b]\n";
    EventsFile unchanged = file;
    EXPECT_FALSE(replaceUnreadText(unchanged, gone, "x"));
    EXPECT_FALSE(removeUnread(unchanged, gone));
    EXPECT_EQ(unchanged, file);

    EventsFile fixed = file;
    // The new text needs no final newline. After saving and reading again it is event b, at index
    // 1 between a and c.
    ASSERT_TRUE(replaceUnreadText(fixed, wrong, "[event b]\nname = B\nkind = gio\nlunar = 2/2"));
    const EventsFileReading again = parseEventsFile(formatEventsFile(fixed));
    ASSERT_TRUE(again.file);
    EXPECT_TRUE(again.file->unread.empty());
    ASSERT_EQ(again.file->events.size(), 3u);
    EXPECT_EQ(again.file->events[1].id, "b");

    ASSERT_TRUE(removeUnread(file, wrong));
    // Removing the entry drops its section from the saved text entirely.
    EXPECT_EQ(formatEventsFile(file).find("[event b]"), std::string::npos);
}
