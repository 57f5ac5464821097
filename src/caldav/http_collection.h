#pragma once

#include <optional>
#include <string>
#include <vector>

#include "caldav/calendar_collection.h"
#include "caldav/dav_xml.h"
#include "caldav/http_client.h"

namespace lumo {

// A calendar collection reached over HTTP: the sync-collection report with
// an ETag listing as the fallback, multiget in batches, conditional PUT and
// DELETE. A resource's URL is the collection's URL and its percent-encoded
// name.
class HttpCollection : public CalendarCollection {
public:
    // Names fetched by one calendar-multiget.
    static constexpr std::size_t kFetchBatch = 100;

    HttpCollection(HttpClient& http, const std::string& calendarUrl);

    RemoteChanges changesSince(const std::string& syncToken) override;
    std::vector<RemoteObject> fetch(const std::vector<std::string>& names) override;
    std::string put(const std::string& name, const std::string& ics, const std::string& ifMatch) override;
    void remove(const std::string& name, const std::string& ifMatch) override;

private:
    // The name of a direct member from its decoded href; nothing for the
    // collection itself, a sub-collection ("x/") or a foreign href.
    std::optional<std::string> memberName(const std::string& href) const;
    bool isSelf(const std::string& href) const;
    std::string memberUrl(const std::string& name) const;
    // Nothing when the server has no usable sync-collection report or no
    // longer knows the token.
    std::optional<RemoteChanges> syncReport(const std::string& syncToken);
    RemoteChanges listing();

    HttpClient& m_http;
    std::string m_url;  // ending in "/"
    std::string m_path; // its decoded path, ending in "/"
};

} // namespace lumo
