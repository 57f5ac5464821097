/*
 * Reads and writes the events file's text form: a version line, an optional [holidays] section of
 * on/off switches and [event ID] sections of key and value lines. parseEventsFile splits the bytes
 * into Lines and checks the version line. Reader then hands each section to EventReader or
 * holidayLine, and a section or line that fails is kept byte for byte as an UnreadEntry tagged
 * with where it sat. formatEventsFile writes the list in a fixed order and puts each unread entry
 * back at its recorded place, so a round trip keeps what could not be read. The editing helpers
 * change events by ID and keep unread places in step.
 */
#include "events/events_file.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <span>
#include <utility>

#include "events/event_texts.h"
#include "events/key_value_line.h"
#include "events/yearly_rule.h"
#include "shell/utf.h"

namespace lumo {
namespace {

constexpr std::string_view kHeader = "# Lịch Lumo: ngày giỗ, sinh nhật, sự kiện và ngày lễ. Chương trình ghi tệp "
                                     "này; sửa tay thì giữ đúng dạng.\n";
constexpr std::string_view kVersionLine = "lichlumo-events 1";
constexpr std::size_t kMaxIdLength = 32;

// Plain decimal, no sign, at most four digits.
std::optional<int> numberOf(std::string_view text)
{
    // Four digits keep values within 0..9999, so from_chars cannot overflow. "007" reads as 7,
    // while "3a" fails the end check and "-5" the sign check.
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.front() == '+' || text.front() == '-')
        return std::nullopt;
    return value;
}

bool isId(std::string_view id)
{
    // Lowercase ASCII letters, digits and '-' only, 1 to 32 of them.
    if (id.empty() || id.size() > kMaxIdLength)
        return false;
    for (const char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

// "10/3", "1/2 leap".
std::optional<YearlyDate> dateOf(CalendarKind calendar, std::string_view text)
{
    YearlyDate date;
    date.calendar = calendar;
    // " leap" is taken only for lunar dates. A solar "1/2 leap" leaves "2 leap" as the month, and
    // numberOf refuses it for length.
    if (calendar == CalendarKind::Lunar && text.ends_with(" leap")) {
        date.leap = true;
        text.remove_suffix(5);
    }
    // Splits at the first slash, so "1/2/3" fails on the month "2/3"; ranges are left to
    // dateProblem.
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> day = numberOf(text.substr(0, slash));
    const std::optional<int> month = numberOf(text.substr(slash + 1));
    if (!day || !month)
        return std::nullopt;
    date.day = *day;
    date.month = *month;
    return date;
}

// Inverse of dateOf for the date key alone; the year is written as its own line.
std::string dateText(const YearlyDate& date)
{
    std::string text = std::to_string(date.day) + "/" + std::to_string(date.month);
    if (date.leap)
        text += " leap";
    return text;
}

// A line of the file: its bytes with the line end, and its text without the
// line end and the blanks around it.
struct Line {
    std::string_view raw;
    std::string_view text;
    // 1-based, as messages show it.
    int number = 0;
};

std::vector<Line> linesOf(std::string_view bytes)
{
    std::vector<Line> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        // raw keeps its '\n', and a last line without one runs to the end: "a\r\nb" gives raw
        // "a\r\n" with text "a", then raw "b" with text "b".
        const std::size_t size = end == std::string_view::npos ? bytes.size() : end + 1;
        std::string_view text = bytes.substr(0, end);
        if (text.ends_with('\r'))
            text.remove_suffix(1);
        lines.push_back({bytes.substr(0, size), blanksTrimmed(text), static_cast<int>(lines.size()) + 1});
        bytes.remove_prefix(size);
    }
    return lines;
}

bool isSkipped(const Line& line)
{
    // Tested on trimmed text, so an indented '#' line is also skipped.
    return line.text.empty() || line.text.front() == '#';
}

// Text as a message shows it: well-formed UTF-8, control characters as
// U+FFFD, cut after `limit` code points.
std::string shownText(std::string_view text, std::size_t limit)
{
    std::string out;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Counts code points before decoding: with limit 60, the 61st ends the text with "…"; npos
        // as the limit never cuts.
        if (++count > limit)
            return out + "…";
        const char32_t c = decodeUtf8(text, i);
        // decodeUtf8 advances i itself; C0 controls and DEL become U+FFFD.
        appendUtf8(out, c < 0x20 || c == 0x7F ? U'\uFFFD' : c);
    }
    return out;
}

// A wrong line and what is wrong with it.
struct Problem {
    int line = 0;
    std::string text;
};

Problem problemAt(const Line& line, std::string_view why)
{
    // The reason may name a key as written: shown as safely as the line.
    return {line.number, "dòng " + std::to_string(line.number) + ": " + shownText(line.text, 60) + ": " +
                             shownText(why, std::string_view::npos)};
}

std::string eventProblemWords(EventProblem problem)
{
    switch (problem) {
    case EventProblem::None: return {};
    case EventProblem::EmptyName: return "tên sự kiện không được để trống";
    case EventProblem::BadText: return "không được có ký tự điều khiển và phải là UTF-8";
    case EventProblem::RemindOutOfRange: return "số ngày nhắc trước phải từ 0 đến 30";
    case EventProblem::SolarGio: return "ngày giỗ tính theo âm lịch: cần lunar, không phải solar";
    }
    return {};
}

// One "[event ID]" section, its header taken: the event, or the problem of
// its first wrong line.
class EventReader {
public:
    EventReader(std::string_view id, const Line& header) : m_header(header) { m_event.id = id; }

