/*
 * Checks how one event's definition becomes calendar resources and comes back. Each occurrence in
 * a window of years gets one resource, named by event id and year, holding the VEVENT the export
 * writes plus X-LICHLUMO lines carrying the definition's fields. syncIdOfName and syncDefinitionOf
 * read names and texts back and give nothing for ones not written this way. syncContent reduces a
 * text to what counts for comparison, so folding, reordering, stamps and servers' own properties
 * are not changes.
 */
#include "sync/sync_resource.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "events/calendar_entries.h"
#include "events/icalendar.h"

namespace lumo {
namespace {

// With this day the window runs from 2025-01-01 to 2036-12-31: the start of the previous year to
// the end of ten years on.
const DateValue kToday = DateValue::fromYmd(2026, 12, 13);

SyncDefinition gio()
{
    // The note holds a semicolon, a comma, a line break and a backslash, all of which the resource
    // must escape; revision 7 and the change time reappear in the REV and CHANGED lines.
    return {{"1a2b3c4d",
             "Giỗ ông nội",
             EventKind::DeathAnniversary,
             {CalendarKind::Lunar, 10, 3, false, 2024},
             3,
             "Về quê; nhớ mua hoa, quả\nvà \\ nhang"},
            7,
            1781251500}; // 2026-06-12 08:05:00 UTC
}

// The VEVENT of a text, its X-LICHLUMO lines left out.
std::string plainEvent(const std::string& ics)
{
    // Lines run from BEGIN:VEVENT up to, not including, END:VEVENT, each ended by CRLF; dropping
    // the X-LICHLUMO- lines lets the two texts compare on what both write.
    const std::size_t begin = ics.find("BEGIN:VEVENT"), end = ics.find("END:VEVENT");
    std::string out;
    std::size_t at = begin;
    while (at < end) {
        const std::size_t next = ics.find("\r\n", at) + 2;
        if (ics.compare(at, 11, "X-LICHLUMO-") != 0)
            out += ics.substr(at, next - at);
        at = next;
    }
    return out;
}

TEST(SyncResource, NamesGiveBackTheirEventId)
{
    EXPECT_EQ(syncResourceName("1a2b3c4d", 2026), "lichlumo-1a2b3c4d-2026.ics");
    // The id is what lies between the prefix and the last dash, so an id with dashes comes back
    // whole. Any name not exactly as syncResourceName writes it gives an empty id: a year with a
    // leading zero, an empty id or year, upper-case letters, another prefix or extension, or a
    // missing dash.
    const struct {
        const char* name;
        const char* id;
    } cases[] = {
        {"lichlumo-1a2b3c4d-2026.ics", "1a2b3c4d"},
        {"lichlumo-my-own-id-1999.ics", "my-own-id"},
        {"lichlumo-1a2b3c4d-02026.ics", ""}, // not a name we make
        {"lichlumo-1a2b3c4d-.ics", ""},
        {"lichlumo--2026.ics", ""},
        {"lichlumo-1A2B-2026.ics", ""},
        {"lichlumo-1a2b3c4d-2026.ICS", ""},
        {"other-1a2b3c4d-2026.ics", ""},
        {"lichlumo-1a2b3c4d2026.ics", ""},
        {"1a2b3c4d@example.org.ics", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(syncIdOfName(c.name), c.id) << c.name;
}

// Every kept occurrence in the window, named by the year of the date's own
// calendar; the death itself and the years before it have none.
TEST(SyncResource, OneResourcePerKeptOccurrenceInTheWindow)
{
    const SyncWindow window = syncWindow(kToday);
    EXPECT_EQ(window.first, DateValue::fromYmd(2025, 1, 1));
    EXPECT_EQ(window.last, DateValue::fromYmd(2036, 12, 31));
    std::vector<std::string> names;
    for (const SyncResource& r : syncResources(gio(), window))
        names.push_back(r.name);
    // The death year 2024 lies before the window, so each of the twelve years 2025 through 2036
    // has an occurrence.
    std::vector<std::string> expected;
    for (int year = 2025; year <= 2036; ++year)
        expected.push_back(syncResourceName("1a2b3c4d", year));
    EXPECT_EQ(names, expected);

    // A lunar date late in the lunar year falls in the next solar year: its
    // resource is named by the lunar year.
    SyncDefinition late = gio();
    // Lunar 20/12 with no year: the occurrence of lunar year 2024 lands in solar 2025, so the
    // first resource carries the name 2024 and a day in 2025.
    late.event.date = {CalendarKind::Lunar, 20, 12, false, std::nullopt};
    const std::vector<SyncResource> resources = syncResources(late, window);
    ASSERT_FALSE(resources.empty());
    EXPECT_EQ(resources.front().name, syncResourceName("1a2b3c4d", 2024));
    EXPECT_EQ(resources.front().day.year(), 2025);
}

// The calendar shows the occurrence exactly as the export writes it, so a
// phone shows the same; the definition rides along.
TEST(SyncResource, TheEventIsWrittenAsTheExportWritesIt)
{
    const SyncDefinition d = gio();
    const std::vector<SyncResource> resources = syncResources(d, syncWindow(kToday));
    // Index 1 is 2026 because the resources run by year from 2025.
    const SyncResource& r = resources[1]; // 2026
    // Exporting just that one day gives the single entry to compare, stamped with the definition's
    // change time.
    const std::vector<CalendarEntry> entries =
        calendarEntries({d.event}, HolidaySwitches(), {false, false, true}, r.day, r.day);
    ASSERT_EQ(entries.size(), 1u);
    const std::string exported = icsCalendar(entries, d.changed);
    EXPECT_EQ(plainEvent(r.ics), plainEvent(exported));
    EXPECT_TRUE(r.ics.starts_with("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(r.ics.ends_with("END:VEVENT\r\nEND:VCALENDAR\r\n"));
    // Escaping follows iCalendar text rules: a backslash before ';' and ',', the line break as \n,
    // the backslash doubled. DeathAnniversary is written as gio and the leap flag as 0 or 1.
    for (const char* line :
         {"X-LICHLUMO-ID:1a2b3c4d\r\n", "X-LICHLUMO-REV:7\r\n", "X-LICHLUMO-CHANGED:20260612T080500Z\r\n",
          "X-LICHLUMO-KIND:gio\r\n", "X-LICHLUMO-CALENDAR:lunar\r\n", "X-LICHLUMO-DAY:10\r\n", "X-LICHLUMO-MONTH:3\r\n",
          "X-LICHLUMO-LEAP:0\r\n", "X-LICHLUMO-YEAR:2024\r\n", "X-LICHLUMO-REMIND:3\r\n",
          "X-LICHLUMO-NOTE:Về quê\\; nhớ mua hoa\\, quả\\nvà \\\\ nhang\r\n"})
        EXPECT_NE(r.ics.find(line), std::string::npos) << line;
    EXPECT_EQ(syncResources(d, syncWindow(kToday))[1].ics, r.ics) << "the same definition, the same bytes";
}

TEST(SyncResource, DefinitionsComeBackWhole)
{
    std::vector<SyncDefinition> cases;
    cases.push_back(gio());
    SyncDefinition birthday = gio();
    // A solar 29 February falls only in leap years, 2028, 2032 and 2036 in this window, and its
    // name holds a comma and quotes; a zero revision and time must survive too.
    birthday.event = {"b-1", "Sinh nhật mẹ, \"Ba\"", EventKind::Birthday, {CalendarKind::Solar, 29, 2, false, 1960}, 0,
                      ""};
    birthday.revision = 0;
    birthday.changed = 0;
    cases.push_back(birthday);
    SyncDefinition leap = gio();
    leap.event.date = {CalendarKind::Lunar, 1, 2, true, 2023}; // 2023 has a leap second month
    leap.event.kind = EventKind::Other;
    leap.event.name = std::string(120, 'x') + "ữ"; // folded
    cases.push_back(leap);
    SyncDefinition noYear = gio();
    // No year and a revision past 32 bits exercise the optional field and 64-bit numbers.
    noYear.event.date.year.reset();
    noYear.revision = 123456789012;
    cases.push_back(noYear);
    for (const SyncDefinition& d : cases) {
        const std::vector<SyncResource> resources = syncResources(d, syncWindow(kToday));
        ASSERT_FALSE(resources.empty()) << d.event.name;
        for (const SyncResource& r : resources)
            EXPECT_EQ(syncDefinitionOf(r.ics), d) << r.name;
    }
}

// Text that is not ours, or ours changed past reading, gives nothing.
TEST(SyncResource, DamagedOrForeignTextGivesNoDefinition)
{
    const std::string good = syncResources(gio(), syncWindow(kToday)).front().ics;
    // Replaces the first match in the good text; the check flags a pattern that no longer matches,
    // which would leave the good text under test.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // Each case spoils one thing: the id, a missing, repeated or negative field, a change time
    // that is no date or in another form, a kind and calendar that do not go together, a day,
    // month, leap flag, year or reminder out of range, a blank name, an unknown escape, a line
    // break in a name, or bytes that are not UTF-8.
    const std::string cases[] = {
        "",
        "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:x@example.org\r\nSUMMARY:Họp\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
        good.substr(0, good.find("END:VEVENT")), // cut short
        replaced("X-LICHLUMO-ID:1a2b3c4d", "X-LICHLUMO-ID:1A2B"),
        replaced("X-LICHLUMO-ID:1a2b3c4d\r\n", ""),
        replaced("X-LICHLUMO-REV:7", "X-LICHLUMO-REV:-7"),
        replaced("X-LICHLUMO-REV:7", "X-LICHLUMO-REV:7\r\nX-LICHLUMO-REV:8"),
        replaced("X-LICHLUMO-CHANGED:20260612T080500Z", "X-LICHLUMO-CHANGED:20260231T080500Z"),
        replaced("X-LICHLUMO-CHANGED:20260612T080500Z", "X-LICHLUMO-CHANGED:2026-06-12"),
        replaced("X-LICHLUMO-KIND:gio", "X-LICHLUMO-KIND:party"),
        replaced("X-LICHLUMO-CALENDAR:lunar", "X-LICHLUMO-CALENDAR:solar"), // a solar giỗ
        replaced("X-LICHLUMO-DAY:10", "X-LICHLUMO-DAY:31"),
        replaced("X-LICHLUMO-MONTH:3", "X-LICHLUMO-MONTH:13"),
        replaced("X-LICHLUMO-LEAP:0", "X-LICHLUMO-LEAP:1"), // 2024 has no leap third month
        replaced("X-LICHLUMO-YEAR:2024", "X-LICHLUMO-YEAR:1800"),
        replaced("X-LICHLUMO-REMIND:3", "X-LICHLUMO-REMIND:31"),
        replaced("X-LICHLUMO-NAME:Giỗ ông nội", "X-LICHLUMO-NAME:   "),
        replaced("X-LICHLUMO-NAME:Giỗ ông nội", "X-LICHLUMO-NAME:Giỗ\\x"),
        replaced("X-LICHLUMO-NAME:Giỗ ông nội", "X-LICHLUMO-NAME:Giỗ\\nông"),
        replaced("X-LICHLUMO-NAME:Giỗ ông nội", "X-LICHLUMO-NAME:Gi\xFF"),
    };
    for (const std::string& text : cases)
        EXPECT_FALSE(syncDefinitionOf(text)) << text;
}

TEST(SyncResource, ContentIgnoresFoldingOrderStampAndServersProperties)
{
    const std::string ics = syncResources(gio(), syncWindow(kToday)).front().ics;
    // TRANSP moved after the alarms, DTSTAMP another time, a property of
    // the server's own, LF endings and every line folded after its first
    // ten octets.
    std::string moved = ics;
    moved.insert(moved.find("SUMMARY:"), "SEQUENCE:0\r\nX-SERVER-SEEN:1\r\n");
    // 20 is the length of the TRANSP line with its CRLF.
    moved.erase(moved.find("TRANSP:TRANSPARENT\r\n"), 20);
    moved.insert(moved.find("END:VEVENT"), "TRANSP:TRANSPARENT\r\n");
    std::string refolded;
    for (std::size_t at = 0; at < moved.size();) {
        const std::size_t next = moved.find("\r\n", at) + 2;
        std::string line = moved.substr(at, next - at - 2);
        if (line.starts_with("DTSTAMP:"))
            line = "DTSTAMP:20300101T000000Z";
        // Lines longer than ten octets are folded there with LF endings: "SUMMARY:Giỗ ông nội"
        // becomes "SUMMARY:Gi", a line break and " ỗ ông nội". Reading must unfold before it
        // compares.
        refolded += line.size() > 10 ? line.substr(0, 10) + "\n " + line.substr(10) : line;
        refolded += '\n';
        at = next;
    }
    EXPECT_EQ(syncContent(refolded), syncContent(ics));
    EXPECT_EQ(syncDefinitionOf(refolded), gio());

    // What a calendar program's edit changes is seen.
    const std::pair<std::string_view, std::string_view> edits[] = {
        {"SUMMARY:", "SUMMARY:Đổi "},
        {"DTSTART;VALUE=DATE:2025", "DTSTART;VALUE=DATE:2024"},
        {"TRIGGER:-P2DT16H", "TRIGGER:-P1D"},
        {"BEGIN:VALARM\r\nACTION:DISPLAY\r\n", "BEGIN:VALARM\r\nACTION:AUDIO\r\n"},
        {"TRANSP:TRANSPARENT", "TRANSP:OPAQUE"},
        {"X-LICHLUMO-REMIND:3", "X-LICHLUMO-REMIND:4"},
    };
    // Each edit is one a calendar program could make. With remind 3 the first resource holds
    // TRIGGER:-P2DT16H, two days sixteen hours before the all-day start, and a change to it must
    // change the content.
    for (const auto& [from, to] : edits) {
        std::string edited = ics;
        ASSERT_NE(edited.find(from), std::string::npos) << from;
        edited.replace(edited.find(from), from.size(), to);
        EXPECT_NE(syncContent(edited), syncContent(ics)) << to;
    }
    // Text with no calendar in it gives empty content.
    EXPECT_TRUE(syncContent("no calendar").empty());
}

} // namespace
} // namespace lumo
