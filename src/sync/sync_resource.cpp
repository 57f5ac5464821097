/*
 * Turns an event definition into calendar object resources and reads them back. syncResources
 * expands a definition into one VCALENDAR per occurrence in a window, names each by id and year,
 * and embeds the whole definition as X-LICHLUMO-* properties. syncDefinitionOf parses those
 * properties back and refuses anything malformed, repeated or unkeepable, while syncIdOfName
 * inverts syncResourceName. syncContent reduces a resource to a sorted list of the lines this code
 * writes, so texts differing only in folding, order or server-added properties compare equal. All
 * reading works on the unfolded lines of the first VEVENT only.
 */
#include "sync/sync_resource.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "events/calendar_entries.h"
#include "events/icalendar.h"
#include "events/yearly_rule.h"
#include "shell/utf.h"

namespace lumo {
namespace {

constexpr std::string_view kNamePrefix = "lichlumo-";
constexpr std::string_view kNameSuffix = ".ics";
// Ids are therefore 1 to 32 characters; a longer one fails isSyncId both in names and in the ID
// property.
constexpr std::size_t kMaxIdLength = 32; // as the events file allows

// The properties of a VEVENT and its alarms we write, DTSTAMP aside.
constexpr std::string_view kWritten[] = {"BEGIN",   "END",         "UID",    "DTSTART", "DTEND",
                                         "SUMMARY", "DESCRIPTION", "TRANSP", "ACTION",  "TRIGGER"};

// Lower-case letters, digits and dashes only, so "1a2b" passes and "1A2B" fails; because a dash is
// allowed, names are split at their last dash.
bool isSyncId(std::string_view id)
{
    return !id.empty() && id.size() <= kMaxIdLength &&
           std::ranges::all_of(id, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

// Digits only, no sign, at most `maxDigits` of them.
std::optional<std::int64_t> numberOf(std::string_view text, std::size_t maxDigits)
{
    // The digit check comes first, so from_chars only ever sees plain digits; with at most 18
    // digits the value stays below the int64 limit and cannot overflow.
    if (text.empty() || text.size() > maxDigits ||
        !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// "20261212T070500Z" as seconds since 1970; nothing unless icsUtcStamp
// writes it so.
std::optional<std::int64_t> secondsOfStamp(std::string_view text)
{
    // Fixed layout YYYYMMDD 'T' HHMMSS 'Z'; any other length or separator is refused before the
    // fields are read.
    if (text.size() != 16 || text[8] != 'T' || text[15] != 'Z')
        return std::nullopt;
    const auto part = [&](std::size_t at, std::size_t size) { return numberOf(text.substr(at, size), size); };
    const auto year = part(0, 4), month = part(4, 2), day = part(6, 2);
    const auto hour = part(9, 2), minute = part(11, 2), second = part(13, 2);
    if (!year || !month || !day || !hour || !minute || !second || *year < 1970 || *month < 1 || *month > 12 ||
        *day < 1 || *day > 31 || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    const int serial = serialFromCivil({static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day)});
    const std::int64_t seconds = (std::int64_t{serial} - kSerialOf1970) * 86400 + *hour * 3600 + *minute * 60 + *second;
    // The rewritten stamp must match the text byte for byte, so a date that does not map back to
    // itself is refused.
    if (icsUtcStamp(seconds) != text) // 31 February
        return std::nullopt;
    return seconds;
}

// A TEXT value read back: \\ \; \, \n \N; any other escape is damage.
std::optional<std::string> textOf(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            out += value[i];
            continue;
        }
        // A lone backslash at the very end is damage too.
        if (++i == value.size())
            return std::nullopt;
        switch (value[i]) {
        case '\\':
        case ';':
        case ',': out += value[i]; break;
        case 'n':
        case 'N': out += '\n'; break;
        default: return std::nullopt;
        }
    }
    return out;
}

// The content lines of the text, unfolded: a line starting with a space or
// a tab continues the one before. Lines end in CRLF or LF.
std::vector<std::string> unfoldedLines(std::string_view ics)
{
    std::vector<std::string> lines;
    while (!ics.empty()) {
        std::size_t end = ics.find('\n');
        std::string_view line = ics.substr(0, end);
        // A last line with no newline has end == npos, so the whole rest is consumed and the loop
        // ends.
        ics.remove_prefix(end == std::string_view::npos ? ics.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // Exactly one leading space or tab is removed. A continuation with nothing before it is
        // kept as a line of its own.
        if (!line.empty() && (line.front() == ' ' || line.front() == '\t') && !lines.empty())
            lines.back().append(line.substr(1));
        else
            lines.emplace_back(line);
    }
    return lines;
}

// The property name of a content line, upper case, without its parameters.
std::string propertyName(std::string_view line)
{
    // The name ends at the first ';' or ':', so "DTSTART;VALUE=DATE:20260101" gives "DTSTART".
    // Only ASCII letters are upper-cased.
    std::string name(line.substr(0, line.find_first_of(";:")));
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return name;
}

// The lines of the first VEVENT, nested components included, without its
// BEGIN and END; nothing when there is no whole one.
std::optional<std::vector<std::string>> firstEvent(std::string_view ics)
{
    std::vector<std::string> lines = unfoldedLines(ics);
    const auto begin = std::ranges::find_if(lines, [](const std::string& l) { return l == "BEGIN:VEVENT"; });
    // The END search starts at BEGIN, so an END:VEVENT before it does not count. Matches are
    // exact, so lower-case or padded markers are not found.
    const auto end = std::find_if(begin, lines.end(), [](const std::string& l) { return l == "END:VEVENT"; });
    if (begin == lines.end() || end == lines.end())
        return std::nullopt;
    return std::vector<std::string>(begin + 1, end);
}

void appendProperty(std::string& out, std::string_view name, std::string_view value)
{
    // Every definition property gets this prefix; syncDefinitionOf strips it again to key its map.
    std::string line = "X-LICHLUMO-";
    line += name;
    line += ':';
    line += value;
    appendIcsLine(out, line);
}

// Fixed order and escaped text keep the output a function of the definition alone. YEAR is written
// only when the date has one, and its absence reads back as no year.
std::string definitionLines(const SyncDefinition& d)
{
    const Event& e = d.event;
    std::string out;
    appendProperty(out, "ID", e.id);
    appendProperty(out, "REV", std::to_string(d.revision));
    appendProperty(out, "CHANGED", icsUtcStamp(d.changed));
    appendProperty(out, "NAME", icsText(e.name));
    appendProperty(out, "KIND", kindKey(e.kind));
    appendProperty(out, "CALENDAR", e.date.calendar == CalendarKind::Lunar ? "lunar" : "solar");
    appendProperty(out, "DAY", std::to_string(e.date.day));
    appendProperty(out, "MONTH", std::to_string(e.date.month));
    appendProperty(out, "LEAP", e.date.leap ? "1" : "0");
    if (e.date.year)
        appendProperty(out, "YEAR", std::to_string(*e.date.year));
    appendProperty(out, "REMIND", std::to_string(e.remindDays));
    appendProperty(out, "NOTE", icsText(e.note));
    return out;
}

// Absent, empty, signed or too long values give nothing; with at most 4 digits the cast to int
// cannot overflow.
std::optional<int> smallNumber(const std::map<std::string, std::string>& values, const std::string& key,
                               std::size_t maxDigits)
{
    const auto found = values.find(key);
    if (found == values.end())
        return std::nullopt;
    const std::optional<std::int64_t> n = numberOf(found->second, maxDigits);
    return n ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
}

} // namespace

SyncWindow syncWindow(DateValue today)
{
    const int year = today.year();
    // For a day in 2026 this gives 1 January 2025 to 31 December 2036.
    return {DateValue::fromYmd(year - 1, 1, 1), DateValue::fromYmd(year + 10, 12, 31)};
}

std::string syncResourceName(std::string_view id, int year)
{
    std::string name(kNamePrefix);
    name += id;
    name += '-';
    name += std::to_string(year);
    name += kNameSuffix;
    return name;
}

// "lichlumo-1a2b-c3-2026.ics" loses prefix and suffix to give "1a2b-c3-2026", and its last dash
// splits it into id "1a2b-c3" and year "2026".
std::string syncIdOfName(std::string_view name)
{
    if (!name.starts_with(kNamePrefix) || !name.ends_with(kNameSuffix))
        return {};
    name.remove_prefix(kNamePrefix.size());
    name.remove_suffix(kNameSuffix.size());
    const std::size_t dash = name.rfind('-');
    if (dash == std::string_view::npos)
        return {};
    const std::optional<std::int64_t> year = numberOf(name.substr(dash + 1), 4);
    const std::string_view id = name.substr(0, dash);
    // "0026" parses as 26, which prints as "26", so it is refused: each id and year has exactly
    // one name.
    if (!year || !isSyncId(id) || std::to_string(*year) != name.substr(dash + 1)) // no leading zero
        return {};
    return std::string(id);
}

std::vector<SyncResource> syncResources(const SyncDefinition& definition, const SyncWindow& window)
{
    const Event& e = definition.event;
    // DTSTAMP is the change time, not the current time, so writing the same definition twice gives
    // the same bytes.
    const std::string stamp = icsUtcStamp(definition.changed);
    const std::string extra = definitionLines(definition);
    std::vector<SyncResource> resources;
    for (const CalendarEntry& entry :
         calendarEntries({e}, HolidaySwitches(), {false, false, true}, window.first, window.last)) {
        // A lunar event's resource is named by the occurrence's lunar year, which can differ from
        // the solar year of entry.day.
        const int year = e.date.calendar == CalendarKind::Lunar ? entry.lunarDay.year : entry.day.year();
        std::string ics;
        appendIcsHead(ics);
        appendIcsEvent(ics, entry, stamp, kDefaultAlarmHour, extra);
        ics += kIcsCalendarEnd;
        resources.push_back({syncResourceName(e.id, year), std::move(ics), entry.day});
    }
    return resources;
}

std::optional<SyncDefinition> syncDefinitionOf(std::string_view ics)
{
    const std::optional<std::vector<std::string>> lines = firstEvent(ics);
    if (!lines)
        return std::nullopt;
    constexpr std::string_view prefix = "X-LICHLUMO-";
    std::map<std::string, std::string> values;
    for (const std::string& line : *lines) {
        const std::string name = propertyName(line);
        // The value is everything after the first colon; parameters between the name and the colon
        // are ignored.
        const std::size_t colon = line.find(':');
        if (!name.starts_with(prefix) || colon == std::string::npos)
            continue;
        // One duplicated X-LICHLUMO property makes the whole resource unreadable rather than
        // letting one copy win.
        if (!values.emplace(name.substr(prefix.size()), line.substr(colon + 1)).second)
            return std::nullopt; // given twice: not what we write
    }
    const auto text = [&](const std::string& key) -> std::optional<std::string> {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : textOf(found->second);
    };
    SyncDefinition d;
    Event& e = d.event;
    const std::optional<std::string> id = text("ID"), name = text("NAME"), kind = text("KIND"),
                                     calendar = text("CALENDAR"), leap = text("LEAP");
    // A missing NOTE reads as an empty note, but a NOTE with a bad escape makes the whole resource
    // unreadable.
    const std::optional<std::string> note = values.contains("NOTE") ? text("NOTE") : std::string();
    // contains is checked first so that operator[] never inserts a key; REV allows up to 18
    // digits.
    const auto revision = values.contains("REV") ? numberOf(values["REV"], 18) : std::nullopt;
    const auto changed = values.contains("CHANGED") ? secondsOfStamp(values["CHANGED"]) : std::nullopt;
    const std::optional<int> day = smallNumber(values, "DAY", 2), month = smallNumber(values, "MONTH", 2),
                             remind = smallNumber(values, "REMIND", 2);
    // An absent YEAR leaves the date without a year; a present but unreadable one is refused in
    // the check below.
    const std::optional<int> year = smallNumber(values, "YEAR", 4);
    // Only name and note are checked as UTF-8; the other text values must equal fixed keys or pass
    // isSyncId.
    if (!id || !isSyncId(*id) || !name || !kind || !kindOfKey(*kind) || !calendar ||
        (*calendar != "lunar" && *calendar != "solar") || !leap || (*leap != "0" && *leap != "1") || !note ||
        !revision || !changed || !day || !month || !remind || (values.contains("YEAR") && !year) ||
        !isWellFormedUtf8(*name) || !isWellFormedUtf8(*note))
        return std::nullopt;
    e.id = *id;
    e.name = *name;
    e.kind = *kindOfKey(*kind);
    e.date = {*calendar == "lunar" ? CalendarKind::Lunar : CalendarKind::Solar, *day, *month, *leap == "1", year};
    e.remindDays = *remind;
    e.note = *note;
    d.revision = *revision;
    d.changed = *changed;
    // Even a fully decoded definition must pass the same event and date checks as the list's own
    // events.
    if (eventProblem(e) != EventProblem::None || dateProblem(e.date) != DateProblem::None)
        return std::nullopt;
    return d;
}

std::vector<std::string> syncContent(std::string_view ics)
{
    std::optional<std::vector<std::string>> lines = firstEvent(ics);
    if (!lines)
        return {};
    // X-LICHLUMO-* lines and the kWritten properties are kept, including BEGIN and END of nested
    // alarms; DTSTAMP and server-added properties go.
    std::erase_if(*lines, [](const std::string& l) {
        const std::string name = propertyName(l);
        return !name.starts_with("X-LICHLUMO-") && std::ranges::find(kWritten, name) == std::end(kWritten);
    });
    // After sorting, the order the server gave its lines no longer matters; only the set of lines,
    // duplicates included, is compared.
    std::ranges::sort(*lines);
    return *lines;
}

} // namespace lumo
