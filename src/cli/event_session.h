#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "events/event_store.h"
#include "platform/posix_file_system.h"

namespace lumo::cli {

// The user's events file as the environment names it ($XDG_DATA_HOME or
// ~/.local/share), for one command.
class EventSession {
public:
    // Throws UsageError when neither XDG_DATA_HOME nor HOME gives a folder.
    // What could not be read is told on `notes`.
    explicit EventSession(std::ostream& notes);

    // The list now, the file never moved nor written; tells what could not
    // be read.
    EventsFile load();
    // A read-modify-write under the lock; tells the same, and a file set
    // aside. The entries that could not be read stay in the file as they
    // were.
    EventsFile update(const std::function<bool(EventsFile&)>& change);
    // Everything read so far was read whole.
    bool whole() const { return m_whole; }
    // For a command that shows the list: after its answer, throws
    // PartialAnswer when something could not be read.
    void requireWhole() const;

private:
    StoreReading told(StoreReading reading);

    std::ostream& m_notes;
    PosixFileSystem m_files;
    EventStore m_store;
    bool m_whole = true;
};

} // namespace lumo::cli
