#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {

inline constexpr const char* kDavNs = "DAV:";
inline constexpr const char* kCalDavNs = "urn:ietf:params:xml:ns:caldav";

// One <response> of a multistatus. Hrefs are percent-decoded; texts are
// trimmed of surrounding blanks except the calendar data. A property's
// value is taken only from a propstat with a 2xx status.
struct DavResponse {
    std::string href;
    int status = 0; // the response's own status (a member removed since a sync-token: 404); 0 when none
    // Every property named in a propstat, as "{namespace}name", with that
    // propstat's status (0 when it has none readable).
    std::map<std::string, int> propertyStatus;
    std::string etag;
    std::string calendarData;
    std::string displayName;
    bool collection = false;             // resourcetype holds DAV:collection
    bool calendar = false;               // resourcetype holds CalDAV calendar
    std::vector<std::string> components; // supported-calendar-component-set, as named ("VEVENT")
    std::string syncToken;               // the DAV:sync-token property
    std::string principalHref;           // current-user-principal
    std::string homeHref;                // calendar-home-set (the first href)

    // The property came with a 2xx status.
    bool has(std::string_view ns, std::string_view name) const;
};

struct Multistatus {
    std::vector<DavResponse> responses;
    std::string syncToken; // the top-level sync-token of a sync-collection report
};

// Larger answers are refused rather than parsed.
inline constexpr std::size_t kMaxXmlBytes = 64 * 1024 * 1024;

// A 207 body as the server sent it: any bytes. Nothing when it is not a
// well-formed DAV:multistatus, holds a DTD or is over kMaxXmlBytes. No
// entity is expanded and nothing is fetched.
std::optional<Multistatus> parseMultistatus(std::string_view body);

// Whether an error body (<DAV:error>) names the precondition `ns` `name`,
// such as DAV:valid-sync-token.
bool errorNames(std::string_view body, std::string_view ns, std::string_view name);

// A property to ask for.
struct DavName {
    const char* ns;
    const char* name;
};

// Request bodies, UTF-8 XML. Texts given are escaped by libxml2.
std::string propfindBody(const std::vector<DavName>& properties);
std::string syncCollectionBody(const std::string& syncToken);
std::string multigetBody(const std::vector<std::string>& hrefs);
std::string mkcalendarBody(const std::string& displayName);

} // namespace lumo
