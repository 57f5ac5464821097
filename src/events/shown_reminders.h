#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/date_value.h"
#include "platform/file_system.h"

namespace lumo {

// The record of the reminders already shown (their keys, reminders.h), so
// that a restart repeats none: reminders-shown.txt in one folder, written
// whole by a temporary file renamed over it, under reminders-shown.lock.
// The record is not precious: a line that is not a key is passed over, and
// at worst a reminder comes once more. All calls may throw FileError.
class ShownReminderFile {
public:
    ShownReminderFile(FileSystem& files, std::string folder);

    std::string filePath() const;

    // The keys on record; none when there is no file yet.
    std::set<std::string> load();
    // Adds `keys` under the lock, dropping those of days before `today`
    // (pruneShownReminders), and saves the record.
    void add(const std::set<std::string>& keys, DateValue today);

private:
    FileSystem& m_files;
    std::string m_folder;
};

// The file's text: a comment, the version line, then one key a line, sorted.
std::string formatShownReminders(const std::set<std::string>& keys);
// Every line of `bytes` that is a reminder key.
std::set<std::string> parseShownReminders(std::string_view bytes);

// $XDG_STATE_HOME/lichlumo, or ~/.local/state/lichlumo when XDG_STATE_HOME
// is unset, empty or not absolute; empty when neither gives a folder. The
// arguments are the two variables' values, null when unset.
std::string reminderRecordFolder(const char* xdgStateHome, const char* home);

} // namespace lumo
