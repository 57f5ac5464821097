#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "sync/sync_resource.h"

namespace lumo {

// A resource of ours as the calendar held it after our last look.
struct KnownResource {
    std::string etag;
    // The revision of the definition it holds; -1 when it holds none of ours
    // as written (changed in another program).
    std::int64_t revision = -1;
    friend bool operator==(const KnownResource&, const KnownResource&) = default;
};

// What a sync remembers between runs.
struct SyncState {
    std::string syncToken;                          // empty: list everything next time
    std::map<std::string, KnownResource> resources; // by resource name
    // By event id: the definition both sides held after the last sync.
    std::map<std::string, SyncDefinition> bases;
    // By event id: when the list here was changed since its base (seconds
    // since 1970, UTC), stamped before the sync talks to the server.
    std::map<std::string, std::int64_t> pending;
    friend bool operator==(const SyncState&, const SyncState&) = default;
};

// The state file's text: "lichlumo-sync 1", then one record a line, fields
// separated by spaces, each percent-encoded (a lone "%" is an empty field).
std::string formatSyncState(const SyncState& state);

// What formatSyncState wrote, or nothing for anything else: the whole file
// or nothing is used, as a sync without state repairs itself. Any bytes are
// safe.
std::optional<SyncState> parseSyncState(std::string_view bytes);

// sync-state.txt and sync.lock in the events' folder.
std::string syncStatePath(const std::string& folder);
std::string syncLockPath(const std::string& folder);

// The state in `folder`; an empty one when there is none or it cannot be
// read. Throws FileError when the file cannot be opened.
SyncState loadSyncState(FileSystem& files, const std::string& folder);

// Replaces the state file in one step (replaceFile). Throws FileError.
void saveSyncState(FileSystem& files, const std::string& folder, const SyncState& state);

// Forgets the sync (`sync off`): the state file goes, under the sync's lock
// so no run is cut short. Throws FileError.
void removeSyncState(FileSystem& files, const std::string& folder);

} // namespace lumo
