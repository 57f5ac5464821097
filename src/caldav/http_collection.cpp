/*
 * A CalendarCollection backed by one CalDAV collection URL over an HttpClient. changesSince first
 * tries an RFC 6578 sync-collection report, following truncated pages. It falls back to a Depth 1
 * ETag listing when the server refuses in a known way or sends no token. fetch reads objects in
 * calendar-multiget batches, and put and remove write under If-Match or If-None-Match
 * preconditions. Members are named by their decoded path segment under the collection's path, and
 * memberUrl encodes that name back.
 */
#include "caldav/http_collection.h"

#include <algorithm>
#include <map>
#include <set>

#include "caldav/dav_request.h"
#include "caldav/dav_url.h"
#include "caldav/discovery.h"

namespace lumo {

namespace {

// Pages of a truncated sync-collection answer (507 on the collection)
// followed before the server is taken as looping.
constexpr int kMaxSyncPages = 1000;

// A sync-collection refusal that an ETag listing answers: the token is no
// longer known (RFC 6578 valid-sync-token) or the report is not offered.
bool fallsBack(const HttpResponse& response)
{
    // A 403 or 409 falls back only when its error body names valid-sync-token or supported-report;
    // any other 403 or 409 goes on to requireStatus.
    switch (response.status) {
    case 403:
    case 409:
        return errorNames(response.body, kDavNs, "valid-sync-token") ||
               errorNames(response.body, kDavNs, "supported-report");
    // These statuses fall back whatever their body says.
    case 400:
    case 405:
    case 415:
    case 501: return true;
    default: return false;
    }
}

} // namespace

// m_path is the decoded path with a trailing slash, compared against the decoded hrefs from
// parseMultistatus.
HttpCollection::HttpCollection(HttpClient& http, const std::string& calendarUrl)
    : m_http(http), m_url(withSlash(calendarUrl)), m_path(withSlash(percentDecode(hrefPath(m_url))))
{}

// Whether an href names the collection itself, with or without a trailing slash.
bool HttpCollection::isSelf(const std::string& href) const
{
    return withSlash(hrefPath(href)) == m_path;
}

// A member is one segment directly under the collection; with m_path "/cal/work/",
// "/cal/work/a.ics" gives "a.ics", while "/cal/work/sub/x.ics", "/cal/other/a.ics" and
// "/cal/work/" give nothing.
std::optional<std::string> HttpCollection::memberName(const std::string& href) const
{
    const std::string path = hrefPath(href);
    if (!path.starts_with(m_path))
        return std::nullopt;
    std::string name = path.substr(m_path.size());
    if (name.empty() || name.find('/') != std::string::npos)
        return std::nullopt;
    return name;
}

std::string HttpCollection::memberUrl(const std::string& name) const
{
    // The collection URL always ends in '/' from the constructor, so the encoded name is simply
    // appended.
    return m_url + percentEncode(name);
}

std::optional<RemoteChanges> HttpCollection::syncReport(const std::string& syncToken)
{
    // Both collect across all pages, keyed by member name, so a later page overrides an earlier
    // one.
    std::map<std::string, std::string> changed;
    std::set<std::string> removed;
    // token advances to each page's new token, while syncToken keeps the caller's, which decides
    // whether the result is full.
    std::string token = syncToken;
    for (int page = 0; page < kMaxSyncPages; ++page) {
        const HttpRequest request{"REPORT",
                                  m_url,
                                  {{"Depth", "0"}, {"Content-Type", "application/xml; charset=utf-8"}},
                                  syncCollectionBody(token)};
        const HttpResponse response = sendRequest(m_http, request);
        if (fallsBack(response))
            return std::nullopt;
        requireStatus(request, response, {207});
        const Multistatus answer = readMultistatus(response);
        // A 207 without a top-level token cannot continue a sync, so the listing is used instead.
        if (answer.syncToken.empty())
            return std::nullopt;
        bool truncated = false;
        for (const DavResponse& r : answer.responses) {
            if (isSelf(r.href)) {
                // A 507 on the collection itself marks a truncated page; another request with the
                // new token fetches the rest.
                truncated = truncated || r.status == 507;
                continue;
            }
            const std::optional<std::string> name = memberName(r.href);
            // Hrefs outside the collection, and sub-collections, are skipped.
            if (!name || r.collection)
                continue;
            // Erasing from changed keeps a name from being both changed and removed.
            if (r.status == 404) {
                changed.erase(*name);
                removed.insert(*name);
            } else if (r.has(kDavNs, "getetag")) {
                removed.erase(*name);
                changed[*name] = r.etag;
            }
        }
        token = answer.syncToken;
        if (!truncated) {
            RemoteChanges changes;
            // An empty starting token gives a full result, for which removals are dropped.
            changes.full = syncToken.empty();
            changes.syncToken = token;
            for (const auto& [name, etag] : changed)
                changes.changed.push_back({name, etag});
            if (!changes.full)
                changes.removed.assign(removed.begin(), removed.end());
            return changes;
        }
    }
    // After kMaxSyncPages truncated pages in a row, the report is abandoned with an error.
    throw DavError(DavErrorKind::BadResponse, 207, HttpFailure::None, "báo cáo sync-collection không dứt");
}

// The collection's own sync-token becomes the new token, empty when it is not offered; each member
// with a 2xx ETag is listed, and the result is always full.
RemoteChanges HttpCollection::listing()
{
    const HttpRequest request =
        propfindRequest(m_url, "1", {{kDavNs, "getetag"}, {kDavNs, "resourcetype"}, {kDavNs, "sync-token"}});
    const HttpResponse response = sendRequest(m_http, request);
    requireStatus(request, response, {207});
    RemoteChanges changes;
    changes.full = true;
    for (const DavResponse& r : readMultistatus(response).responses) {
        if (isSelf(r.href)) {
            changes.syncToken = r.syncToken;
            continue;
        }
        const std::optional<std::string> name = memberName(r.href);
        if (name && !r.collection && r.has(kDavNs, "getetag"))
            changes.changed.push_back({*name, r.etag});
    }
    return changes;
}

RemoteChanges HttpCollection::changesSince(const std::string& syncToken)
{
    // syncReport returns nothing only when the listing can answer instead; other failures throw
    // from it.
    if (std::optional<RemoteChanges> changes = syncReport(syncToken))
        return std::move(*changes);
    return listing();
}

std::vector<RemoteObject> HttpCollection::fetch(const std::vector<std::string>& names)
{
    std::vector<RemoteObject> objects;
    // Names are requested kFetchBatch at a time, so n names take n / kFetchBatch requests rounded
    // up, the last one holding the rest.
    for (std::size_t start = 0; start < names.size(); start += kFetchBatch) {
        const std::size_t end = std::min(names.size(), start + kFetchBatch);
        std::vector<std::string> hrefs;
        std::set<std::string> wanted;
        for (std::size_t i = start; i < end; ++i) {
            hrefs.push_back(hrefPath(memberUrl(names[i])));
            wanted.insert(names[i]);
        }
        const HttpRequest request{
            "REPORT", m_url, {{"Content-Type", "application/xml; charset=utf-8"}}, multigetBody(hrefs)};
        const HttpResponse response = sendRequest(m_http, request);
        requireStatus(request, response, {207});
        for (const DavResponse& r : readMultistatus(response).responses) {
            const std::optional<std::string> name = memberName(r.href);
            // wanted.erase admits each asked name once, so unrequested or repeated responses are
            // dropped; a 404 or a missing 2xx calendar-data gives no object, so fewer objects than
            // names can come back.
            if (name && wanted.erase(*name) == 1 && r.status != 404 && r.has(kCalDavNs, "calendar-data"))
                objects.push_back({*name, r.etag, r.calendarData});
        }
    }
    return objects;
}

std::string HttpCollection::put(const std::string& name, const std::string& ics, const std::string& ifMatch)
{
    HttpRequest request{"PUT", memberUrl(name), {{"Content-Type", "text/calendar; charset=utf-8"}}, ics};
    // An empty ifMatch means create only: If-None-Match: * fails when the name is taken; otherwise
    // the write applies only to that ETag.
    if (ifMatch.empty())
        request.headers.push_back({"If-None-Match", "*"});
    else
        request.headers.push_back({"If-Match", ifMatch});
    const HttpResponse response = sendRequest(m_http, request);
    requireStatus(request, response, {200, 201, 204});
    // The new ETag when the server sends one, otherwise empty.
    return response.header("ETag");
}

void HttpCollection::remove(const std::string& name, const std::string& ifMatch)
{
    // An empty ifMatch deletes whatever version exists.
    const HttpRequest request{"DELETE", memberUrl(name), {{"If-Match", ifMatch.empty() ? "*" : ifMatch}}, {}};
    const HttpResponse response = sendRequest(m_http, request);
    // 404 counts as success, because the object is already gone.
    requireStatus(request, response, {200, 202, 204, 404});
}

// The collection keeps a reference to http, which must outlive it.
std::unique_ptr<CalendarCollection> openCollection(HttpClient& http, const std::string& calendarUrl)
{
    return std::make_unique<HttpCollection>(http, calendarUrl);
}

} // namespace lumo
