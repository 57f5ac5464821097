#include "events/events_file.h"

#include <gtest/gtest.h>

using namespace lumo;

namespace {

EventsFile sample()
{
    EventsFile file;
    file.events.push_back({"3f9a2c1b",
                           "Giỗ ông nội",
                           EventKind::DeathAnniversary,
                           {CalendarKind::Lunar, 10, 3, false, 1985},
                           3,
                           "Làm ở nhà bác cả\nNhớ mua hoa"});
    file.events.push_back(
        {"00ab0001", "Sinh nhật mẹ", EventKind::Birthday, {CalendarKind::Lunar, 1, 2, true, 2004}, 0, ""});
    file.events.push_back({"00ab0002", "Ngày cưới", EventKind::Other, {CalendarKind::Solar, 29, 2, false, {}}, 30, ""});
    file.switches.set("mung-mot", true);
    file.switches.set("phat-dan", false);
    return file;
}

} // namespace

// The file as documented in docs/EVENTS.md.
TEST(EventsFile, Format)
{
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
    file.events.push_back(
        {"zz-9", "😀 春节 Tết", EventKind::Birthday, {CalendarKind::Solar, 31, 12, false, 2199}, 1, "a = b"});
    const std::string text = formatEventsFile(file);
    const EventsFileReading reading = parseEventsFile(text);
    ASSERT_TRUE(reading.file) << reading.badLine << "\n" << text;
    EXPECT_EQ(*reading.file, file);

    EXPECT_EQ(parseEventsFile(formatEventsFile({})).file, EventsFile{});
}

// Hand edits in the same form are read: CRLF line ends, comments, blanks
// around '=', the defaults of leaving a key out, a switch set to its default.
TEST(EventsFile, ReadsHandEdits)
{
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
    EXPECT_TRUE(reading.file->switches.changes().empty());
}

// Anything not whole and valid is refused, with the first wrong line.
TEST(EventsFile, RefusesWhatItCannotReadWhole)
{
    const std::string head = "lichlumo-events 1\n";
    const std::string event = "[event a1]\nname = A\nkind = khac\nlunar = 1/1\n";
    struct Case {
        std::string text;
        int badLine;
    };
    const Case cases[] = {
        {"", 0},
        {"# only a comment\n", 0},
        {"lichlumo-events 2\n", 1},
        {"lichlumo-events 1 \x01\n", 1},
        {head + "name = A\n", 2},
        {head + "[holidays]\nphat-dan = yes\n", 3},
        {head + "[holidays]\nno-such-holiday = on\n", 3},
        {head + "[holidays]\nphat-dan = on\nphat-dan = off\n", 4},
        {head + "[holidays]\n[holidays]\n", 3},
        {head + "[holiday]\n", 2},
        {head + "[event A1]\nname = A\n", 2},
        {head + "[event ]\n", 2},
        {head + "[event a1\n", 2},
        {head + event + event, 6},
        {head + event + "colour = red\n", 6},
        {head + event + "name = B\n", 6},
        {head + event + "solar = 1/1\n", 6},
        {head + event + "year = -5\n", 6},
        {head + event + "remind = 1e3\n", 6},
        {head + event + "note = a\\qb\n", 6},
        {head + event + "note = a\\\n", 6},
        {head + event + "no equals sign\n", 6},
        {head + "[event a1]\nname = A\nkind = khac\n", 2},               // no date
        {head + "[event a1]\nkind = khac\nlunar = 1/1\n", 2},            // no name
        {head + "[event a1]\nname = A\nlunar = 1/1\n", 2},               // no kind
        {head + "[event a1]\nname = A\nkind = khac\nlunar = 31/1\n", 2}, // no such day
        {head + "[event a1]\nname = A\nkind = khac\nlunar = 1/2 leap\nyear = 2007\n", 2},
        {head + "[event a1]\nname = A\nkind = gio\nsolar = 1/1\n", 2},       // a giỗ is lunar
        {head + "[event a1]\nname = A\nkind = khac\nsolar = 1/1 leap\n", 5}, // leap is lunar only
        {head + "[event a1]\nname = A\nkind = khac\nlunar = 1/1\nremind = 31\n", 2},
        {head + "[event a1]\nname = \\s\nkind = khac\nlunar = 1/1\n", 2},   // a blank name
        {head + "[event a1]\nname = A\xff\nkind = khac\nlunar = 1/1\n", 2}, // not UTF-8
        {head + "[event a1]\nname = A\\nB\nkind = khac\nlunar = 1/1\n", 2}, // a line break in a name
        {head + "[event a1]\nname = A\nkind = khac\nlunar = 1\n", 5},
        {head + "[event a1]\nname = A\nkind = khac\nlunar = 01/1/\n", 5},
        {head + "[event a1]\nname = A\nkind = dam-cuoi\nlunar = 1/1\n", 4},
    };
    for (const Case& c : cases) {
        const EventsFileReading reading = parseEventsFile(c.text);
        EXPECT_FALSE(reading.file) << c.text;
        EXPECT_EQ(reading.badLine, c.badLine) << c.text;
    }
}

TEST(EventsFile, FreshIds)
{
    EventsFile file;
    file.events.push_back({"0000002a", "A", EventKind::Other, {}, 0, ""});
    std::uint32_t next = 42;
    EXPECT_EQ(freshEventId(file, [&] { return next++; }), "0000002b"); // 42 is taken
    EXPECT_EQ(freshEventId(file, [] { return 0xdeadbeefu; }), "deadbeef");
}

// Each operation by id on the first, a middle and the last event, and on an
// id the file lacks: the others keep their order and their fields.
TEST(EventsFile, OperationsById)
{
    const EventsFile original = sample();
    const struct {
        const char* id;
        int index; // -1: not in the file
    } cases[] = {{"3f9a2c1b", 0}, {"00ab0001", 1}, {"00ab0002", 2}, {"00ab0003", -1}, {"", -1}, {"3F9A2C1B", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EventsFile file = original;
        const Event* found = findEvent(file, c.id);
        ASSERT_EQ(found != nullptr, c.index >= 0);
        if (found) {
            EXPECT_EQ(found, &file.events[static_cast<std::size_t>(c.index)]);
        }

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
    std::uint32_t next = 0x00ab0001; // taken; the next one is free
    const Event added{"ignored", "Mới", EventKind::Other, {CalendarKind::Lunar, 5, 5, false, {}}, 0, ""};
    EXPECT_EQ(addEvent(file, added, [&] { return next++; }), "00ab0003");
    ASSERT_EQ(file.events.size(), 4u);
    EXPECT_EQ(file.events.back().id, "00ab0003");
    EXPECT_EQ(file.events.back().name, "Mới");
    EXPECT_EQ(findEvent(file, "00ab0003"), &file.events.back());
}
