#include <gtest/gtest.h>

#include <functional>

#include "caldav/discovery.h"
#include "caldav/http_collection.h"
#include "caldav/samples.h"
#include "caldav/scripted_http.h"

using namespace lumo;

namespace {

const std::string kCal = "http://127.0.0.1:5232/ba/lich-lumo-gia-dinh/";
const std::string kToken0 =
    "http://radicale.org/ns/sync/46f82633161b990be40d8c9d7efb3ca596bb912729e6c260388d38020fd24d8c";
const std::string kToken1 =
    "http://radicale.org/ns/sync/f74ddd9e047f6462a0cacac30d67fedb585ea045982e941f8c3407a9493ac644";
const std::string kEtagA1 = "\"59a220a92c9df713f942bef5be53336c642ab364af2467a3cd8733de102aa6b0\"";
const std::string kEtagA2 = "\"8ed56d2645fd8142d825bb663aa2f7494c64453459325cc7c7ea0dd415ae09da\"";

std::string multistatus(const std::string& inner, const std::string& token = {})
{
    return R"(<?xml version="1.0"?><D:multistatus xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav">)" +
           (token.empty() ? std::string() : "<D:sync-token>" + token + "</D:sync-token>") + inner + "</D:multistatus>";
}

std::string etagResponse(const std::string& href, const std::string& etag)
{
    return "<D:response><D:href>" + href + "</D:href><D:propstat><D:prop><D:getetag>" + etag +
           "</D:getetag></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>";
}

std::string goneResponse(const std::string& href)
{
    return "<D:response><D:href>" + href + "</D:href><D:status>HTTP/1.1 404 Not Found</D:status></D:response>";
}

DavError thrown(const std::function<void()>& call)
{
    try {
        call();
    } catch (const DavError& e) {
        return e;
    }
    ADD_FAILURE() << "no DavError";
    return DavError(DavErrorKind::Transport, -1, HttpFailure::None, "none");
}

} // namespace

TEST(HttpCollection, AFirstSyncAsksWithAnEmptyTokenAndGetsEverything)
{
    ScriptedHttp http;
    http.expect("REPORT", kCal, 207, sample("radicale_sync0.xml"));
    const RemoteChanges changes = openCollection(http, kCal)->changesSince("");
    EXPECT_TRUE(changes.full);
    EXPECT_EQ(changes.syncToken, kToken0);
    EXPECT_EQ(changes.changed,
              (std::vector<RemoteTag>{{"lichlumo-a1 2027.ics", kEtagA1}, {"lichlumo-a2-2027.ics", kEtagA2}}));
    EXPECT_TRUE(changes.removed.empty());

    const HttpRequest& report = http.requests.at(0);
    EXPECT_EQ(headerOf(report, "Depth"), "0");
    EXPECT_NE(report.body.find("<d:sync-token></d:sync-token>"), std::string::npos);
    EXPECT_NE(report.body.find("<d:sync-level>1</d:sync-level>"), std::string::npos);
}

TEST(HttpCollection, ASyncWithATokenGetsTheChangesAndRemovals)
{
    ScriptedHttp http;
    http.expect("REPORT", kCal, 207, sample("radicale_sync1.xml"));
    const RemoteChanges changes = openCollection(http, kCal)->changesSince(kToken0);
    EXPECT_FALSE(changes.full);
    EXPECT_EQ(changes.syncToken, kToken1);
    EXPECT_TRUE(changes.changed.empty());
    EXPECT_EQ(changes.removed, std::vector<std::string>{"lichlumo-a2-2027.ics"});
    EXPECT_NE(http.requests.at(0).body.find("<d:sync-token>" + kToken0 + "</d:sync-token>"), std::string::npos);
}

