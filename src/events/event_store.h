#pragma once

#include <functional>
#include <string>

#include "events/events_file.h"
#include "platform/file_system.h"

namespace lumo {

enum class LoadOutcome {
    Read,     // the file was read whole
    NoFile,   // there was none yet: an empty list
    SetAside, // it could not be read whole: kept aside under a new name, the list starts empty
};

struct StoreReading {
    EventsFile file;
    LoadOutcome outcome = LoadOutcome::NoFile;
    std::string setAsidePath; // with SetAside: where the unreadable file now is
    int badLine = 0;          // with SetAside: its first wrong line (0: the file as a whole)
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

    // The list as it is now. An unreadable file is set aside (under the lock).
    StoreReading load();
    // The same, but an unreadable file stays where it is and no lock is
    // taken: for a reader that cannot tell the user (the reminders). No file
    // reads as an empty list.
    EventsFileReading peek();

    // Reads the list under the lock, lets `change` edit it and, when it
    // returns true, saves the result before the lock is let go. When it
    // returns false or throws, the file stays as it was. Returns the list as
    // `change` left it, with the outcome of the read.
    StoreReading update(const std::function<bool(EventsFile&)>& change);

private:
    StoreReading readLocked();
    void save(const EventsFile& file);

    FileSystem& m_files;
    std::string m_folder;
};

// The user's notice of a file set aside, in Vietnamese: where it was, its
// first wrong line, where it is now, and that the list starts empty.
std::string setAsideMessage(const StoreReading& reading, const std::string& filePath);

// $XDG_DATA_HOME/lichlumo, or ~/.local/share/lichlumo when XDG_DATA_HOME is
// unset, empty or not absolute; empty when neither gives a folder. The
// arguments are the two variables' values, null when unset.
std::string eventsFolder(const char* xdgDataHome, const char* home);

} // namespace lumo
