#pragma once

#include <functional>
#include <optional>
#include <string>

#include "caldav/calendar_collection.h"
#include "caldav/discovery.h"
#include "caldav/http_client.h"
#include "sync/sync_account.h"
#include "sync/sync_run.h"

namespace lumo {

// Who the user is on which server, as typed in the dialog.
struct SyncLogin {
    std::string server;
    std::string user;
    std::string password;
    std::string acceptedCertificate; // a fingerprint the user trusts; empty: the system's certificates only
};

struct FoundCalendars {
    std::optional<CalendarHome> home; // empty: `failure` says why
    SyncFailure failure;
};

struct MadeCalendar {
    std::optional<CalendarInfo> calendar; // empty: `failure` says why
    SyncFailure failure;
};

// What is kept to sync from now on.
struct SyncSetup {
    SyncLogin login;
    CalendarInfo calendar;
    bool passwordInFile = false; // the user chose a file only they can read when no password store runs
};

// The set-up kept, as the dialog shows it: never the password.
struct SyncAccount {
    std::string server;
    std::string user;
    std::string calendarName;
};

// What saving the set-up came to: nothing when saved.
struct SetupProblem {
    std::string text; // one Vietnamese line
    // No password store runs (no Secret Service): the password may go to a
    // file only the user can read, if the user says so.
    bool noPasswordStore = false;
};

// What the window's sync reaches outside itself. The calls that may wait
// for the network or a password store (find, makeCalendar, saveSetup, sync,
// turnOff) run on threads of their own, and may outlive the window by a
// moment at the program's end: whatever they hold must stay valid for them
// (captured by value or shared ownership). isSetUp and account run on
// the window's thread and must not wait. None throws, but sync may (FileError).
struct SyncBackend {
    std::function<FoundCalendars(const SyncLogin& login)> find;
    // Makes a calendar for events named `displayName` in the user's home.
    std::function<MadeCalendar(const SyncLogin& login, const CalendarHome& home, const std::string& displayName)>
        makeCalendar;
    std::function<std::optional<SetupProblem>(const SyncSetup& setup)> saveSetup;
    // One sync now, with the set-up kept; may throw FileError.
    std::function<SyncReport(const SyncProgress& progress)> sync;
    std::function<bool()> isSetUp;
    // The set-up kept, or none; like isSetUp, quick.
    std::function<std::optional<SyncAccount>()> account;
    // Forgets the set-up and the password kept for it.
    std::function<void()> turnOff;
};

} // namespace lumo
