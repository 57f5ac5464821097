#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "caldav/http_client.h"

namespace lumo {

// What went wrong talking to the server, sorted by what the user or the
// sync can do about it.
enum class DavErrorKind {
    Transport,           // no response (HttpResult::failure says why)
    Unauthorized,        // 401: wrong user or password
    Forbidden,           // 403
    NotFound,            // 404 on the collection itself
    PreconditionFailed,  // 412: the resource changed (If-Match) or exists (If-None-Match)
    ServerError,         // 5xx other than 507
    InsufficientStorage, // 507
    BadResponse,         // an answer that is not what CalDAV promises (bad XML, wrong status)
};

class DavError : public std::runtime_error {
public:
    DavError(DavErrorKind kind, int status, HttpFailure failure, const std::string& what)
        : std::runtime_error(what), m_kind(kind), m_status(status), m_failure(failure)
    {}
    DavErrorKind kind() const { return m_kind; }
    int status() const { return m_status; }           // 0 without a response
    HttpFailure failure() const { return m_failure; } // with Transport
private:
    DavErrorKind m_kind;
    int m_status;
    HttpFailure m_failure;
};

// A resource of the collection by its name: the last segment of its path,
// decoded ("lichlumo-1a2b3c4d-2026.ics").
struct RemoteTag {
    std::string name;
    std::string etag; // as the server gives it, quotes included
    friend bool operator==(const RemoteTag&, const RemoteTag&) = default;
};

struct RemoteObject {
    std::string name;
    std::string etag;
    std::string data; // the iCalendar text
};

struct RemoteChanges {
    // With full: every resource of the collection; otherwise those changed
    // or added since the token.
    std::vector<RemoteTag> changed;
    std::vector<std::string> removed; // names removed since the token (never with full)
    bool full = false;
    std::string syncToken; // the token to ask with next time; empty when the server has none
};

// One calendar collection on a CalDAV server. Every call either succeeds or
// throws DavError; none retries.
class CalendarCollection {
public:
    virtual ~CalendarCollection() = default;

    // The changes since `syncToken` by the collection's sync-collection
    // report (RFC 6578). An empty token, a server without the report, or a
    // token the server no longer knows: every resource with its ETag (full).
    virtual RemoteChanges changesSince(const std::string& syncToken) = 0;

    // The named resources' data and ETags (calendar-multiget); a name that
    // no longer exists is left out.
    virtual std::vector<RemoteObject> fetch(const std::vector<std::string>& names) = 0;

    // Writes a resource: created only when none exists (If-None-Match: *)
    // when `ifMatch` is empty, replaced only while its ETag is `ifMatch`
    // otherwise. Returns the new ETag, empty when the server gave none.
    virtual std::string put(const std::string& name, const std::string& ics, const std::string& ifMatch) = 0;

    // Deletes a resource only while its ETag is `ifMatch`; one already gone
    // (404) is no error.
    virtual void remove(const std::string& name, const std::string& ifMatch) = 0;
};

} // namespace lumo
