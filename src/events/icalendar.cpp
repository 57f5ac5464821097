/*
 * Writes RFC 5545 calendar text. icsCalendar assembles appendIcsHead, one appendIcsEvent per entry
 * and kIcsCalendarEnd. Free text goes through icsText for escaping, and every property that may
 * run long goes through appendIcsLine, which folds it without splitting a UTF-8 character.
 * appendDate writes eight-digit dates, and icsUtcStamp and alarmTrigger build the DTSTAMP and
 * TRIGGER values.
 */
#include "events/icalendar.h"

#include "calendar/date_value.h"
#include "shell/utf.h"

namespace lumo {
namespace {

// The RFC 5545 limit on a line's length in octets, not counting its CRLF.
constexpr std::size_t kMaxLineOctets = 75;

bool isContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

void appendDigits(std::string& out, int value, int width)
{
    // Fills `width` digits from the right, zero padded; digits above that width are dropped, and
    // width must not exceed the buffer's 8.
    char digits[8];
    for (int i = width - 1; i >= 0; --i, value /= 10)
        digits[i] = static_cast<char>('0' + value % 10);
    out.append(digits, static_cast<std::size_t>(width));
}

// "20250129"
void appendDate(std::string& out, DateValue date)
{
    const CivilDate c = date.civil();
    appendDigits(out, c.year, 4);
    appendDigits(out, c.month, 2);
    appendDigits(out, c.day, 2);
}

} // namespace

void appendIcsEvent(std::string& out, const CalendarEntry& entry, std::string_view stamp, int alarmHour,
                    std::string_view extra)
{
    std::string line;
    // Each property is built in one reused buffer and then folded by appendIcsLine.
    const auto put = [&](std::string_view name, std::string_view value) {
        line.assign(name);
        line += ':';
        line += value;
        appendIcsLine(out, line);
    };
    out += "BEGIN:VEVENT\r\n";
    put("UID", entry.uid);
    put("DTSTAMP", stamp);
    out += "DTSTART;VALUE=DATE:";
    appendDate(out, entry.day);
    out += "\r\nDTEND;VALUE=DATE:";
    // DTEND is exclusive, so a one-day event ends on the next day.
    appendDate(out, entry.day.addDays(1));
    out += "\r\n";
    // Escaped once here and reused as each alarm's DESCRIPTION.
    const std::string summary = icsText(entry.name);
    put("SUMMARY", summary);
    std::string description = lunarDayText(entry.lunarDay);
    if (!entry.note.empty()) {
        // The line feed is added before escaping, so icsText writes it as \n between the lunar
        // date and the note.
        description += '\n';
        description += entry.note;
    }
    put("DESCRIPTION", icsText(description));
    out += "TRANSP:TRANSPARENT\r\n";
    const auto alarm = [&](int daysAhead) {
        out += "BEGIN:VALARM\r\nACTION:DISPLAY\r\n";
        put("DESCRIPTION", summary);
        put("TRIGGER", alarmTrigger(daysAhead, alarmHour));
        out += "END:VALARM\r\n";
    };
    // Holidays get no alarm. An event always rings on its day, and rings once more ahead only when
    // remindDays is positive.
    if (!entry.holiday) {
        alarm(0);
        if (entry.remindDays > 0)
            alarm(entry.remindDays);
    }
    // `extra` is appended as given, so it must already consist of folded lines ending in CRLF.
    out += extra;
    out += "END:VEVENT\r\n";
}

std::string icsUtcStamp(std::int64_t seconds)
{
    // Floor division, so times before 1970 land on the right day: seconds = -1 gives days = -1 and
    // secondOfDay = 86399, which is 23:59:59 of the day before.
    const std::int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    const int secondOfDay = static_cast<int>(seconds - days * 86400);
    std::string out;
    appendDate(out, DateValue(static_cast<double>(days + kSerialOf1970)));
    out += 'T';
    appendDigits(out, secondOfDay / 3600, 2);
    appendDigits(out, secondOfDay / 60 % 60, 2);
    appendDigits(out, secondOfDay % 60, 2);
    out += 'Z';
    return out;
}

std::string alarmTrigger(int daysAhead, int hour)
{
    if (daysAhead == 0)
        return "PT" + std::to_string(hour) + "H";
    // Relative to the start at midnight: -(daysAhead * 24 - hour) hours,
    // written as days and hours, each part left out when zero.
    const int hoursBefore = daysAhead * 24 - hour;
    std::string out = "-P";
    // daysAhead 1 with hour 0 gives 24 hours and "-P1D"; daysAhead 1 with hour 23 gives 1 hour and
    // "-PT1H".
    if (hoursBefore / 24 > 0)
        out += std::to_string(hoursBefore / 24) + "D";
    if (hoursBefore % 24 > 0)
        out += "T" + std::to_string(hoursBefore % 24) + "H";
    return out;
}

std::string icsText(std::string_view utf8)
{
    // Only ill-formed input is repaired; when the repaired string is empty, the original view is
    // used as it is.
    const std::string repaired = isWellFormedUtf8(utf8) ? std::string() : toUtf8(fromUtf8(utf8));
    const std::string_view clean = repaired.empty() ? utf8 : repaired;
    std::string out;
    out.reserve(clean.size() + 8);
    for (std::size_t i = 0; i < clean.size(); ++i) {
        const char c = clean[i];
        switch (c) {
        case '\\': out += "\\\\"; break;
        case ';': out += "\\;"; break;
        case ',': out += "\\,"; break;
        case '\r':
            // A CR followed by LF is a single break and is written once.
            if (i + 1 < clean.size() && clean[i + 1] == '\n')
                ++i;
            out += "\\n";
            break;
        case '\n': out += "\\n"; break;
        case '\xE2':
            // U+2028 and U+2029: some parsers drop a line holding them.
            if (clean.substr(i + 1, 2) == "\x80\xA8" || clean.substr(i + 1, 2) == "\x80\xA9") {
                i += 2;
                out += "\\n";
            } else
                out += c;
            break;
        default:
            // The byte is compared as unsigned, so bytes 0x80 and up (multi-byte UTF-8) pass
            // through; other control bytes are dropped.
            if ((static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) || c == '\t')
                out += c;
        }
    }
    return out;
}

void appendIcsLine(std::string& out, std::string_view line)
{
    std::size_t limit = kMaxLineOctets;
    while (line.size() > limit) {
        // Steps back from the cut while the byte there continues a character, so the cut lands on
        // a lead byte. With a three-byte character starting at 73 and limit 75, cut moves 75, 74,
        // 73.
        std::size_t cut = limit;
        while (cut > limit - 3 && isContinuation(line[cut])) // a character has at most 3 continuation octets
            --cut;
        out.append(line.data(), cut);
        out += "\r\n ";
        line.remove_prefix(cut);
        limit = kMaxLineOctets - 1; // the leading space counts
    }
    out.append(line);
    out += "\r\n";
}

void appendIcsHead(std::string& out)
{
    out += "BEGIN:VCALENDAR\r\n"
           "VERSION:2.0\r\n"
           "PRODID:-//Lich Lumo//lichlumo 1.0//VI\r\n"
           "CALSCALE:GREGORIAN\r\n";
    appendIcsLine(out, "X-WR-CALNAME:Lịch Lumo");
}

std::string icsCalendar(const std::vector<CalendarEntry>& entries, std::int64_t stamp, int alarmHour)
{
    std::string out;
    out.reserve(512 + entries.size() * 400);
    appendIcsHead(out);
    // One DTSTAMP string serves every entry.
    const std::string dtstamp = icsUtcStamp(stamp);
    for (const CalendarEntry& entry : entries)
        appendIcsEvent(out, entry, dtstamp, alarmHour);
    out += kIcsCalendarEnd;
    return out;
}

} // namespace lumo
