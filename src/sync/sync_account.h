#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "caldav/calendar_collection.h"
#include "caldav/discovery.h"
#include "caldav/http_client.h"
#include "calendar/date_value.h"
#include "events/event_store.h"
#include "platform/file_system.h"
#include "platform/password_store.h"
#include "sync/sync_run.h"
#include "sync/sync_settings.h"

namespace lumo {

// The calendar made for the family when the user names none.
inline constexpr const char* kFamilyCalendarName = "Lịch Lumo – Gia đình";

// Everything the sync's set-up and runs reach outside the process through:
// the command line and the window give the real ones (libcurl, the CalDAV
// discovery, the password stores, the engine), tests fakes.
struct SyncAccountServices {
    FileSystem& files;
    std::string folder; // the events' folder, which holds the sync's files
    // A client that speaks to the server as `user` with `password`, trusting
    // the system's certificates and the one of that fingerprint (if any).
    std::function<std::unique_ptr<HttpClient>(const std::string& user, const std::string& password,
                                              const std::string& acceptedCertificate)>
        makeHttp;
    std::function<CalendarHome(HttpClient& http, const std::string& address)> findCalendars;
    std::function<CalendarInfo(HttpClient& http, const CalendarHome& home, const std::string& displayName)>
        makeCalendar;
    std::function<std::unique_ptr<CalendarCollection>(HttpClient& http, const std::string& calendarUrl)> openCollection;
    // The Secret Service's store, or with `inFile` the file only the user can read.
    std::function<std::unique_ptr<PasswordStore>(bool inFile)> passwordStore;
    std::function<SyncReport(FileSystem& files, EventStore& events, CalendarCollection& calendar, DateValue today,
                             std::int64_t now, const SyncProgress& progress)>
        runSync;
    std::function<std::int64_t()> now; // seconds since 1970, UTC
};

// Why the server could not be asked: what a DavError carries, plus the
// certificate the user may choose to trust.
struct SyncFailure {
    DavErrorKind kind = DavErrorKind::Transport;
    HttpFailure failure = HttpFailure::None;
    std::string detail;
    // With HttpFailure::UntrustedServer: the certificate's SHA-256
    // fingerprint, "AB:CD:…", to ask the user about.
    std::string certificateFingerprint;
};

// The client the CalDAV calls go through, noting the last failure and the
// fingerprint of a certificate not trusted: the calls' errors carry
// neither, and the user needs the fingerprint to accept it.
class WatchedHttp : public HttpClient {
public:
    explicit WatchedHttp(std::unique_ptr<HttpClient> client) : m_client(std::move(client)) {}
    HttpResult send(const HttpRequest& request) override;
    HttpFailure lastFailure() const { return m_failure; }
    const std::string& fingerprint() const { return m_fingerprint; }

    // What stopped a call made through this client.
    SyncFailure failureOf(const DavError& error) const;

private:
    std::unique_ptr<HttpClient> m_client;
    HttpFailure m_failure = HttpFailure::None;
    std::string m_fingerprint;
};

// One Vietnamese phrase for a password store's error: "kho mật khẩu vẫn khóa".
std::string passwordStoreText(const PasswordStoreError& error);

// The calendar to keep in step with among those found, or none to make one:
// the one named `wanted` (which may hold no events: the caller refuses it);
// without a name, the family's, else the only one that holds events.
const CalendarInfo* chosenCalendar(const std::vector<CalendarInfo>& calendars, const std::string& wanted);

// Where a password went, or where keeping it failed.
struct KeptPassword {
    bool inFile = false; // the file store, not the Secret Service
    std::optional<PasswordStoreError> error;
};

// Keeps the password in the Secret Service or, where none runs and the
// user allowed it, in the file. Never throws.
KeptPassword keepSyncPassword(const SyncAccountServices& services, const std::string& server, const std::string& user,
                              const std::string& password, bool fileAllowed);

// What was left undone by a set-up kept.
struct SetupWarnings {
    std::optional<FileError> unsynced;             // sync.txt written but the folder not flushed
    std::optional<PasswordStoreError> oldPassword; // the password of the set-up before could not be removed
};

// Keeps `settings` in sync.txt, the password already kept: the engine's
// record and the last result go when the calendar is another than
// `old`'s, and the password kept for `old`'s account, if another, goes.
// Throws FileError.
SetupWarnings saveSyncSetup(const SyncAccountServices& services, const SyncSettings& settings,
                            const std::optional<SyncSettings>& old);

// What turning the sync off found and did.
struct SyncTurnedOff {
    bool wasSetUp = false;                           // a set-up was kept
    bool settingsBroken = false;                     // sync.txt was there but could not be read
    std::optional<PasswordStoreError> passwordError; // the password kept could not be removed
};

// Forgets the set-up: the password kept, the engine's record, the last
// result and, last, sync.txt, so a stop midway leaves a set-up that is
// turned off again. The calendar and the list stay. Throws FileError.
SyncTurnedOff turnSyncOff(const SyncAccountServices& services);

// One sync with the set-up kept, as far as it went.
struct StoredSync {
    SettingsReading<SyncSettings> settings;          // no value: not set up (or a broken file: problem)
    std::optional<PasswordStoreError> passwordError; // the password could not be read
    bool noPassword = false;                         // none is kept
    std::optional<SyncFailure> openFailure;          // the calendar could not be opened
    std::optional<SyncReport> report;                // the engine ran
    // With report: what sync-last.txt now holds, and a failed flush of its folder.
    SyncLastResult last;
    std::optional<FileError> unsynced;
    HttpFailure lastFailure = HttpFailure::None; // the client's, with the fingerprint of an untrusted certificate
    std::string fingerprint;
};

// Reads the settings and the password kept, opens the calendar, runs the
// engine and records the result in sync-last.txt, with `unfinished` as the
// problem of a run that ended short without a fault (what to do next, in
// the caller's words). Stops at the first thing missing. Throws FileError
// (the list, the state, the files).
StoredSync syncWithStoredSettings(const SyncAccountServices& services, DateValue today, const std::string& unfinished,
                                  const SyncProgress& progress = {});

} // namespace lumo
