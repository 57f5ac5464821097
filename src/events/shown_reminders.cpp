#include "events/shown_reminders.h"

#include <algorithm>
#include <utility>

#include "events/reminders.h"

namespace lumo {
namespace {

constexpr const char* kFileName = "/reminders-shown.txt";
constexpr const char* kTemporaryName = "/reminders-shown.txt.tmp";
constexpr const char* kLockName = "/reminders-shown.lock";
constexpr std::string_view kVersionLine = "lichlumo-reminders 1";

bool isIdChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "<event id or holiday key>/<YYYY-MM-DD>/day" or ".../ahead".
bool isKey(std::string_view line)
{
    const std::size_t firstSlash = line.find('/');
    if (firstSlash == 0 || firstSlash == std::string_view::npos ||
        !std::all_of(line.begin(), line.begin() + firstSlash, isIdChar))
        return false;
    const std::string_view date = line.substr(firstSlash + 1, 10);
    const std::string_view kind = line.substr(std::min(line.size(), firstSlash + 11));
    for (std::size_t i = 0; i < date.size(); ++i)
        if ((i == 4 || i == 7) ? date[i] != '-' : !isDigit(date[i]))
            return false;
    return date.size() == 10 && (kind == "/day" || kind == "/ahead");
}

class LockGuard {
public:
    LockGuard(FileSystem& files, const std::string& path) : m_files(files), m_handle(files.lock(path)) {}
    ~LockGuard() { m_files.unlock(m_handle); }
    LockGuard(const LockGuard&) = delete;
    LockGuard& operator=(const LockGuard&) = delete;

private:
    FileSystem& m_files;
    int m_handle;
};

} // namespace

ShownReminderFile::ShownReminderFile(FileSystem& files, std::string folder)
    : m_files(files), m_folder(std::move(folder))
{}

std::string ShownReminderFile::filePath() const
{
    return m_folder + kFileName;
}

std::set<std::string> ShownReminderFile::load()
{
    const std::optional<std::string> bytes = m_files.readFile(filePath());
    return bytes ? parseShownReminders(*bytes) : std::set<std::string>{};
}

void ShownReminderFile::add(const std::set<std::string>& keys, DateValue today)
{
    m_files.makeFolders(m_folder);
    LockGuard guard(m_files, m_folder + kLockName);
    std::set<std::string> record = load();
    record.insert(keys.begin(), keys.end());
    const std::string temporary = m_folder + kTemporaryName;
    m_files.writeSynced(temporary, formatShownReminders(pruneShownReminders(record, today)));
    m_files.rename(temporary, filePath());
    m_files.syncFolder(m_folder);
}

std::string formatShownReminders(const std::set<std::string>& keys)
{
    std::string text = "# Lịch Lumo: những lời nhắc đã hiện, để không nhắc lại. Chương trình ghi tệp này.\n";
    text += kVersionLine;
    text += '\n';
    for (const std::string& key : keys)
        text += key + '\n';
    return text;
}

std::set<std::string> parseShownReminders(std::string_view bytes)
{
    std::set<std::string> keys;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (isKey(line))
            keys.emplace(line);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    return keys;
}

std::string reminderRecordFolder(const char* xdgStateHome, const char* home)
{
    if (xdgStateHome && xdgStateHome[0] == '/')
        return std::string(xdgStateHome) + "/lichlumo";
    if (home && home[0] == '/')
        return std::string(home) + "/.local/state/lichlumo";
    return {};
}

} // namespace lumo
