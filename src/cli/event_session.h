#pragma once

#include <string>

#include "calendar/date_value.h"
#include "events/event_store.h"
#include "events/posix_file_system.h"

namespace lumo::cli {

// The user's events file as the environment names it ($XDG_DATA_HOME or
// ~/.local/share), for one command.
class EventSession {
public:
    // Throws CommandError when neither XDG_DATA_HOME nor HOME gives a folder.
    EventSession();

    // The list now; tells on standard error when an unreadable file was set
    // aside.
    EventsFile load();
    // A read-modify-write under the lock; tells the same.
    EventsFile update(const std::function<bool(EventsFile&)>& change);

private:
    PosixFileSystem m_files;
    EventStore m_store;
};

// The local calendar date now.
DateValue localToday();

} // namespace lumo::cli
