/*
 * Turns a SyncState into a line-based text and back, and finds, loads, saves and removes that
 * file. Each record is a keyword and space-separated fields. Text fields are percent-encoded by
 * appendField so they hold no spaces or line breaks, and fieldOf decodes them. parseSyncState
 * takes only the shape formatSyncState writes and refuses the whole file for any line out of
 * place, and loadSyncState then falls back to an empty state. removeSyncState takes the lock file
 * before deleting.
 */
#include "sync/sync_state.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "events/yearly_rule.h"

namespace lumo {
namespace {

constexpr std::string_view kVersionLine = "lichlumo-sync 1";

// Space, every control byte, DEL and '%' itself are escaped, while bytes of 0x80 and up stay raw,
// so UTF-8 text is written as it is.
bool needsEscape(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b <= 0x20 || b == 0x7F || c == '%';
}

// An empty value is written as a lone '%' so every record keeps its field count; "a b%" is written
// as " a%20b%25".
void appendField(std::string& out, std::string_view value)
{
    out += ' ';
    if (value.empty()) {
        out += '%';
        return;
    }
    constexpr char hex[] = "0123456789ABCDEF";
    for (const char c : value) {
        if (!needsEscape(c)) {
            out += c;
            continue;
        }
        const auto b = static_cast<unsigned char>(c);
        out += '%';
        out += hex[b >> 4];
        out += hex[b & 0xF];
    }
}

// Only uppercase is accepted, as appendField writes it, so "%2f" is refused.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> fieldOf(std::string_view raw)
{
    // Tested first: a lone "%" would otherwise fail the three-character check below.
    if (raw == "%")
        return std::string();
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '%') {
            // A raw byte that appendField would have escaped means the text is not its output.
            if (needsEscape(raw[i]))
                return std::nullopt;
            out += raw[i];
            continue;
        }
        // "%4" at the end is too short and is refused.
        if (raw.size() - i < 3)
            return std::nullopt;
        const int high = hexValue(raw[i + 1]), low = hexValue(raw[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "%2F" gives 2*16+15 = 47, a '/'.
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

std::optional<std::int64_t> numberOf(std::string_view text, bool negativeOne = false)
{
    if (negativeOne && text == "-1")
        return -1;
    // Digits only, at most 18 of them, which always fits in int64 (under 10^18), so the from_chars
    // result needs no check. "-1" is accepted only where negativeOne asks for it.
    if (text.empty() || text.size() > 18 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Always gives at least one field: an empty line gives one empty view, and two spaces in a row
// give an empty field between them.
std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t space = line.find(' ');
        fields.push_back(line.substr(0, space));
        if (space == std::string_view::npos)
            return fields;
        line.remove_prefix(space + 1);
    }
}

void appendNumber(std::string& out, std::int64_t value)
{
    out += ' ';
    out += std::to_string(value);
}

// The field order here must match the indexes in baseOf. A missing year is written as a bare "-",
// which appendField could never give, since it would write a lone "%".
void appendBase(std::string& out, const SyncDefinition& d)
{
    const Event& e = d.event;
    out += "base";
    appendField(out, e.id);
    appendNumber(out, d.revision);
    appendNumber(out, d.changed);
    appendField(out, kindKey(e.kind));
    appendField(out, e.date.calendar == CalendarKind::Lunar ? "lunar" : "solar");
    appendNumber(out, e.date.day);
    appendNumber(out, e.date.month);
    appendNumber(out, e.date.leap ? 1 : 0);
    if (e.date.year)
        appendNumber(out, *e.date.year);
    else
        out += " -";
    appendNumber(out, e.remindDays);
    appendField(out, e.name);
    appendField(out, e.note);
    out += '\n';
}

// "base ID REV CHANGED KIND CALENDAR DAY MONTH LEAP YEAR|- REMIND NAME NOTE"
std::optional<SyncDefinition> baseOf(const std::vector<std::string_view>& f)
{
    if (f.size() != 13)
        return std::nullopt;
    // At most four digits, so 0..9999, which casts to int without loss.
    const auto small = [](std::string_view text) -> std::optional<int> {
        const std::optional<std::int64_t> n = text.size() <= 4 ? numberOf(text) : std::nullopt;
        return n ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
    };
    const std::optional<std::string> id = fieldOf(f[1]), kind = fieldOf(f[4]), calendar = fieldOf(f[5]),
                                     name = fieldOf(f[11]), note = fieldOf(f[12]);
    const std::optional<std::int64_t> revision = numberOf(f[2]), changed = numberOf(f[3]);
    const std::optional<int> day = small(f[6]), month = small(f[7]), leap = small(f[8]), remind = small(f[10]);
    // "-" means no year; any other text must be a small number, which the check below enforces.
    const std::optional<int> year = f[9] == "-" ? std::nullopt : small(f[9]);
    if (!id || id->empty() || !kind || !kindOfKey(*kind) || !calendar ||
        (*calendar != "lunar" && *calendar != "solar") || !name || !note || !revision || !changed || !day || !month ||
        !leap || *leap > 1 || !remind || (f[9] != "-" && !year))
        return std::nullopt;
    SyncDefinition d{
        {*id,
         *name,
         *kindOfKey(*kind),
         {*calendar == "lunar" ? CalendarKind::Lunar : CalendarKind::Solar, *day, *month, *leap == 1, year},
         *remind,
         *note},
        *revision,
        *changed};
    // A line that decodes but holds an event or date the events code rejects refuses the whole
    // file.
    if (eventProblem(d.event) != EventProblem::None || dateProblem(d.event.date) != DateProblem::None)
        return std::nullopt;
    return d;
}

} // namespace

// Records are always written as the token, then resources, bases and pending, and each map
// iterates in key order, so the same state always gives the same bytes. The token line is written
// even when the token is empty, as "token %".
std::string formatSyncState(const SyncState& state)
{
    std::string out(kVersionLine);
    out += "\ntoken";
    appendField(out, state.syncToken);
    out += '\n';
    for (const auto& [name, known] : state.resources) {
        out += "resource";
        appendField(out, name);
        appendNumber(out, known.revision);
        appendField(out, known.etag);
        out += '\n';
    }
    for (const auto& [id, base] : state.bases)
        appendBase(out, base);
    for (const auto& [id, stamp] : state.pending) {
        out += "pending";
        appendField(out, id);
        appendNumber(out, stamp);
        out += '\n';
    }
    return out;
}

std::optional<SyncState> parseSyncState(std::string_view bytes)
{
    // The file must end with a line feed, so every find('\n') in the loop succeeds. That keeps
    // remove_prefix(end + 1) from taking npos + 1, which wraps to 0 and would loop forever.
    if (!bytes.starts_with(kVersionLine) || bytes.substr(kVersionLine.size(), 1) != "\n" || !bytes.ends_with('\n'))
        return std::nullopt;
    bytes.remove_prefix(kVersionLine.size() + 1);
    SyncState state;
    bool token = false;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::vector<std::string_view> f = splitFields(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
        // Only one token line is allowed; a second falls to the last else and refuses the file.
        if (f[0] == "token" && f.size() == 2 && !token) {
            const std::optional<std::string> value = fieldOf(f[1]);
            if (!value)
                return std::nullopt;
            state.syncToken = *value;
            token = true;
        } else if (f[0] == "resource" && f.size() == 4) {
            const std::optional<std::string> name = fieldOf(f[1]), etag = fieldOf(f[3]);
            // A resource's revision may be -1; no other field may be negative.
            const std::optional<std::int64_t> revision = numberOf(f[2], true);
            // A resource name given twice refuses the file.
            if (!name || name->empty() || !etag || !revision ||
                !state.resources.emplace(*name, KnownResource{*etag, *revision}).second)
                return std::nullopt;
        } else if (f[0] == "base") {
            const std::optional<SyncDefinition> base = baseOf(f);
            // Bases are keyed by their event id, and an id given twice refuses the file.
            if (!base || !state.bases.emplace(base->event.id, *base).second)
                return std::nullopt;
        } else if (f[0] == "pending" && f.size() == 3) {
            const std::optional<std::string> id = fieldOf(f[1]);
            const std::optional<std::int64_t> stamp = numberOf(f[2]);
            if (!id || id->empty() || !stamp || !state.pending.emplace(*id, *stamp).second)
                return std::nullopt;
        } else
            return std::nullopt;
    }
    // A file without a token line is refused even if every other line is well formed.
    if (!token)
        return std::nullopt;
    return state;
}

std::string syncStatePath(const std::string& folder)
{
    return folder + "/sync-state.txt";
}

std::string syncLockPath(const std::string& folder)
{
    return folder + "/sync.lock";
}

SyncState loadSyncState(FileSystem& files, const std::string& folder)
{
    const std::optional<std::string> bytes = files.readFile(syncStatePath(folder));
    if (!bytes)
        return {};
    // A file that does not parse is treated the same as a missing one, giving an empty state.
    return parseSyncState(*bytes).value_or(SyncState());
}

void saveSyncState(FileSystem& files, const std::string& folder, const SyncState& state)
{
    // A folder flush that failed after the rename leaves the change made;
    // at worst a power loss brings back the state before, which the next
    // sync takes as it takes any state behind the calendar.
    static_cast<void>(replaceFile(files, syncStatePath(folder), formatSyncState(state)));
}

void removeSyncState(FileSystem& files, const std::string& folder)
{
    // The folder is made first so the lock file can be created in it. The lock object lives until
    // the function returns, so the removal happens while it is held.
    files.makeFolders(folder);
    const FileLock lock(files, syncLockPath(folder));
    files.remove(syncStatePath(folder));
}

} // namespace lumo