TEST(HttpCollection, NamesComeFromAnyFormOfHrefAndOnlyDirectMembersCount)
{
    // The collection's own href (with or without its slash), a sub-collection,
    // a deeper or foreign href and absolute URLs in any spelling.
    const std::string inner =
        etagResponse("/ba/lich-lumo-gia-dinh/", "\"self\"") + etagResponse("/ba/lich-lumo-gia-dinh", "\"self2\"") +
        etagResponse("/ba/lich-lumo-gia-dinh/a%20b.ics", "\"1\"") +
        etagResponse("/ba/lich-lumo-gia-dinh/Giỗ ông.ics", "\"2\"") +
        etagResponse("https://127.0.0.1:5232/ba/lich-lumo-gia-dinh/abs.ics", "\"3\"") +
        etagResponse("http://127.0.0.1:5232/ba/lich%2Dlumo%2Dgia%2Ddinh/enc.ics", "\"4\"") +
        etagResponse("/ba/lich-lumo-gia-dinh/sub/", "\"5\"") +
        etagResponse("/ba/lich-lumo-gia-dinh/sub/x.ics", "\"6\"") + etagResponse("/ba/other/x.ics", "\"7\"") +
        etagResponse("/ba/lich-lumo-gia-dinh-2/x.ics", "\"8\"") +
        "<D:response><D:href>/ba/lich-lumo-gia-dinh/coll</D:href><D:propstat><D:prop><D:getetag>\"9\"</D:getetag>"
        "<D:resourcetype><D:collection/></D:resourcetype></D:prop><D:status>HTTP/1.1 200 OK</D:status>"
        "</D:propstat></D:response>" +
        goneResponse("/ba/lich-lumo-gia-dinh/gone.ics") + goneResponse("/ba/lich-lumo-gia-dinh/old/");
    ScriptedHttp http;
    http.expect("REPORT", kCal, 207, multistatus(inner, "t2"));
    const RemoteChanges changes = openCollection(http, kCal)->changesSince("t1");
    EXPECT_EQ(changes.changed,
              (std::vector<RemoteTag>{
                  {"Giỗ ông.ics", "\"2\""}, {"a b.ics", "\"1\""}, {"abs.ics", "\"3\""}, {"enc.ics", "\"4\""}}));
    EXPECT_EQ(changes.removed, std::vector<std::string>{"gone.ics"});
}

TEST(HttpCollection, AnUnknownTokenOrNoSyncReportFallsBackToAnEtagListing)
{
    const struct {
        const char* why;
        int status;
        std::string body;
    } cases[] = {
        {"token unknown (Radicale)", 403, "<?xml version='1.0'?>\n<error xmlns=\"DAV:\"><valid-sync-token /></error>"},
        {"token unknown (409)", 409, R"(<d:error xmlns:d="DAV:"><d:valid-sync-token/></d:error>)"},
        {"report not supported", 403, R"(<d:error xmlns:d="DAV:"><d:supported-report/></d:error>)"},
        {"not implemented", 501, ""},
        {"method not allowed", 405, ""},
        {"bad request", 400, ""},
        {"a multistatus without a token", 207, multistatus(etagResponse("/ba/lich-lumo-gia-dinh/x.ics", "\"x\""))},
    };
    for (const auto& c : cases) {
        ScriptedHttp http;
        http.expect("REPORT", kCal, c.status, c.body);
        http.expect("PROPFIND", kCal, 207, sample("radicale_listing.xml"));
        const RemoteChanges changes = openCollection(http, kCal)->changesSince(kToken0);
        EXPECT_TRUE(changes.full) << c.why;
        EXPECT_EQ(changes.changed, (std::vector<RemoteTag>{{"lichlumo-a1 2027.ics", kEtagA1}})) << c.why;
        EXPECT_TRUE(changes.removed.empty()) << c.why;
        EXPECT_EQ(changes.syncToken, kToken1) << c.why;
        EXPECT_TRUE(http.finished()) << c.why;
        const HttpRequest& listing = http.requests.back();
        EXPECT_EQ(headerOf(listing, "Depth"), "1");
        EXPECT_NE(listing.body.find("<d:getetag/>"), std::string::npos);
    }
}

TEST(HttpCollection, AListingWithoutATokenLeavesTheTokenEmpty)
{
    ScriptedHttp http;
    http.expect("REPORT", kCal, 501);
    http.expect("PROPFIND", kCal, 207,
                multistatus(etagResponse("/ba/lich-lumo-gia-dinh/", "\"c\"") +
                            etagResponse("/ba/lich-lumo-gia-dinh/x.ics", "\"x\"")));
    const RemoteChanges changes = openCollection(http, kCal)->changesSince("");
    EXPECT_TRUE(changes.full);
    EXPECT_TRUE(changes.syncToken.empty());
    EXPECT_EQ(changes.changed, (std::vector<RemoteTag>{{"x.ics", "\"x\""}}));
}

TEST(HttpCollection, ATruncatedSyncReportIsFollowedPageByPage)
{
    const std::string truncated = "<D:response><D:href>/ba/lich-lumo-gia-dinh/</D:href>"
                                  "<D:status>HTTP/1.1 507 Insufficient Storage</D:status></D:response>";
    ScriptedHttp http;
    http.expect("REPORT", kCal, 207,
                multistatus(etagResponse("/ba/lich-lumo-gia-dinh/a.ics", "\"a1\"") +
                                goneResponse("/ba/lich-lumo-gia-dinh/b.ics") + truncated,
                            "p1"));
    http.expect("REPORT", kCal, 207,
                multistatus(goneResponse("/ba/lich-lumo-gia-dinh/a.ics") +
                                etagResponse("/ba/lich-lumo-gia-dinh/b.ics", "\"b2\""),
                            "p2"));
    const RemoteChanges changes = openCollection(http, kCal)->changesSince("t0");
    EXPECT_EQ(changes.syncToken, "p2");
    EXPECT_EQ(changes.changed, (std::vector<RemoteTag>{{"b.ics", "\"b2\""}}));
    EXPECT_EQ(changes.removed, std::vector<std::string>{"a.ics"});
    EXPECT_NE(http.requests.at(1).body.find("<d:sync-token>p1</d:sync-token>"), std::string::npos);
}

