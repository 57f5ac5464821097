/*
 * Reads and writes two small text files in the events' folder, the sync settings and the last
 * sync's result, which share one form: an optional byte order mark, blank and '#' lines, a version
 * line, then "key = value" lines. fieldsOf checks the bytes and splits them into a key map. The
 * parse functions then pick required, optional, yes/no and counter fields out of that map. The
 * format functions write a comment line, the version line and one line per field, and the load and
 * save functions join these to the paths.
 */
#include "sync/sync_settings.h"

#include <charconv>
#include <map>

#include "events/key_value_line.h"
#include "shell/utf.h"

namespace lumo {
namespace {

// The first meaningful line must equal one of these exactly, so a changed format needs a new
// version text here.
constexpr std::string_view kSettingsVersion = "lichlumo-sync-settings 1";
constexpr std::string_view kLastVersion = "lichlumo-sync-last 1";

// Bytes of 0x80 and up pass because of the unsigned cast, so UTF-8 letters are never taken as
// control characters; a tab inside a line does count.
bool hasControl(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    return false;
}

// lineProblem(3, "x") gives "dòng 3: x".
std::string lineProblem(int line, std::string_view why)
{
    return "dòng " + std::to_string(line) + ": " + std::string(why);
}

// The "key = value" lines after the version line, or why the bytes are no
// such file. Keys may be unknown; each is given once.
struct Fields {
    std::map<std::string, std::string, std::less<>> values;
    std::string problem;
};

Fields fieldsOf(std::string_view bytes, std::string_view version)
{
    // The mark is dropped before any check so a file saved by an editor that adds it still reads.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (bytes.find('\0') != std::string_view::npos)
        return {{}, "có byte 0, không phải tệp chữ"};
    if (!isWellFormedUtf8(bytes))
        return {{}, "không phải chữ UTF-8"};
    Fields fields;
    bool versionSeen = false;
    // Counts every physical line from 1, skipped blank and comment lines too, so a reported number
    // matches the line a hand editor sees.
    int number = 0;
    while (!bytes.empty()) {
        ++number;
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // A last line without a line feed has no '\n', so the rest of the bytes is taken and the
        // loop ends.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        // Lets files with CRLF endings read the same as LF ones.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        line = blanksTrimmed(line);
        // A '#' only makes a comment at the start of a trimmed line.
        if (line.empty() || line.front() == '#')
            continue;
        // Checked after trimming, so trailing blanks and a CR never count, but any control byte
        // left inside the line refuses the file.
        if (hasControl(line))
            return {{}, lineProblem(number, "có ký tự điều khiển")};
        // The first line that is not blank or a comment must be the version line, so keys before
        // it are refused.
        if (!versionSeen) {
            if (line != version)
                return {{}, lineProblem(number, "dòng đầu phải là " + std::string(version))};
            versionSeen = true;
            continue;
        }
        KeyValue field = keyValueOf(line);
        if (!field.problem.empty())
            return {{}, lineProblem(number, field.problem)};
        const std::string key(field.key);
        // A repeated key, known or unknown, refuses the whole file instead of letting one value
        // win.
        if (!fields.values.emplace(key, std::move(field.value)).second)
            return {{}, lineProblem(number, "khóa " + key + " đã có ở trên")};
    }
    // A file of only blanks and comments ends here with the version missing, and its problem makes
    // the caller drop the map.
    if (!versionSeen)
        fields.problem = "thiếu dòng " + std::string(version);
    return fields;
}

// A required text: there and not empty.
bool take(const Fields& fields, std::string_view key, std::string& to, std::string& problem)
{
    const auto found = fields.values.find(key);
    if (found == fields.values.end() || found->second.empty()) {
        problem = "thiếu " + std::string(key);
        return false;
    }
    to = found->second;
    return true;
}

// Absent and empty read the same: an empty string.
std::string optionalText(const Fields& fields, std::string_view key)
{
    const auto found = fields.values.find(key);
    return found == fields.values.end() ? std::string() : found->second;
}

// "yes" or "no"; absent is no.
std::optional<bool> yesNo(const Fields& fields, std::string_view key)
{
    const std::string text = optionalText(fields, key);
    if (text.empty() || text == "no")
        return false;
    if (text == "yes")
        return true;
    return std::nullopt;
}

// Plain decimal, no sign, in [0, max].
template <typename T>
std::optional<T> count(const Fields& fields, std::string_view key)
{
    const std::string text = optionalText(fields, key);
    if (text.empty())
        return T{0};
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    return value;
}

} // namespace

// The leading '#' line is for hand editors, and fieldsOf skips it on reading.
std::string formatSyncSettings(const SyncSettings& settings)
{
    std::string out = "# Lịch Lumo: lịch CalDAV đồng bộ với danh sách sự kiện. Mật khẩu không ở đây.\n";
    out += kSettingsVersion;
    out += '\n';
    appendKeyValueLine(out, "server", settings.server);
    appendKeyValueLine(out, "user", settings.user);
    appendKeyValueLine(out, "calendar", settings.calendarUrl);
    appendKeyValueLine(out, "calendar-name", settings.calendarName);
    // Written as yes or no, the only values yesNo accepts besides absence.
    appendKeyValueLine(out, "password-in-file", settings.passwordInFile ? "yes" : "no");
    appendKeyValueLine(out, "accepted-certificate", settings.acceptedCertificate);
    return out;
}

// server, user and calendar are checked in that order, and only the first one missing or empty is
// reported. The other keys may be left out.
SettingsReading<SyncSettings> parseSyncSettings(std::string_view bytes)
{
    const Fields fields = fieldsOf(bytes, kSettingsVersion);
    if (!fields.problem.empty())
        return {std::nullopt, fields.problem};
    SyncSettings settings;
    std::string problem;
    if (!take(fields, "server", settings.server, problem) || !take(fields, "user", settings.user, problem) ||
        !take(fields, "calendar", settings.calendarUrl, problem))
        return {std::nullopt, problem};
    settings.calendarName = optionalText(fields, "calendar-name");
    settings.acceptedCertificate = optionalText(fields, "accepted-certificate");
    // An absent key reads as false, an unknown value refuses the file.
    const std::optional<bool> inFile = yesNo(fields, "password-in-file");
    if (!inFile)
        return {std::nullopt, "password-in-file chỉ có yes hoặc no"};
    settings.passwordInFile = *inFile;
    return {settings, {}};
}

// Every field is written each time, zero counters and an empty problem included, so the file
// always has the same keys.
std::string formatSyncLastResult(const SyncLastResult& result)
{
    std::string out = "# Lịch Lumo: lần đồng bộ gần nhất.\n";
    out += kLastVersion;
    out += '\n';
    appendKeyValueLine(out, "time", std::to_string(result.time));
    appendKeyValueLine(out, "in-step", result.inStep ? "yes" : "no");
    appendKeyValueLine(out, "problem", result.problem);
    appendKeyValueLine(out, "sent", std::to_string(result.sent));
    appendKeyValueLine(out, "received", std::to_string(result.received));
    appendKeyValueLine(out, "removed-here", std::to_string(result.removedHere));
    appendKeyValueLine(out, "removed-there", std::to_string(result.removedThere));
    appendKeyValueLine(out, "restored", std::to_string(result.restored));
    return out;
}

SettingsReading<SyncLastResult> parseSyncLastResult(std::string_view bytes)
{
    const Fields fields = fieldsOf(bytes, kLastVersion);
    if (!fields.problem.empty())
        return {std::nullopt, fields.problem};
    // Checked on its own because count reads an absent key as 0, which would pass for a real time.
    if (!fields.values.contains("time"))
        return {std::nullopt, "thiếu time"};
    SyncLastResult result;
    const std::optional<std::int64_t> time = count<std::int64_t>(fields, "time");
    const std::optional<bool> inStep = yesNo(fields, "in-step");
    if (!time || !inStep)
        return {std::nullopt, !time ? "time cần số giây từ 1970" : "in-step chỉ có yes hoặc no"};
    result.time = *time;
    result.inStep = *inStep;
    result.problem = optionalText(fields, "problem");
    // A table of member pointers, so each counter goes through the same parse and check. A new
    // counter needs a row here and a line in formatSyncLastResult.
    const std::pair<std::string_view, int SyncLastResult::*> counts[] = {
        {"sent", &SyncLastResult::sent},
        {"received", &SyncLastResult::received},
        {"removed-here", &SyncLastResult::removedHere},
        {"removed-there", &SyncLastResult::removedThere},
        {"restored", &SyncLastResult::restored}};
    for (const auto& [key, field] : counts) {
        // An absent counter reads as 0. A negative one, or one past int's range, refuses the file.
        const std::optional<int> value = count<int>(fields, key);
        if (!value)
            return {std::nullopt, std::string(key) + " cần một số không âm"};
        result.*field = *value;
    }
    return {result, {}};
}

std::string syncSettingsPath(const std::string& folder)
{
    return folder + "/sync.txt";
}

std::string syncLastResultPath(const std::string& folder)
{
    return folder + "/sync-last.txt";
}

// No file gives a reading with neither value nor problem. Bytes that are there always go through
// the parse and its checks.
SettingsReading<SyncSettings> loadSyncSettings(FileSystem& files, const std::string& folder)
{
    const std::optional<std::string> bytes = files.readFile(syncSettingsPath(folder));
    return bytes ? parseSyncSettings(*bytes) : SettingsReading<SyncSettings>{};
}

std::optional<FileError> saveSyncSettings(FileSystem& files, const std::string& folder, const SyncSettings& settings)
{
    // The folder is made first so the first save into a new events folder succeeds.
    files.makeFolders(folder);
    return writeUserFile(files, syncSettingsPath(folder), formatSyncSettings(settings));
}

SettingsReading<SyncLastResult> loadSyncLastResult(FileSystem& files, const std::string& folder)
{
    const std::optional<std::string> bytes = files.readFile(syncLastResultPath(folder));
    return bytes ? parseSyncLastResult(*bytes) : SettingsReading<SyncLastResult>{};
}

std::optional<FileError> saveSyncLastResult(FileSystem& files, const std::string& folder, const SyncLastResult& result)
{
    files.makeFolders(folder);
    return writeUserFile(files, syncLastResultPath(folder), formatSyncLastResult(result));
}

} // namespace lumo
