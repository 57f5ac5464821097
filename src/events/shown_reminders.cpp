/*
 * Keeps the shown-reminder keys in a text file. add reloads the record under a lock file, merges
 * the new keys, prunes past days and rewrites the whole file, so keys written meanwhile by another
 * run are kept. Parsing keeps only lines shaped like keys, which passes over the heading comment,
 * the version line and any damaged line.
 */
#include "events/shown_reminders.h"

#include <algorithm>
#include <utility>

#include "events/reminders.h"
#include "platform/xdg_folder.h"

namespace lumo {
namespace {

constexpr const char* kFileName = "/reminders-shown.txt";
constexpr const char* kLockName = "/reminders-shown.lock";
constexpr std::string_view kVersionLine = "lichlumo-reminders 1";

bool isIdChar(char c)
{
    // Only lowercase letters, digits and hyphens may form the id before the first slash.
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
    // The date is checked by shape only: ten characters, with dashes at 4 and 7 and digits
    // elsewhere; a line cut short fails the size check below.
    for (std::size_t i = 0; i < date.size(); ++i)
        if ((i == 4 || i == 7) ? date[i] != '-' : !isDigit(date[i]))
            return false;
    return date.size() == 10 && (kind == "/day" || kind == "/ahead");
}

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
    // The folder must exist before the lock file can be made in it.
    m_files.makeFolders(m_folder);
    const FileLock lock(m_files, m_folder + kLockName);
    std::set<std::string> record = load();
    record.insert(keys.begin(), keys.end());
    // The record is not precious: an unflushed folder is no news to anyone.
    static_cast<void>(replaceFile(m_files, filePath(), formatShownReminders(pruneShownReminders(record, today))));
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
        // A last line with no newline ends at the text's end; the set drops duplicate keys.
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
    // Delegates to xdgFolder, with .local/state below the home folder as the fallback.
    return xdgFolder(xdgStateHome, home, ".local/state");
}

} // namespace lumo
