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
    // An unreadable file set aside is told on `notes`.
    explicit EventSession(std::ostream& notes);

    // The list now; tells when an unreadable file was set aside.
    EventsFile load();
    // A read-modify-write under the lock; tells the same.
    EventsFile update(const std::function<bool(EventsFile&)>& change);

private:
    std::ostream& m_notes;
    PosixFileSystem m_files;
    EventStore m_store;
};

} // namespace lumo::cli
