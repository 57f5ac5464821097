#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "caldav/calendar_collection.h"
#include "calendar/date_value.h"
#include "events/event_store.h"
#include "platform/file_system.h"

namespace lumo {

// What one sync did, for the status line and `lichlumo-cli sync`.
struct SyncReport {
    bool inStep = false;               // the list and the calendar hold the same events now
    std::optional<DavErrorKind> error; // why it stopped short; the list stays whole either way
    std::string problem;  // with error: one Vietnamese line ("Máy chủ từ chối tên hoặc mật khẩu")
    int sent = 0;         // events written to the calendar (added or changed)
    int received = 0;     // events taken into the list from the calendar
    int removedHere = 0;  // events removed from the list, removed on another computer
    int removedThere = 0; // events removed from the calendar, removed here
    int restored = 0;     // occurrences changed in another program, written back
    // What the user should know, one Vietnamese line each: a conflict and
    // which side won, an occurrence restored.
    std::vector<std::string> notices;
};

// Called between requests: `done` of `total` resources written or read.
using SyncProgress = std::function<void(std::size_t done, std::size_t total)>;

// One sync of the events list in `events` with `calendar`, its state kept
// in `stateFolder` (the events' folder) beside the list, written as safely
// as the list. `today` sets the window of years put on the calendar; `now`
// (seconds since 1970, UTC) stamps the changes made here. Never throws for
// the server's faults (they are in the report); FileError when the list or
// the state cannot be read or written.
SyncReport runSync(FileSystem& files, EventStore& events, CalendarCollection& calendar, DateValue today,
                   std::int64_t now, const SyncProgress& progress = {});

} // namespace lumo
