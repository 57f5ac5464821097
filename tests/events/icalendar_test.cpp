/*
 * Checks iCalendar output. icsText escapes a text value, and appendIcsLine adds a content line
 * folded into CRLF-ended physical lines of at most 75 octets. icsCalendar builds a VCALENDAR with
 * one VEVENT per CalendarEntry, and alarmTrigger gives the relative TRIGGER value for a reminder.
 * Local helpers unfold and split the output so the folding can be checked from both sides.
 */
#include "events/icalendar.h"

#include <gtest/gtest.h>

#include <random>

using namespace lumo;

namespace {

// Undoes the folding: a CRLF followed by one space joins the lines.
std::string unfolded(const std::string& text)
{
    // A match skips two bytes here and one more through the loop's increment, so the CR, LF and
    // space are all dropped.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "\r\n ") == 0) {
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

// Bytes after the last CRLF are not returned; the check below reports them.
std::vector<std::string> physicalLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the text must end in CRLF";
    return lines;
}

// Checks that the first byte is not a UTF-8 continuation byte (10xxxxxx), meaning no character was
// split at this point. An empty string passes.
bool isWholeUtf8(const std::string& s)
{
    return !s.empty() ? (static_cast<unsigned char>(s.front()) & 0xC0) != 0x80 : true;
}

} // namespace

TEST(ICalendar, EscapesText)
{
    struct Case {
        std::string_view text, escaped;
    };
    // Semicolon, comma and backslash get a backslash. LF, CRLF, CR, U+2028 and U+2029 each become
    // one \n. Tab and double quotes pass through, NUL, BEL and DEL are dropped, and a lone invalid
    // byte is replaced rather than copied.
    const Case cases[] = {
        {"Giỗ ông; bà, cụ", "Giỗ ông\\; bà\\, cụ"},
        {"a\\b", "a\\\\b"},
        {"line 1\nline 2\r\nline 3\rline 4", "line 1\\nline 2\\nline 3\\nline 4"},
        {"tab\there", "tab\there"},
        {std::string_view("nul\0bell\a del\x7f", 15), "nulbell del"},
        {"colon: \"quoted\"", "colon: \"quoted\""},
        {"\xff", "\xef\xbf\xbd"},
        {"a\u2028b\u2029c", "a\\nb\\nc"},
        {"\u2027\u202a\u20ac", "\u2027\u202a\u20ac"}, // neighbours of the line separators stay
    };
    for (const Case& c : cases)
        EXPECT_EQ(icsText(c.text), c.escaped) << c.text;
}

// Every physical line holds at most 75 octets and starts on a whole UTF-8
// character; unfolding gives the line back.
TEST(ICalendar, FoldsAt75OctetsBetweenCharacters)
{
    // A fixed seed makes the random lines repeatable. The pieces mix one-, three- and four-byte
    // UTF-8 characters with an escape pair.
    std::mt19937 random(13);
    const std::string pieces[] = {"a", "ằ", "ế", "€", "😀", " ", "\\,"};
    for (int round = 0; round < 2000; ++round) {
        std::string line = "SUMMARY:";
        const int length = static_cast<int>(random() % 200);
        for (int i = 0; i < length; ++i)
            line += pieces[random() % std::size(pieces)];
        std::string out;
        appendIcsLine(out, line);
        const std::vector<std::string> lines = physicalLines(out);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ASSERT_LE(lines[i].size(), 75u) << line;
            // A continuation line holds its leading space plus at least one octet, so no empty
            // fragments are made.
            ASSERT_GE(lines[i].size(), i == 0 ? 1u : 2u) << line;
            ASSERT_TRUE(i == 0 || lines[i][0] == ' ');
            ASSERT_TRUE(isWholeUtf8(i == 0 ? lines[i] : lines[i].substr(1))) << line;
        }
        ASSERT_EQ(unfolded(out), line + "\r\n");
    }
    // Boundary check: exactly 75 octets stay on one line, and one more octet moves to a
    // continuation line after a space.
    std::string exactly75(75, 'x');
    std::string out;
    appendIcsLine(out, exactly75);
    EXPECT_EQ(out, exactly75 + "\r\n");
    out.clear();
    appendIcsLine(out, exactly75 + "y");
    EXPECT_EQ(out, exactly75 + "\r\n y\r\n");
}