    // Nothing when the line was taken.
    std::optional<Problem> take(const Line& line)
    {
        const KeyValue field = keyValueOf(line.text);
        if (!field.problem.empty())
            return problemAt(line, field.problem);
        if (const auto seen = m_keyLines.find(field.key); seen != m_keyLines.end())
            return problemAt(line, "khóa " + std::string(field.key) + " đã có ở dòng " + std::to_string(seen->second));
        m_keyLines.emplace(std::string(field.key), line.number);
        const std::string why = value(field.key, field.value, line);
        if (why.empty())
            return std::nullopt;
        return problemAt(line, why);
    }

    // Nothing when the section makes a valid event().
    std::optional<Problem> finish()
    {
        // Checked in order name, kind, date, so only the first missing key is reported, at the
        // section's header.
        for (const auto& [key, what] : {std::pair{"name", "tên sự kiện"}, {"kind", "gio, sinh-nhat hoặc khac"}})
            if (!m_keyLines.contains(key))
                return problemAt(m_header, "thiếu " + std::string(key) + " (" + what + ")");
        if (!m_dateLine)
            return problemAt(m_header, "thiếu lunar hoặc solar (ngày NGÀY/THÁNG)");
        // A death anniversary must be lunar; this is checked before dateProblem, so a solar one
        // gets this reason rather than a date reason.
        if (m_event.kind == EventKind::DeathAnniversary && m_event.date.calendar == CalendarKind::Solar)
            return problemAt(*m_dateLine, eventProblemWords(EventProblem::SolarGio));
        // Run only here, once the year is known, because a year line may come before or after the
        // date line.
        if (const DateProblem problem = dateProblem(m_event.date); problem != DateProblem::None)
            return problemAt(*m_dateLine, dateProblemText(problem, m_event.date, DateWording::File));
        return std::nullopt;
    }

    const Event& event() const { return m_event; }

private:
    std::string value(std::string_view key, std::string value, const Line& line)
    {
        Event& e = m_event;
        // The probe carries only the value under test, with name "-" when a note is checked, so
        // the problem found belongs to that value.
        if (key == "name" || key == "note") {
            Event probe;
            probe.name = key == "name" ? value : "-";
            probe.note = key == "note" ? value : "";
            if (const EventProblem problem = eventProblem(probe); problem != EventProblem::None)
                return (key == "name" ? "tên: " : "ghi chú: ") + eventProblemWords(problem);
            (key == "name" ? e.name : e.note) = std::move(value);
        } else if (key == "kind") {
            const std::optional<EventKind> kind = kindOfKey(value);
            if (!kind)
                return "kind chỉ có gio, sinh-nhat hoặc khac";
            e.kind = *kind;
        } else if (key == "lunar" || key == "solar") {
            const bool lunarDate = key == "lunar";
            const std::optional<YearlyDate> date = dateOf(lunarDate ? CalendarKind::Lunar : CalendarKind::Solar, value);
            // A second date key is refused before its text is parsed; a repeat of the same key was
            // already caught in take.
            if (m_dateLine)
                return "chỉ được một trong lunar và solar (đã có ở dòng " + std::to_string(m_dateLine->number) + ")";
            if (!date)
                return lunarDate ? "ngày âm lịch viết NGÀY/THÁNG, thêm leap khi ở tháng nhuận: 10/3, 1/2 leap"
                                 : "ngày dương lịch viết NGÀY/THÁNG: 29/2";
            // The year is kept across the assignment, since a year line may come before the date
            // line.
            const std::optional<int> year = e.date.year;
            e.date = *date;
            e.date.year = year;
            m_dateLine = line;
        } else if (key == "year") {
            const std::optional<int> year = numberOf(value);
            // numberOf caps at four digits; the range is then kFirstEventYear..kLastEventYear.
            if (!year || *year < kFirstEventYear || *year > kLastEventYear)
                return "năm gốc phải từ 1900 đến 2199";
            e.date.year = year;
        } else if (key == "remind") {
            const std::optional<int> days = numberOf(value);
            // No lower bound is needed because numberOf never yields a negative.
            if (!days || *days > kMaxRemindDays)
                return "số ngày nhắc trước phải từ 0 đến 30";
            e.remindDays = *days;
        } else {
            // Keys compare exactly, so "Name" lands here as unknown.
            return "không có khóa " + std::string(key) +
                   " (một sự kiện có name, kind, lunar hoặc solar, year, remind, note, viết chữ thường)";
        }
        return {};
    }

