#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "events/events_file.h"
#include "platform/file_system.h"

namespace lumo {

enum class LoadOutcome {
    Read,     // the file was read; entries that could not be read are in file.unread
    NoFile,   // there was none yet: an empty list
    NotAList, // it is no events list at all (no version line, a zero byte): left where it is
    SetAside, // it was no events list: kept aside under a new name by a change, the list starts empty
};

struct StoreReading {
    EventsFile file;
    LoadOutcome outcome = LoadOutcome::NoFile;
    std::string setAsidePath;          // with SetAside: where the file now is
    int badLine = 0;                   // with NotAList and SetAside: the line that shows it (0: the file as a whole)
    std::string problem;               // with NotAList and SetAside: why, in Vietnamese
    std::optional<FileError> unsynced; // after a save: the folder's flush after the rename failed

    // Everything in the file was read (or there was none).
    bool whole() const
    {
        return file.unread.empty() && !unsynced && (outcome == LoadOutcome::Read || outcome == LoadOutcome::NoFile);
    }
};

// The events file in one folder: events.txt, written whole by a temporary
// file renamed over it, and events.lock, held around every read-modify-write
// so several programs can change the list at once without losing a change.
// All calls may throw FileError.
class EventStore {
public:
    EventStore(FileSystem& files, std::string folder);

    const std::string& folder() const { return m_folder; }
    std::string filePath() const;

    // The list as it is now. Reading never moves nor writes the file, so no
    // lock is taken: a rename replaces the file in one step.
    StoreReading load();
    // The same as the parser gives it. No file reads as an empty list.
    EventsFileReading peek();

    // Reads the list under the lock, lets `change` edit it and, when it
    // returns true, saves the result before the lock is let go; the entries
    // that could not be read are written back as they were. A file that is
    // no events list is first set aside whole. When `change` returns false
    // or throws, the file stays as it was. Returns the list as `change` left
    // it, with the outcome of the read.
    StoreReading update(const std::function<bool(EventsFile&)>& change);

private:
    StoreReading readLocked();
    FileLock lockFolder();

    FileSystem& m_files;
    std::string m_folder;
};

// What the user is told about a reading that is not whole, in Vietnamese,
// one line each: a file that is no events list (and where it was set
// aside), or each entry that could not be read with its line and why. None
// for a whole reading.
std::vector<std::string> readingNotices(const StoreReading& reading, const std::string& filePath);

// The warning for a file saved whose folder could not be flushed after the
// rename: the change is made, but a power loss may still undo it.
std::string unsyncedMessage(const FileError& error, const std::string& filePath);

// $XDG_DATA_HOME/lichlumo, or ~/.local/share/lichlumo when XDG_DATA_HOME is
// unset, empty or not absolute; empty when neither gives a folder. The
// arguments are the two variables' values, null when unset.
std::string eventsFolder(const char* xdgDataHome, const char* home);

} // namespace lumo
