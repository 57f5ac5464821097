#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "caldav/discovery.h"
#include "calendar/date_value.h"
#include "events/event_store.h"
#include "platform/file_system.h"
#include "platform/password_store.h"
#include "sync/sync_run.h"

namespace lumo::cli {

// Everything the sync commands reach outside the process through: main()
// gives the real ones (libcurl, the CalDAV discovery, the Secret Service or
// the file store, the terminal, the engine), tests fakes.
struct SyncServices {
    FileSystem& files;
    std::string folder; // the events' folder, which holds the sync's files; empty when none is known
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
    // Asks for the password on the terminal without echoing it; nothing when
    // standard input is no terminal or gave no line.
    std::function<std::optional<std::string>(std::string_view prompt)> askPassword;
    std::function<SyncReport(FileSystem& files, EventStore& events, CalendarCollection& calendar, DateValue today,
                             std::int64_t now)>
        runSync;
    std::function<std::int64_t()> now; // seconds since 1970, UTC
};

} // namespace lumo::cli
