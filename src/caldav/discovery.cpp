/*
 * Discovers a user's CalDAV calendars from a typed address and creates new ones. findCalendars
 * runs Depth 0 PROPFINDs through propfindSelf, which follows redirects via sendFollowing. It tries
 * the address itself, then /.well-known/caldav, takes current-user-principal and calendar-home-set
 * from the answer, asks the principal for the home set when needed, and lists the home's calendars
 * with a Depth 1 PROPFIND in calendarsIn. When the first address is already a calendar, only that
 * calendar is returned, with its parent folder as the home. makeCalendar sends MKCALENDAR under
 * the home and retries with numbered names while one is taken.
 */
#include "caldav/discovery.h"

#include <algorithm>
#include <optional>

#include "caldav/calendar_slug.h"
#include "caldav/dav_request.h"
#include "caldav/dav_url.h"
#include "caldav/dav_xml.h"

namespace lumo {

namespace {

// Redirects followed per request: hops 0 to 4 follow, and a redirect at hop 5 throws.
constexpr int kMaxRedirects = 5;
// Names tried for a new calendar: the slug, then slug-2 … slug-9.
constexpr int kMaxMakeAttempts = 9;

// Asked of every candidate: enough to tell a calendar, name it, and see its components and whether
// it offers sync.
const std::vector<DavName> kCalendarProperties{{kDavNs, "resourcetype"},
                                               {kDavNs, "displayname"},
                                               {kCalDavNs, "supported-calendar-component-set"},
                                               {kDavNs, "sync-token"}};

struct Answer {
    std::string url; // where the request ended after redirects
    HttpResponse response;
};

// Only these four statuses are followed; 303 and other statuses come back as final answers.
bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 307 || status == 308;
}

// Sends `request`, following redirects with the same method and body to
// https, or to http on the loopback address only.
Answer sendFollowing(HttpClient& http, HttpRequest request)
{
    for (int hop = 0;; ++hop) {
        HttpResponse response = sendRequest(http, request);
        if (!isRedirect(response.status))
            return {request.url, std::move(response)};
        // The Location is resolved against the URL just requested.
        const std::string location = response.header("Location");
        // Throws both when the hop limit is reached and when a redirect carries no Location.
        if (hop == kMaxRedirects || location.empty())
            throw DavError(DavErrorKind::BadResponse, response.status, HttpFailure::None,
                           location.empty() ? "chuyển hướng không có địa chỉ" : "chuyển hướng quá nhiều lần");
        // The method, headers and body stay as they were, so a redirected PROPFIND is sent again
        // as a PROPFIND with its body.
        request.url = resolveUrl(request.url, location);
        if (!isAllowedUrl(request.url))
            throw DavError(DavErrorKind::Transport, 0, HttpFailure::Insecure,
                           "chuyển hướng tới địa chỉ không mã hóa " + originOf(request.url));
    }
}

struct Found {
    std::string url;      // the URL asked, after redirects
    DavResponse response; // the response about that URL
};

// Adds a trailing slash on both sides, so "/cal/home" and "/cal/home/" match; the URL's path is
// percent-decoded so that it compares against hrefs that parseMultistatus has already decoded.
bool samePath(const std::string& href, const std::string& url)
{
    return withSlash(hrefPath(href)) == withSlash(percentDecode(hrefPath(url)));
}

// A Depth 0 PROPFIND of `url`: what the server says about it, or nothing
// with `refused` set when it refuses. A wrong password or no connection
// throws at once: no other address would do better.
std::optional<Found> propfindSelf(HttpClient& http, const std::string& url, const std::vector<DavName>& properties,
                                  std::optional<DavError>& refused)
{
    const HttpRequest request = propfindRequest(url, "0", properties);
    Answer answer = sendFollowing(http, request);
    // Any non-207 answer is a refusal, including the final status after redirects, except
    // Unauthorized, which is thrown.
    if (answer.response.status != 207) {
        DavError error = statusError(request, answer.response.status);
        if (error.kind() == DavErrorKind::Unauthorized)
            throw error;
        refused = error;
        return std::nullopt;
    }
    const std::optional<Multistatus> parsed = parseMultistatus(answer.response.body);
    if (!parsed || parsed->responses.empty()) {
        refused = DavError(DavErrorKind::BadResponse, 207, HttpFailure::None, "XML không đọc được");
        return std::nullopt;
    }
    // Picks the response whose href is the URL asked; when none matches, the first response is
    // used.
    const auto self =
        std::ranges::find_if(parsed->responses, [&](const DavResponse& r) { return samePath(r.href, answer.url); });
    return Found{answer.url, self == parsed->responses.end() ? parsed->responses.front() : *self};
}

std::string lastSegment(const std::string& url)
{
    std::string path = percentDecode(hrefPath(url));
    while (path.ends_with('/'))
        path.pop_back();
    return path.substr(path.rfind('/') + 1);
}

// A calendar with no component set is taken to hold events. Component names are compared after
// ASCII upper-casing, so "vevent" counts. syncToken is true only when the sync-token property came
// with a 2xx status.
CalendarInfo calendarInfo(const std::string& base, const DavResponse& r)
{
    CalendarInfo info;
    info.url = withSlash(resolveHref(base, r.href));
    info.displayName = r.displayName.empty() ? lastSegment(info.url) : r.displayName;
    info.holdsEvents = r.components.empty() || std::ranges::any_of(r.components, [](std::string name) {
                           std::ranges::transform(name, name.begin(), [](char c) {
                               return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
                           });
                           return name == "VEVENT";
                       });
    info.syncToken = r.has(kDavNs, "sync-token");
    return info;
}

// The parent folder of a collection's URL, ending in "/".
std::string parentUrl(const std::string& url)
{
    std::string parent = url;
    while (parent.ends_with('/'))
        parent.pop_back();
    return parent.substr(0, parent.rfind('/') + 1);
}

// The more telling of two refusals: a "not here" says less than the rest.
DavError tellingError(const std::optional<DavError>& first, const std::optional<DavError>& second)
{
    // The start address's refusal is checked before the well-known one. NotFound and BadResponse
    // are skipped, and when nothing else is left a generic NotFound is made.
    for (const std::optional<DavError>& error : {first, second}) {
        if (error && error->kind() != DavErrorKind::NotFound && error->kind() != DavErrorKind::BadResponse)
            return *error;
    }
    return DavError(DavErrorKind::NotFound, 0, HttpFailure::None, "không tìm thấy lịch CalDAV ở địa chỉ này");
}

std::vector<CalendarInfo> calendarsIn(HttpClient& http, const std::string& homeUrl)
{
    const HttpRequest request = propfindRequest(homeUrl, "1", kCalendarProperties);
    const Answer answer = sendFollowing(http, request);
    // Unlike in propfindSelf, any non-207 answer here throws through requireStatus.
    requireStatus(request, answer.response, {207});
    std::vector<CalendarInfo> calendars;
    for (const DavResponse& r : readMultistatus(answer.response).responses) {
        // The home itself is left out, and only members whose resourcetype holds a CalDAV calendar
        // are kept, each resolved against where the request ended.
        if (r.calendar && !samePath(r.href, answer.url))
            calendars.push_back(calendarInfo(answer.url, r));
    }
    return calendars;
}

// Control characters cannot stand in XML 1.0.
std::string withoutControls(std::string text)
{
    // Removes C0 controls, including tab, CR and LF, and also DEL; the bytes of multi-byte UTF-8
    // are all 0x80 or above and are kept.
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    return text;
}

} // namespace