    Event m_event;
    Line m_header;
    std::optional<Line> m_dateLine;
    // Key to the line it first appeared on, for duplicate messages; std::less<> allows lookup by
    // string_view.
    std::map<std::string, int, std::less<>> m_keyLines;
};

// The lines from a header (or the version line) to the next header, trailing
// blank lines left out: they only part the sections.
std::string sectionText(std::span<const Line> lines)
{
    // Trailing blank lines are dropped, as they only separate sections.
    while (!lines.empty() && lines.back().text.empty())
        lines = lines.first(lines.size() - 1);
    std::string text;
    for (const Line& line : lines) {
        text += line.raw;
        // A last line without '\n' gets one, so sections written one after another never run
        // together.
        if (!line.raw.ends_with('\n'))
            text += '\n';
    }
    return text;
}

class Reader {
public:
    EventsFileReading read(std::string_view bytes)
    {
        // Skips a UTF-8 byte order mark.
        if (bytes.starts_with("\xEF\xBB\xBF"))
            bytes.remove_prefix(3);
        if (bytes.find('\0') != std::string_view::npos)
            return {std::nullopt, 0, "có byte 0, không phải tệp chữ"};
        const std::vector<Line> lines = linesOf(bytes);
        // Blank and comment lines may come before the version line; the first other line must
        // equal it exactly.
        const auto version = std::ranges::find_if_not(lines, isSkipped);
        if (version == lines.end())
            return {std::nullopt, 0, "thiếu dòng " + std::string(kVersionLine)};
        if (version->text != kVersionLine)
            return {std::nullopt, version->number,
                    problemAt(*version, "dòng đầu phải là " + std::string(kVersionLine)).text};

        std::span<const Line> rest(std::next(version), lines.end());
        const auto firstHeader = std::ranges::find_if(rest, isHeader);
        // Lines between the version line and the first header form the preamble.
        preamble(rest.first(static_cast<std::size_t>(firstHeader - rest.begin())));
        rest = rest.subspan(static_cast<std::size_t>(firstHeader - rest.begin()));
        while (!rest.empty()) {
            // Each section runs from its header to the line before the next header; the search
            // starts past the current header.
            const auto next = std::find_if(std::next(rest.begin()), rest.end(), isHeader);
            const std::size_t size = static_cast<std::size_t>(next - rest.begin());
            section(rest.first(size));
            rest = rest.subspan(size);
        }
        return {std::move(m_file), 0, {}};
    }

private:
    static bool isHeader(const Line& line) { return !line.text.empty() && line.text.front() == '['; }

    void keep(std::span<const Line> lines, UnreadPlace where, Problem problem, std::string id = {})
    {
        // For Events, place is the number of events read so far: an unread section after two good
        // events has place 2, and formatEventsFile writes it after event index 1.
        m_file.unread.push_back({sectionText(lines), where, where == UnreadPlace::Events ? m_file.events.size() : 0,
                                 std::move(id), problem.line, std::move(problem.text)});
    }

    void preamble(std::span<const Line> lines)
    {
        // A preamble of only blank and comment lines is not kept, so formatEventsFile does not
        // write it back.
        const auto stray = std::ranges::find_if_not(lines, isSkipped);
        if (stray != lines.end())
            keep(lines, UnreadPlace::BeforeSections, problemAt(*stray, "nằm ngoài các phần [holidays] và [event MÃ]"));
    }

