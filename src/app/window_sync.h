#pragma once

#include <functional>
#include <memory>
#include <string>

#include "calendar/date_value.h"
#include "platform/file_system.h"
#include "sync/qt/sync_backend.h"
#include "sync/sync_account.h"

namespace lumo {

// What the window's sync reaches outside the process, shared by the
// backend's calls: they run on worker threads that may outlive the
// application by a moment, so they hold these by shared ownership.
struct WindowSyncServices {
    std::shared_ptr<FileSystem> files; // account.files is *files
    SyncAccountServices account;
    std::function<DateValue()> today; // by the local clock; called on a worker thread
};

// The desktop's: libcurl, the CalDAV discovery, the Secret Service or the
// file password store, the engine, on the events' folder `folder` (not
// empty) and the system's clock.
std::shared_ptr<const WindowSyncServices> desktopSyncServices(const std::string& folder);

// The window's sync over the set-up and runs the command line uses, so
// both keep the same sync.txt, password and sync-last.txt.
SyncBackend windowSyncBackend(std::shared_ptr<const WindowSyncServices> services);

} // namespace lumo
