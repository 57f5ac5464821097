// A server's WebDAV answer: any bytes. The reader never fails on them; the
// collection and the discovery built on them either answer or throw a
// DavError, and a collection only ever names its own direct members.
#include <algorithm>
#include <string>
#include <vector>

#include "caldav/dav_xml.h"
#include "caldav/discovery.h"
#include "fuzz/fuzz_check.h"

using namespace lumo;

namespace {

// A server that answers every request with the same 207 body.
class SameAnswer : public HttpClient {
public:
    // Every request, whatever its method or URL, gets status 207 with an ETag header and the same
    // body, so listing changes, fetching and discovery all end up parsing the fuzz bytes.
    explicit SameAnswer(std::string body) : m_body(std::move(body)) {}
    HttpResult send(const HttpRequest&) override
    {
        HttpResult result;
        result.response = {207, {{"ETag", "\"e\""}}, m_body};
        return result;
    }

private:
    std::string m_body;
};

// 0 is let through beside 100..599, the range the check message calls a three-digit code or
// unknown; 99 or 600 break the property.
bool validStatus(int status)
{
    return status == 0 || (status >= 100 && status <= 599);
}

// A direct member's name is non-empty and holds no '/': "a.ics" passes, while "" (the collection
// itself) and "sub/a.ics" (a deeper path) fail.
bool memberName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<Multistatus> parsed = parseMultistatus(bytes);
    if (parsed) {
        for (const DavResponse& r : parsed->responses) {
            fuzz::check(validStatus(r.status) &&
                            std::ranges::all_of(r.propertyStatus, [](const auto& p) { return validStatus(p.second); }),
                        "a status is a three-digit code or unknown", bytes);
        }
    }
    // The answer is dropped: this only runs the error-name reader on any bytes, where a crash or
    // an escaping exception is what libFuzzer reports.
    errorNames(bytes, kDavNs, "valid-sync-token");

    SameAnswer http(bytes);
    const auto collection = openCollection(http, "https://example.org/cal/");
    // Both an empty token and a non-empty one are tried, so each kind of request meets the same
    // body.
    for (const std::string token : {"", "t"}) {
        try {
            const RemoteChanges changes = collection->changesSince(token);
            // Getting here means changesSince returned, which the property allows only when the
            // body parsed as a multistatus above.
            fuzz::check(parsed.has_value(), "changes come only from a readable multistatus", bytes);
            fuzz::check(std::ranges::all_of(changes.changed, [](const RemoteTag& t) { return memberName(t.name); }) &&
                            std::ranges::all_of(changes.removed, memberName),
                        "a change names a direct member", bytes);
            // By precedence this reads (full == token.empty()) || removed.empty(): with token "t",
            // a full listing that also removes something breaks it.
            fuzz::check(changes.full == token.empty() || changes.removed.empty(), "a full listing removes nothing",
                        bytes);
        } catch (const DavError& e) {
            // Only a DavError of kind BadResponse is a right refusal; any other exception escapes
            // and is reported.
            fuzz::check(e.kind() == DavErrorKind::BadResponse, "a bad answer is a BadResponse", bytes);
        }
    }
    // One name holds a space, so a fetched name must match an asked one exactly, not as the server
    // might spell it.
    const std::vector<std::string> asked{"a.ics", "b c.ics"};
    try {
        for (const RemoteObject& o : collection->fetch(asked))
            fuzz::check(std::ranges::find(asked, o.name) != asked.end(), "only names asked for are fetched", bytes);
    } catch (const DavError& e) {
        fuzz::check(e.kind() == DavErrorKind::BadResponse, "a bad multiget is a BadResponse", bytes);
    }
    // Discovery may refuse nonsense with any DavError, but every calendar it returns must be a URL
    // starting with "http" and ending in '/'.
    try {
        for (const CalendarInfo& c : findCalendars(http, "example.org").calendars)
            fuzz::check(c.url.ends_with('/') && c.url.starts_with("http"), "a calendar is an absolute folder URL",
                        bytes);
    } catch (const DavError&) {
        // Any refusal is a possible answer to nonsense.
    }
    return 0;
}