TEST(ICalendar, Calendar)
{
    // The lunar part is year, month, day, leap: {2025, 3, 10, false} shows as day 10 of month 3.
    // The last two fields are the remind days and the holiday flag.
    std::vector<CalendarEntry> entries(2);
    entries[0] = {DateValue::fromYmd(2025, 4, 7),
                  {2025, 3, 10, false},
                  "event-3f9a2c1b-2025@lichlumo",
                  "3f9a2c1b",
                  "Giỗ ông nội",
                  "Làm ở nhà bác cả, mua hoa",
                  3,
                  false};
    entries[1] = {DateValue::fromYmd(2025, 12, 31),
                  {2025, 11, 12, false},
                  "holiday-x-2025@lichlumo",
                  "x",
                  "Ngày lễ",
                  "",
                  0,
                  true};
    // With no hour given, triggers come out at hour 8. DTEND is the day after DTSTART, so 20251231
    // ends on 20260101. The description starts with the lunar date, then the note with its comma
    // escaped. The holiday gets no VALARM.
    EXPECT_EQ(icsCalendar(entries, 1735689600 + 3661), // 2025-01-01 01:01:01 UTC
              "BEGIN:VCALENDAR\r\n"
              "VERSION:2.0\r\n"
              "PRODID:-//Lich Lumo//lichlumo 1.0//VI\r\n"
              "CALSCALE:GREGORIAN\r\n"
              "X-WR-CALNAME:Lịch Lumo\r\n"
              "BEGIN:VEVENT\r\n"
              "UID:event-3f9a2c1b-2025@lichlumo\r\n"
              "DTSTAMP:20250101T010101Z\r\n"
              "DTSTART;VALUE=DATE:20250407\r\n"
              "DTEND;VALUE=DATE:20250408\r\n"
              "SUMMARY:Giỗ ông nội\r\n"
              "DESCRIPTION:Ngày 10 tháng 3 âm lịch\\nLàm ở nhà bác cả\\, mua hoa\r\n"
              "TRANSP:TRANSPARENT\r\n"
              "BEGIN:VALARM\r\n"
              "ACTION:DISPLAY\r\n"
              "DESCRIPTION:Giỗ ông nội\r\n"
              "TRIGGER:PT8H\r\n"
              "END:VALARM\r\n"
              "BEGIN:VALARM\r\n"
              "ACTION:DISPLAY\r\n"
              "DESCRIPTION:Giỗ ông nội\r\n"
              "TRIGGER:-P2DT16H\r\n"
              "END:VALARM\r\n"
              "END:VEVENT\r\n"
              "BEGIN:VEVENT\r\n"
              "UID:holiday-x-2025@lichlumo\r\n"
              "DTSTAMP:20250101T010101Z\r\n"
              "DTSTART;VALUE=DATE:20251231\r\n"
              "DTEND;VALUE=DATE:20260101\r\n"
              "SUMMARY:Ngày lễ\r\n"
              "DESCRIPTION:Ngày 12 tháng 11 âm lịch\r\n"
              "TRANSP:TRANSPARENT\r\n"
              "END:VEVENT\r\n"
              "END:VCALENDAR\r\n");
    // With no entries, only the calendar header and footer are written.
    EXPECT_EQ(icsCalendar({}, 0),
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Lich Lumo//lichlumo 1.0//VI\r\nCALSCALE:GREGORIAN\r\n"
              "X-WR-CALNAME:Lịch Lumo\r\nEND:VCALENDAR\r\n");
}

// The trigger is relative to the start of the day: n days ahead at hour h
// is n * 24 - h hours before it.
TEST(ICalendar, AlarmTrigger)
{
    struct Case {
        int daysAhead, hour;
        std::string_view trigger;
    };
    // Worked example: 3 days ahead at 8 is 72 − 8 = 64 hours before the day starts, which is 2
    // days 16 hours, so -P2DT16H. Whole days drop the time part (-P3D). On the day itself the
    // trigger is positive, even at hour 0 (PT0H).
    const Case cases[] = {
        {0, 8, "PT8H"},      {0, 0, "PT0H"},       {0, 23, "PT23H"},   {1, 8, "-PT16H"},
        {1, 0, "-P1D"},      {1, 23, "-PT1H"},     {3, 8, "-P2DT16H"}, {3, 0, "-P3D"},
        {2, 12, "-P1DT12H"}, {30, 8, "-P29DT16H"}, {30, 0, "-P30D"},   {30, 23, "-P29DT1H"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(alarmTrigger(c.daysAhead, c.hour), c.trigger) << c.daysAhead << " days at " << c.hour;
}

// An event rings on its day and, when it reminds ahead, that many days
// before, both at the hour asked; a holiday never rings.
TEST(ICalendar, AlarmsOfEachEntry)
{
    struct Case {
        int remindDays, hour;
        bool holiday;
        std::vector<std::string> triggers;
    };
    const Case cases[] = {
        {0, 8, false, {"PT8H"}},
        {3, 8, false, {"PT8H", "-P2DT16H"}},
        {1, 0, false, {"PT0H", "-P1D"}},
        {30, 23, false, {"PT23H", "-P29DT1H"}},
        {0, 8, true, {}},
        {3, 8, true, {}},
    };
    for (const Case& c : cases) {
        CalendarEntry entry{
            DateValue::fromYmd(2025, 4, 7), {2025, 3, 10, false}, "u", "s", "Tên", "", c.remindDays, c.holiday};
        std::vector<std::string> triggers;
        // The third argument of icsCalendar is the alarm hour. Only TRIGGER lines are collected,
        // in order.
        for (const std::string& line : physicalLines(icsCalendar({entry}, 0, c.hour)))
            if (line.starts_with("TRIGGER:"))
                triggers.push_back(line.substr(8));
        EXPECT_EQ(triggers, c.triggers) << c.remindDays << " days at " << c.hour << (c.holiday ? ", holiday" : "");
    }
}