CalendarHome findCalendars(HttpClient& http, const std::string& address)
{
    const std::string start = normaliseAddress(address);
    // An address that yields no host is refused before any request is sent.
    if (splitUrl(start).host.empty())
        throw DavError(DavErrorKind::Transport, 0, HttpFailure::Other, "địa chỉ máy chủ không hợp lệ");
    // The discovery properties are added to the calendar ones, so a single PROPFIND can both
    // detect a calendar and find the principal and home.
    std::vector<DavName> properties = kCalendarProperties;
    properties.push_back({kDavNs, "current-user-principal"});
    properties.push_back({kCalDavNs, "calendar-home-set"});

    std::optional<DavError> startRefused;
    std::optional<DavError> wellKnownRefused;
    std::optional<Found> found = propfindSelf(http, start, properties, startRefused);
    CalendarHome home;
    // The address is itself a calendar, so no listing of the home is made.
    if (found && found->response.calendar) {
        const CalendarInfo calendar = calendarInfo(found->url, found->response);
        if (!found->response.principalHref.empty())
            home.principalUrl = resolveHref(found->url, found->response.principalHref);
        home.homeUrl = parentUrl(calendar.url);
        home.calendars.push_back(calendar);
        return home;
    }
    // The well-known address is tried when the start gave nothing, or gave neither a principal nor
    // a home href.
    if (!found || (found->response.principalHref.empty() && found->response.homeHref.empty()))
        found = propfindSelf(http, originOf(start) + "/.well-known/caldav", properties, wellKnownRefused);
    // Neither try pointed anywhere, so the more telling refusal is thrown.
    if (!found || (found->response.principalHref.empty() && found->response.homeHref.empty()))
        throw tellingError(startRefused, wellKnownRefused);

    if (!found->response.principalHref.empty()) {
        home.principalUrl = resolveHref(found->url, found->response.principalHref);
    } else {
        // A response with a home set but no principal is taken to be the principal itself.
        home.principalUrl = found->url;
    }
    // The principal is asked when the home set is missing, or when the home set came from a
    // response about some other path than the principal.
    if (found->response.homeHref.empty() || !samePath(found->response.href, home.principalUrl)) {
        std::optional<DavError> refused;
        found = propfindSelf(http, home.principalUrl, {{kCalDavNs, "calendar-home-set"}}, refused);
        // propfindSelf sets refused whenever it returns nothing without throwing.
        if (!found)
            throw *refused;
        if (found->response.homeHref.empty())
            throw DavError(DavErrorKind::BadResponse, 207, HttpFailure::None, "không có calendar-home-set");
    }
    // The home href is resolved against the URL of the last answer, after its redirects.
    home.homeUrl = withSlash(resolveHref(found->url, found->response.homeHref));
    home.calendars = calendarsIn(http, home.homeUrl);
    return home;
}

CalendarInfo makeCalendar(HttpClient& http, const CalendarHome& home, const std::string& displayName)
{
    // Controls are stripped before the name serves as both the path slug and the displayname.
    const std::string name = withoutControls(displayName);
    const std::string slug = calendarSlug(name);
    for (int attempt = 1;; ++attempt) {
        // E.g. with slug "work", the attempts give "work/", then "work-2/", and so on up to
        // "work-9/".
        const std::string url =
            withSlash(home.homeUrl) + slug + (attempt == 1 ? "" : "-" + std::to_string(attempt)) + "/";
        const HttpRequest request{
            "MKCALENDAR", url, {{"Content-Type", "application/xml; charset=utf-8"}}, mkcalendarBody(name)};
        const HttpResponse response = sendRequest(http, request);
        // 405 and 409: something has that name already.
        if ((response.status == 405 || response.status == 409) && attempt < kMaxMakeAttempts)
            continue;
        requireStatus(request, response, {201});
        // Returned as holding events with no sync-token, since the server has not been asked for
        // the new calendar's properties.
        return {url, name, true, false};
    }
}

} // namespace lumo
