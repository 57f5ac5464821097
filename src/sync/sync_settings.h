#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace lumo {

// Which calendar the events list is kept in step with, as `sync setup` or
// the window chose it. Never a password: that is in the password store,
// found by `server` and `user`.
struct SyncSettings {
    std::string server;      // the address the user gave, as given: the password store's key
    std::string user;        // the user name on the server
    std::string calendarUrl; // the collection's absolute URL
    std::string calendarName;
    bool passwordInFile = false;     // the password is in the file store, not the Secret Service
    std::string acceptedCertificate; // the SHA-256 fingerprint the user accepted ("AB:CD:…"), or empty
    friend bool operator==(const SyncSettings&, const SyncSettings&) = default;
};

// What the last `sync` did, for `sync status`: kept beside the settings,
// written after every sync.
struct SyncLastResult {
    std::int64_t time = 0; // seconds since 1970, UTC; never negative
    bool inStep = false;
    std::string problem; // without inStep: the one Vietnamese line told
    int sent = 0;
    int received = 0;
    int removedHere = 0;
    int removedThere = 0;
    int restored = 0;
    friend bool operator==(const SyncLastResult&, const SyncLastResult&) = default;
};

// A file read: the value, or why the bytes are none (Vietnamese, with the
// line: "dòng 3: ..."). Neither when there is no file.
template <typename T>
struct SettingsReading {
    std::optional<T> value;
    std::string problem;
};

// The texts of the two files (format in docs/EVENTS.md): a version line and
// "key = value" lines, values escaped like the events file's. The fields
// hold no control characters but line feeds and tabs, and the settings'
// server, user and calendarUrl are not empty.
std::string formatSyncSettings(const SyncSettings& settings);
std::string formatSyncLastResult(const SyncLastResult& result);

// Read the bytes written by the format functions, or edited by hand in the
// same form: blank and '#' lines skipped, an unknown key passed over (a
// newer program's), a byte order mark at the start passed over. A missing
// required key, a repeated key, a bad value, a zero byte, a control character
// or ill-formed UTF-8 refuses the whole file. Any bytes are safe.
SettingsReading<SyncSettings> parseSyncSettings(std::string_view bytes);
SettingsReading<SyncLastResult> parseSyncLastResult(std::string_view bytes);

// The files in the events' folder: sync.txt and sync-last.txt.
std::string syncSettingsPath(const std::string& folder);
std::string syncLastResultPath(const std::string& folder);

// Reading never writes; no file gives neither value nor problem. Saving
// replaces the file whole (writeUserFile), making the folder first; a
// failed flush of the folder after the rename is returned, for a warning.
// All may throw FileError.
SettingsReading<SyncSettings> loadSyncSettings(FileSystem& files, const std::string& folder);
std::optional<FileError> saveSyncSettings(FileSystem& files, const std::string& folder, const SyncSettings& settings);
SettingsReading<SyncLastResult> loadSyncLastResult(FileSystem& files, const std::string& folder);
std::optional<FileError> saveSyncLastResult(FileSystem& files, const std::string& folder, const SyncLastResult& result);

} // namespace lumo
