#pragma once

#include <memory>
#include <string>
#include <vector>

#include "caldav/calendar_collection.h"
#include "caldav/http_client.h"

namespace lumo {

struct CalendarInfo {
    std::string url;         // absolute URL of the collection, ending in "/"
    std::string displayName; // as the server names it; the last path segment when it has none
    bool holdsEvents = true; // supported-calendar-component-set allows VEVENT (or says nothing)
    bool syncToken = false;  // the collection offers a sync-token (RFC 6578)
};

struct CalendarHome {
    std::string principalUrl; // current-user-principal
    std::string homeUrl;      // calendar-home-set: where new calendars are made
    std::vector<CalendarInfo> calendars;
};

// Finds the user's calendars from what the user typed: a server address
// ("https://cloud.example.org", "example.org", "http://127.0.0.1:5232/"), a
// principal or a calendar's own URL. Tries the address itself, then
// /.well-known/caldav (RFC 6764), following redirects (only to https, or
// to http on the loopback address), then current-user-principal and
// calendar-home-set (RFC 4791). Throws DavError.
CalendarHome findCalendars(HttpClient& http, const std::string& address);

// Makes a calendar for events named `displayName` under the home
// (MKCALENDAR, a path from the name) and returns it. Throws DavError.
CalendarInfo makeCalendar(HttpClient& http, const CalendarHome& home, const std::string& displayName);

// The collection at `calendarUrl` over `http`, which must outlive it.
std::unique_ptr<CalendarCollection> openCollection(HttpClient& http, const std::string& calendarUrl);

} // namespace lumo
