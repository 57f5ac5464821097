#include "sync/sync_settings.h"

#include <charconv>
#include <map>

#include "shell/utf.h"

namespace lumo {
namespace {

constexpr std::string_view kSettingsVersion = "lichlumo-sync-settings 1";
constexpr std::string_view kLastVersion = "lichlumo-sync-last 1";

// Backslashes, line breaks and tabs are escaped, and a blank at either end
// of a value, which the reader would trim.
void appendLine(std::string& out, std::string_view key, std::string_view value)
{
    out += key;
    out += " = ";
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

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool hasControl(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    return false;
}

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
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (bytes.find('\0') != std::string_view::npos)
        return {{}, "có byte 0, không phải tệp chữ"};
    if (!isWellFormedUtf8(bytes))
        return {{}, "không phải chữ UTF-8"};
    Fields fields;
    bool versionSeen = false;
    int number = 0;
    while (!bytes.empty()) {
        ++number;
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        line = trimmed(line);
        if (line.empty() || line.front() == '#')
            continue;
        if (hasControl(line))
            return {{}, lineProblem(number, "có ký tự điều khiển")};
        if (!versionSeen) {
            if (line != version)
                return {{}, lineProblem(number, "dòng đầu phải là " + std::string(version))};
            versionSeen = true;
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            return {{}, lineProblem(number, "cần dạng KHÓA = GIÁ_TRỊ")};
        const std::string key(trimmed(line.substr(0, eq)));
        std::optional<std::string> value = unescaped(trimmed(line.substr(eq + 1)));
        if (!value)
            return {{}, lineProblem(number, "sau dấu \\ chỉ có \\, n, t hoặc s")};
        if (!fields.values.emplace(key, std::move(*value)).second)
            return {{}, lineProblem(number, "khóa " + key + " đã có ở trên")};
    }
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

std::string formatSyncSettings(const SyncSettings& settings)
{
    std::string out = "# Lịch Lumo: lịch CalDAV đồng bộ với danh sách sự kiện. Mật khẩu không ở đây.\n";
    out += kSettingsVersion;
    out += '\n';
    appendLine(out, "server", settings.server);
    appendLine(out, "user", settings.user);
    appendLine(out, "calendar", settings.calendarUrl);
    appendLine(out, "calendar-name", settings.calendarName);
    appendLine(out, "password-in-file", settings.passwordInFile ? "yes" : "no");
    appendLine(out, "accepted-certificate", settings.acceptedCertificate);
    return out;
}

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
    const std::optional<bool> inFile = yesNo(fields, "password-in-file");
    if (!inFile)
        return {std::nullopt, "password-in-file chỉ có yes hoặc no"};
    settings.passwordInFile = *inFile;
    return {settings, {}};
}

std::string formatSyncLastResult(const SyncLastResult& result)
{
    std::string out = "# Lịch Lumo: lần đồng bộ gần nhất.\n";
    out += kLastVersion;
    out += '\n';
    appendLine(out, "time", std::to_string(result.time));
    appendLine(out, "in-step", result.inStep ? "yes" : "no");
    appendLine(out, "problem", result.problem);
    appendLine(out, "sent", std::to_string(result.sent));
    appendLine(out, "received", std::to_string(result.received));
    appendLine(out, "removed-here", std::to_string(result.removedHere));
    appendLine(out, "removed-there", std::to_string(result.removedThere));
    appendLine(out, "restored", std::to_string(result.restored));
    return out;
}

SettingsReading<SyncLastResult> parseSyncLastResult(std::string_view bytes)
{
    const Fields fields = fieldsOf(bytes, kLastVersion);
    if (!fields.problem.empty())
        return {std::nullopt, fields.problem};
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
    const std::pair<std::string_view, int SyncLastResult::*> counts[] = {
        {"sent", &SyncLastResult::sent},
        {"received", &SyncLastResult::received},
        {"removed-here", &SyncLastResult::removedHere},
        {"removed-there", &SyncLastResult::removedThere},
        {"restored", &SyncLastResult::restored}};
    for (const auto& [key, field] : counts) {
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

SettingsReading<SyncSettings> loadSyncSettings(FileSystem& files, const std::string& folder)
{
    const std::optional<std::string> bytes = files.readFile(syncSettingsPath(folder));
    return bytes ? parseSyncSettings(*bytes) : SettingsReading<SyncSettings>{};
}

std::optional<FileError> saveSyncSettings(FileSystem& files, const std::string& folder, const SyncSettings& settings)
{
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