TEST(HttpCollection, FetchAsksInBatchesAndLeavesOutWhatIsGone)
{
    std::vector<std::string> names;
    for (int i = 0; i < 250; ++i)
        names.push_back("ev " + std::to_string(i) + ".ics");
    // Each batch answers for its names in reverse order; one name is gone,
    // one comes without data and one the server was not asked for.
    ScriptedHttp http;
    for (std::size_t start = 0; start < names.size(); start += HttpCollection::kFetchBatch) {
        std::string inner;
        for (std::size_t i = std::min(names.size(), start + HttpCollection::kFetchBatch); i-- > start;) {
            const std::string href = "/ba/lich-lumo-gia-dinh/ev%20" + std::to_string(i) + ".ics";
            if (i == 7)
                inner += goneResponse(href);
            else if (i == 8)
                inner += etagResponse(href, "\"8\"");
            else
                inner += "<D:response><D:href>" + href + "</D:href><D:propstat><D:prop><D:getetag>\"" +
                         std::to_string(i) + "\"</D:getetag><C:calendar-data>BEGIN:VCALENDAR " + std::to_string(i) +
                         "</C:calendar-data></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>";
        }
        inner += etagResponse("/ba/lich-lumo-gia-dinh/unasked.ics", "\"u\"");
        http.expect("REPORT", kCal, 207, multistatus(inner));
    }
    const std::vector<RemoteObject> objects = openCollection(http, kCal)->fetch(names);
    ASSERT_EQ(objects.size(), 248u);
    ASSERT_EQ(http.requests.size(), 3u);
    for (const RemoteObject& o : objects) {
        const std::string n = o.name.substr(3, o.name.size() - 7);
        EXPECT_EQ(o.name, "ev " + n + ".ics");
        EXPECT_EQ(o.etag, "\"" + n + "\"");
        EXPECT_EQ(o.data, "BEGIN:VCALENDAR " + n);
    }
    const std::size_t hrefsPerBatch[] = {100, 100, 50};
    for (std::size_t b = 0; b < 3; ++b) {
        const std::string& body = http.requests[b].body;
        std::size_t hrefs = 0;
        for (std::size_t at = body.find("<d:href>"); at != std::string::npos; at = body.find("<d:href>", at + 1))
            ++hrefs;
        EXPECT_EQ(hrefs, hrefsPerBatch[b]);
        EXPECT_NE(body.find("<c:calendar-multiget"), std::string::npos);
    }
    EXPECT_NE(http.requests[0].body.find("<d:href>/ba/lich-lumo-gia-dinh/ev%200.ics</d:href>"), std::string::npos);

    ScriptedHttp none;
    EXPECT_TRUE(openCollection(none, kCal)->fetch({}).empty());
    EXPECT_TRUE(none.requests.empty());
}

TEST(HttpCollection, FetchReadsARealServersMultiget)
{
    ScriptedHttp http;
    http.expect("REPORT", kCal, 207, sample("radicale_multiget.xml"));
    const auto objects = openCollection(http, kCal)->fetch({"lichlumo-a1 2027.ics", "lichlumo-a2-2027.ics"});
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].name, "lichlumo-a1 2027.ics");
    EXPECT_EQ(objects[0].etag, kEtagA1);
    EXPECT_TRUE(objects[0].data.starts_with("BEGIN:VCALENDAR\n"));
}

TEST(HttpCollection, WritesAreConditional)
{
    ScriptedHttp http;
    http.expect("PUT", kCal + "lichlumo-a1%202027.ics", 201, "", {{"etag", "\"new\""}});
    http.expect("PUT", kCal + "lichlumo-a2-2027.ics", 204);
    http.expect("DELETE", kCal + "lichlumo-a1%202027.ics", 204);
    http.expect("DELETE", kCal + "gone.ics", 404);
    const auto collection = openCollection(http, "http://127.0.0.1:5232/ba/lich-lumo-gia-dinh");
    EXPECT_EQ(collection->put("lichlumo-a1 2027.ics", "BEGIN:VCALENDAR\r\n", ""), "\"new\"");
    EXPECT_EQ(collection->put("lichlumo-a2-2027.ics", "ICS", kEtagA2), "");
    collection->remove("lichlumo-a1 2027.ics", "\"new\"");
    collection->remove("gone.ics", "\"old\"");
    ASSERT_TRUE(http.finished());

    const struct {
        const char* ifMatch;
        const char* ifNoneMatch;
    } expected[] = {{"(none)", "*"}, {kEtagA2.c_str(), "(none)"}, {"\"new\"", "(none)"}, {"\"old\"", "(none)"}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(headerOf(http.requests[i], "If-Match"), expected[i].ifMatch) << i;
        EXPECT_EQ(headerOf(http.requests[i], "If-None-Match"), expected[i].ifNoneMatch) << i;
    }
    EXPECT_EQ(headerOf(http.requests[0], "Content-Type"), "text/calendar; charset=utf-8");
    EXPECT_EQ(http.requests[0].body, "BEGIN:VCALENDAR\r\n");
}