    void section(std::span<const Line> lines)
    {
        const Line& header = lines.front();
        // A header without a closing ']' yields an empty name and is refused as an unknown
        // section.
        const std::string_view name =
            header.text.ends_with(']') ? header.text.substr(1, header.text.size() - 2) : std::string_view();
        if (name == "holidays") {
            // m_holidaysLine 0 means none yet, as line numbers start at 1. A second [holidays] is
            // kept among the events so it stays in order.
            if (m_holidaysLine)
                return keep(lines, UnreadPlace::Events,
                            problemAt(header, "phần [holidays] đã có ở dòng " + std::to_string(m_holidaysLine)));
            m_holidaysLine = header.number;
            // Holiday lines are judged one at a time; each bad line is kept alone and the rest
            // still apply.
            for (const Line& line : lines.subspan(1))
                if (!isSkipped(line))
                    holidayLine(line);
            return;
        }
        if (!name.starts_with("event "))
            return keep(lines, UnreadPlace::Events, problemAt(header, "chỉ có phần [holidays] và [event MÃ]"));
        const std::string_view id = name.substr(6);
        if (!isId(id))
            return keep(lines, UnreadPlace::Events,
                        problemAt(header, "mã sự kiện gồm 1 đến 32 chữ a-z, chữ số hoặc dấu -"));
        // The first section with an ID wins; a later one is kept unread.
        if (const auto seen = m_idLines.find(id); seen != m_idLines.end())
            return keep(lines, UnreadPlace::Events,
                        problemAt(header, "mã " + std::string(id) + " đã dùng ở dòng " + std::to_string(seen->second)));
        // Recorded before the section is read, so a later duplicate is refused even if this one
        // fails.
        m_idLines.emplace(std::string(id), header.number);

        EventReader reader(id, header);
        for (const Line& line : lines.subspan(1)) {
            if (isSkipped(line))
                continue;
            // The first wrong line keeps the whole section, ID included, byte for byte.
            if (std::optional<Problem> problem = reader.take(line))
                return keep(lines, UnreadPlace::Events, std::move(*problem), std::string(id));
        }
        if (std::optional<Problem> problem = reader.finish())
            return keep(lines, UnreadPlace::Events, std::move(*problem), std::string(id));
        m_file.events.push_back(reader.event());
    }

    void holidayLine(const Line& line)
    {
        const KeyValue field = keyValueOf(line.text);
        std::string why(field.problem);
        // The first failing check decides: line form, then unknown key, then repeated key, then a
        // value other than on or off.
        if (why.empty() && !holidayOfKey(field.key))
            why = "không có ngày lễ khóa " + std::string(field.key) + " (xem: lichlumo-cli events holidays)";
        else if (const auto seen = m_holidayLines.find(field.key); why.empty() && seen != m_holidayLines.end())
            why = "khóa " + std::string(field.key) + " đã có ở dòng " + std::to_string(seen->second);
        else if (why.empty() && field.value != "on" && field.value != "off")
            why = "ngày lễ chỉ có on (bật) hoặc off (tắt)";
        if (!why.empty())
            return keep(std::span(&line, 1), UnreadPlace::Holidays, problemAt(line, why),
                        m_holidayLines.contains(field.key) ? std::string(field.key) : std::string());
        m_holidayLines.emplace(std::string(field.key), line.number);
        m_file.switches.set(field.key, field.value == "on");
    }

    EventsFile m_file;
    int m_holidaysLine = 0;
    std::map<std::string, int, std::less<>> m_holidayLines;
    std::map<std::string, int, std::less<>> m_idLines;
};

} // namespace

