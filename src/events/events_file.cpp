#include "events/events_file.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <utility>

#include "events/yearly_rule.h"

namespace lumo {
namespace {

constexpr std::string_view kHeader = "# Lịch Lumo: ngày giỗ, sinh nhật, sự kiện và ngày lễ. Chương trình ghi tệp "
                                     "này; sửa tay thì giữ đúng dạng.\n";
constexpr std::string_view kVersionLine = "lichlumo-events 1";
constexpr std::size_t kMaxIdLength = 32;

// Line breaks, tabs and backslashes are escaped, and a blank at either end
// of a value (which the reader would trim) too.
void appendValue(std::string& out, std::string_view value)
{
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case ' ': out += (i == 0 || i + 1 == value.size()) ? "\\s" : " "; break;
        default: out += c;
        }
    }
}

void appendLine(std::string& out, std::string_view key, std::string_view value)
{
    out += key;
    out += " = ";
    appendValue(out, value);
    out += '\n';
}

std::optional<std::string> unescaped(std::string_view raw)
{
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out += raw[i];
            continue;
        }
        if (++i == raw.size())
            return std::nullopt;
        switch (raw[i]) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 's': out += ' '; break;
        default: return std::nullopt;
        }
    }
    return out;
}

std::string_view trimmedView(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Plain decimal, no sign, at most four digits.
std::optional<int> numberOf(std::string_view text)
{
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
    if (calendar == CalendarKind::Lunar && text.ends_with(" leap")) {
        date.leap = true;
        text.remove_suffix(5);
    }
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

std::string dateText(const YearlyDate& date)
{
    std::string text = std::to_string(date.day) + "/" + std::to_string(date.month);
    if (date.leap)
        text += " leap";
    return text;
}

// The fields of one "[event ID]" block as they are read.
struct EventBlock {
    Event event;
    int line = 0;
    std::set<std::string, std::less<>> keys;
    bool hasDate = false;
};

class Reader {
public:
    EventsFileReading read(std::string_view bytes)
    {
        bool versionSeen = false;
        while (!bytes.empty()) {
            ++m_line;
            const std::size_t end = bytes.find('\n');
            std::string_view line = bytes.substr(0, end);
            bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            line = trimmedView(line);
            if (line.empty() || line.front() == '#')
                continue;
            if (!versionSeen) {
                if (line != kVersionLine)
                    return failed();
                versionSeen = true;
                continue;
            }
            if (!(line.front() == '[' ? header(line) : field(line)))
                return failed();
        }
        if (!versionSeen) {
            m_line = 0;
            return failed();
        }
        if (!closeBlock())
            return failed();
        return {std::move(m_file), 0};
    }

private:
    enum class Section { None, Holidays, Event };

    EventsFileReading failed() const { return {std::nullopt, m_line}; }

    bool header(std::string_view line)
    {
        if (!line.ends_with(']') || !closeBlock())
            return false;
        line = line.substr(1, line.size() - 2);
        if (line == "holidays") {
            if (m_holidaysSeen)
                return false;
            m_holidaysSeen = true;
            m_section = Section::Holidays;
            return true;
        }
        if (!line.starts_with("event "))
            return false;
        const std::string_view id = line.substr(6);
        if (!isId(id) || !m_ids.insert(std::string(id)).second)
            return false;
        m_section = Section::Event;
        m_block = EventBlock{};
        m_block.event.id = id;
        m_block.line = m_line;
        return true;
    }

    bool field(std::string_view line)
    {
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            return false;
        const std::string_view key = trimmedView(line.substr(0, eq));
        const std::optional<std::string> value = unescaped(trimmedView(line.substr(eq + 1)));
        if (!value)
            return false;
        switch (m_section) {
        case Section::None: return false;
        case Section::Holidays: return holidayField(key, *value);
        case Section::Event: return eventField(key, *value);
        }
        return false;
    }

    bool holidayField(std::string_view key, const std::string& value)
    {
        if (!holidayOfKey(key) || !m_holidayKeys.insert(std::string(key)).second || (value != "on" && value != "off"))
            return false;
        m_file.switches.set(key, value == "on");
        return true;
    }

    bool eventField(std::string_view key, std::string value)
    {
        if (!m_block.keys.insert(std::string(key)).second)
            return false;
        Event& e = m_block.event;
        if (key == "name") {
            e.name = std::move(value);
        } else if (key == "note") {
            e.note = std::move(value);
        } else if (key == "kind") {
            const std::optional<EventKind> kind = kindOfKey(value);
            if (!kind)
                return false;
            e.kind = *kind;
        } else if (key == "lunar" || key == "solar") {
            const std::optional<YearlyDate> date =
                dateOf(key == "lunar" ? CalendarKind::Lunar : CalendarKind::Solar, value);
            if (!date || m_block.hasDate)
                return false;
            const std::optional<int> year = e.date.year;
            e.date = *date;
            e.date.year = year;
            m_block.hasDate = true;
        } else if (key == "year") {
            const std::optional<int> year = numberOf(value);
            if (!year)
                return false;
            e.date.year = year;
        } else if (key == "remind") {
            const std::optional<int> days = numberOf(value);
            if (!days)
                return false;
            e.remindDays = *days;
        } else {
            return false;
        }
        return true;
    }

    // Checks the event just read, if any, and keeps it.
    bool closeBlock()
    {
        if (m_section != Section::Event)
            return true;
        m_section = Section::None;
        const Event& e = m_block.event;
        if (!m_block.keys.contains("name") || !m_block.keys.contains("kind") || !m_block.hasDate ||
            eventProblem(e) != EventProblem::None || dateProblem(e.date) != DateProblem::None) {
            m_line = m_block.line;
            return false;
        }
        m_file.events.push_back(e);
        return true;
    }

    EventsFile m_file;
    int m_line = 0;
    Section m_section = Section::None;
    bool m_holidaysSeen = false;
    std::set<std::string, std::less<>> m_holidayKeys;
    std::set<std::string, std::less<>> m_ids;
    EventBlock m_block;
};

} // namespace

std::string formatEventsFile(const EventsFile& file)
{
    std::string out(kHeader);
    out += kVersionLine;
    out += '\n';
    if (!file.switches.changes().empty()) {
        out += "\n[holidays]\n";
        for (const auto& [key, on] : file.switches.changes())
            appendLine(out, key, on ? "on" : "off");
    }
    for (const Event& e : file.events) {
        out += "\n[event ";
        out += e.id;
        out += "]\n";
        appendLine(out, "name", e.name);
        appendLine(out, "kind", kindKey(e.kind));
        appendLine(out, e.date.calendar == CalendarKind::Lunar ? "lunar" : "solar", dateText(e.date));
        if (e.date.year)
            appendLine(out, "year", std::to_string(*e.date.year));
        if (e.remindDays != 0)
            appendLine(out, "remind", std::to_string(e.remindDays));
        if (!e.note.empty())
            appendLine(out, "note", e.note);
    }
    return out;
}

EventsFileReading parseEventsFile(std::string_view bytes)
{
    return Reader().read(bytes);
}

std::string freshEventId(const EventsFile& file, const std::function<std::uint32_t()>& random)
{
    for (;;) {
        std::uint32_t bits = random();
        std::string id(8, '0');
        for (auto it = id.rbegin(); it != id.rend(); ++it, bits >>= 4)
            *it = "0123456789abcdef"[bits & 0xF];
        if (!findEvent(file, id))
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
    return std::erase_if(file.events, [&](const Event& e) { return e.id == id; }) > 0;
}

} // namespace lumo