TEST(HttpCollection, StatusesBecomeTheKindsOfError)
{
    const struct {
        int status;
        DavErrorKind kind;
    } cases[] = {
        {401, DavErrorKind::Unauthorized},
        {403, DavErrorKind::Forbidden},
        {404, DavErrorKind::NotFound},
        {410, DavErrorKind::NotFound},
        {412, DavErrorKind::PreconditionFailed},
        {500, DavErrorKind::ServerError},
        {502, DavErrorKind::ServerError},
        {503, DavErrorKind::ServerError},
        {507, DavErrorKind::InsufficientStorage},
        {301, DavErrorKind::BadResponse},
        {302, DavErrorKind::BadResponse},
        {409, DavErrorKind::BadResponse},
        {429, DavErrorKind::BadResponse},
        {100, DavErrorKind::BadResponse},
    };
    for (const auto& c : cases) {
        ScriptedHttp http;
        const auto collection = openCollection(http, kCal);
        http.expect("PUT", kCal + "x.ics", c.status);
        if (c.status != 404)
            http.expect("DELETE", kCal + "x.ics", c.status);
        http.expect("REPORT", kCal, c.status);
        const DavError put = thrown([&] { collection->put("x.ics", "ICS", "\"e\""); });
        EXPECT_EQ(put.kind(), c.kind) << c.status;
        EXPECT_EQ(put.status(), c.status);
        if (c.status != 404) {
            EXPECT_EQ(thrown([&] { collection->remove("x.ics", "\"e\""); }).kind(), c.kind) << c.status;
        }
        EXPECT_EQ(thrown([&] { collection->fetch({"x.ics"}); }).kind(), c.kind) << c.status;
    }
}

TEST(HttpCollection, AnAnswerThatIsNotTheOneDueIsABadResponse)
{
    const struct {
        const char* why;
        int status;
        const char* body;
    } cases[] = {
        {"200 where 207 is due", 200, R"(<d:multistatus xmlns:d="DAV:"/>)"},
        {"207 with HTML", 207, "<html><body>Login</body></html>"},
        {"207 cut short", 207, R"(<d:multistatus xmlns:d="DAV:"><d:response>)"},
    };
    for (const auto& c : cases) {
        ScriptedHttp http;
        http.expect("REPORT", kCal, c.status, c.body);
        const DavError error = thrown([&] { openCollection(http, kCal)->changesSince("t"); });
        EXPECT_EQ(error.kind(), DavErrorKind::BadResponse) << c.why;
        EXPECT_FALSE(std::string(error.what()).empty()) << c.why;
    }
    // The listing fallback is held to the same rules.
    ScriptedHttp http;
    http.expect("REPORT", kCal, 501);
    http.expect("PROPFIND", kCal, 200, "");
    EXPECT_EQ(thrown([&] { openCollection(http, kCal)->changesSince(""); }).kind(), DavErrorKind::BadResponse);
    // A 403 that names no sync precondition is a refusal, not a fallback.
    ScriptedHttp forbidden;
    forbidden.expect("REPORT", kCal, 403, "<html>no</html>");
    EXPECT_EQ(thrown([&] { openCollection(forbidden, kCal)->changesSince("t"); }).kind(), DavErrorKind::Forbidden);
}

TEST(HttpCollection, ATransportFailureKeepsTheTransportsWords)
{
    ScriptedHttp http;
    http.expectFailure("PUT", kCal + "x.ics", HttpFailure::TimedOut, "Operation timed out after 30000 ms");
    const DavError error = thrown([&] { openCollection(http, kCal)->put("x.ics", "ICS", ""); });
    EXPECT_EQ(error.kind(), DavErrorKind::Transport);
    EXPECT_EQ(error.failure(), HttpFailure::TimedOut);
    EXPECT_EQ(error.status(), 0);
    EXPECT_STREQ(error.what(), "Operation timed out after 30000 ms");
}