std::string formatEventsFile(const EventsFile& file)
{
    // Event-place entries get a blank line before them like an event section; others are appended
    // as they are.
    const auto unreadAt = [&](UnreadPlace where, std::size_t place) {
        std::string out;
        for (const UnreadEntry& entry : file.unread)
            if (entry.where == where && entry.place == place)
                out += (where == UnreadPlace::Events ? "\n" : "") + entry.text;
        return out;
    };
    // A second [holidays] kept unread must stay second.
    const bool holidaysUnread = std::ranges::any_of(file.unread, [](const UnreadEntry& entry) {
        return entry.where == UnreadPlace::Holidays || blanksTrimmed(entry.text).starts_with("[holidays]");
    });

    std::string out(kHeader);
    out += kVersionLine;
    out += '\n';
    out += unreadAt(UnreadPlace::BeforeSections, 0);
    // Without switch changes and without unread holiday material, no [holidays] header is written.
    if (!file.switches.changes().empty() || holidaysUnread) {
        out += "\n[holidays]\n";
        // A std::map, so switch lines come out in key order.
        std::map<std::string, bool, std::less<>> lines = file.switches.changes();
        // A holiday given twice stays given twice, even at its default.
        for (const UnreadEntry& entry : file.unread)
            if (entry.where == UnreadPlace::Holidays && !entry.id.empty())
                lines.emplace(entry.id, file.switches.isOn(entry.id));
        for (const auto& [key, on] : lines)
            appendKeyValueLine(out, key, on ? "on" : "off");
        out += unreadAt(UnreadPlace::Holidays, 0);
    }
    // Unread sections with place 0 go before the first event.
    out += unreadAt(UnreadPlace::Events, 0);
    for (std::size_t i = 0; i < file.events.size(); ++i) {
        const Event& e = file.events[i];
        out += "\n[event ";
        out += e.id;
        out += "]\n";
        appendKeyValueLine(out, "name", e.name);
        appendKeyValueLine(out, "kind", kindKey(e.kind));
        appendKeyValueLine(out, e.date.calendar == CalendarKind::Lunar ? "lunar" : "solar", dateText(e.date));
        // Optional keys are left out at their empty values: no year, remind 0, an empty note.
        if (e.date.year)
            appendKeyValueLine(out, "year", std::to_string(*e.date.year));
        if (e.remindDays != 0)
            appendKeyValueLine(out, "remind", std::to_string(e.remindDays));
        if (!e.note.empty())
            appendKeyValueLine(out, "note", e.note);
        // Unread sections kept after event i have place i + 1.
        out += unreadAt(UnreadPlace::Events, i + 1);
    }
    return out;
}

EventsFileReading parseEventsFile(std::string_view bytes)
{
    // A fresh Reader per call, so no state carries between parses.
    return Reader().read(bytes);
}

std::string freshEventId(const EventsFile& file, const std::function<std::uint32_t()>& random)
{
    for (;;) {
        // 32 random bits become eight lowercase hex digits, low nibble last: 0x1a2b3c4d gives
        // "1a2b3c4d". Retries while the ID matches a read event or an unread entry's ID.
        std::uint32_t bits = random();
        std::string id(8, '0');
        for (auto it = id.rbegin(); it != id.rend(); ++it, bits >>= 4)
            *it = "0123456789abcdef"[bits & 0xF];
        if (!findEvent(file, id) &&
            std::ranges::none_of(file.unread, [&](const UnreadEntry& entry) { return entry.id == id; }))
            return id;
    }
}

std::string addEvent(EventsFile& file, Event event, const std::function<std::uint32_t()>& random)
{
    event.id = freshEventId(file, random);
    file.events.push_back(std::move(event));
    return file.events.back().id;
}

const Event* findEvent(const EventsFile& file, std::string_view id)
{
    const auto it = std::find_if(file.events.begin(), file.events.end(), [&](const Event& e) { return e.id == id; });
    return it == file.events.end() ? nullptr : &*it;
}

bool replaceEvent(EventsFile& file, const Event& event)
{
    const auto it =
        std::find_if(file.events.begin(), file.events.end(), [&](const Event& e) { return e.id == event.id; });
    if (it == file.events.end())
        return false;
    *it = event;
    return true;
}

bool removeEvent(EventsFile& file, std::string_view id)
{
    const auto it = std::find_if(file.events.begin(), file.events.end(), [&](const Event& e) { return e.id == id; });
    if (it == file.events.end())
        return false;
    const auto index = static_cast<std::size_t>(it - file.events.begin());
    file.events.erase(it);
    // Places past the removed index move down one. After removing index 1, an entry with place 2
    // that followed it gets place 1 and follows event 0.
    for (UnreadEntry& entry : file.unread)
        if (entry.where == UnreadPlace::Events && entry.place > index)
            --entry.place;
    return true;
}

namespace {

std::vector<UnreadEntry>::iterator findUnread(EventsFile& file, const UnreadEntry& entry)
{
    return std::ranges::find_if(file.unread, [&](const UnreadEntry& e) {
        // Matches on text, where and place, not on ID; the first match is taken.
        return e.text == entry.text && e.where == entry.where && e.place == entry.place;
    });
}

} // namespace

bool replaceUnreadText(EventsFile& file, const UnreadEntry& entry, std::string_view text)
{
    const auto it = findUnread(file, entry);
    if (it == file.unread.end())
        return false;
    it->text = text;
    // Ends the text with a line end, as a parsed section's text does.
    if (!it->text.ends_with('\n'))
        it->text += '\n';
    return true;
}

bool removeUnread(EventsFile& file, const UnreadEntry& entry)
{
    const auto it = findUnread(file, entry);
    if (it == file.unread.end())
        return false;
    file.unread.erase(it);
    return true;
}

} // namespace lumo
