#include <gtest/gtest.h>

#include <functional>

#include "caldav/discovery.h"
#include "caldav/samples.h"
#include "caldav/scripted_http.h"

using namespace lumo;

namespace {

const std::string kRadicale = "http://127.0.0.1:5232";

// Radicale's answers (recorded) to the root, the principal and the home.
const char* const kRadicaleRoot =
    R"(<?xml version='1.0' encoding='utf-8'?>
<multistatus xmlns="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav"><response><href>/</href><propstat><prop><current-user-principal><href>/ba/</href></current-user-principal><resourcetype><collection /></resourcetype></prop><status>HTTP/1.1 200 OK</status></propstat><propstat><prop><C:calendar-home-set /></prop><status>HTTP/1.1 404 Not Found</status></propstat></response></multistatus>)";
const char* const kRadicalePrincipal =
    R"(<?xml version='1.0' encoding='utf-8'?>
<multistatus xmlns="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav"><response><href>/ba/</href><propstat><prop><C:calendar-home-set><href>/ba/</href></C:calendar-home-set></prop><status>HTTP/1.1 200 OK</status></propstat></response></multistatus>)";

std::string oneResponse(const std::string& href, const std::string& props)
{
    return R"(<d:multistatus xmlns:d="DAV:" xmlns:cal="urn:ietf:params:xml:ns:caldav"><d:response><d:href>)" + href +
           "</d:href><d:propstat><d:prop>" + props +
           "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response></d:multistatus>";
}

std::string principalAt(const std::string& href, const std::string& principal)
{
    return oneResponse(href, "<d:current-user-principal><d:href>" + principal + "</d:href></d:current-user-principal>");
}

std::string homeSetAt(const std::string& href, const std::string& home)
{
    return oneResponse(href, "<cal:calendar-home-set><d:href>" + home + "</d:href></cal:calendar-home-set>");
}

// A SabreDAV home: itself, a calendar, a task list, a calendar without a
// name or component set, and the inbox (no calendar).
std::string sabreHome(const std::string& home)
{
    const auto response = [](const std::string& href, const std::string& props) {
        return "<d:response><d:href>" + href + "</d:href><d:propstat><d:prop>" + props +
               "</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>";
    };
    return R"(<d:multistatus xmlns:d="DAV:" xmlns:cal="urn:ietf:params:xml:ns:caldav">)" +
           response(home, "<d:resourcetype><d:collection/></d:resourcetype>") +
           response(home + "personal/",
                    "<d:resourcetype><d:collection/><cal:calendar/></d:resourcetype>"
                    "<d:displayname>Cá nhân</d:displayname><d:sync-token>http://sabre.io/ns/sync/7"
                    "</d:sync-token><cal:supported-calendar-component-set><cal:comp name=\"VEVENT\"/>"
                    "<cal:comp name=\"VTODO\"/></cal:supported-calendar-component-set>") +
           response(home + "tasks/", "<d:resourcetype><d:collection/><cal:calendar/></d:resourcetype>"
                                     "<d:displayname>Việc</d:displayname><cal:supported-calendar-component-set>"
                                     "<cal:comp name=\"VTODO\"/></cal:supported-calendar-component-set>") +
           response(home + "gia%20%C4%91%C3%ACnh/", "<d:resourcetype><d:collection/><cal:calendar/></d:resourcetype>") +
           response(home + "inbox/", "<d:resourcetype><d:collection/><cal:schedule-inbox/></d:resourcetype>") +
           "</d:multistatus>";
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

TEST(FindCalendars, FollowsRadicalesPrincipalToItsHome)
{
    ScriptedHttp http;
    http.expect("PROPFIND", kRadicale + "/", 207, kRadicaleRoot);
    http.expect("PROPFIND", kRadicale + "/ba/", 207, kRadicalePrincipal);
    http.expect("PROPFIND", kRadicale + "/ba/", 207, sample("radicale_home.xml"));
    const CalendarHome home = findCalendars(http, "http://127.0.0.1:5232");
    ASSERT_TRUE(http.finished());
    EXPECT_EQ(home.principalUrl, kRadicale + "/ba/");
    EXPECT_EQ(home.homeUrl, kRadicale + "/ba/");
    ASSERT_EQ(home.calendars.size(), 1u);
    EXPECT_EQ(home.calendars[0].url, kRadicale + "/ba/lich-lumo-gia-dinh/");
    EXPECT_EQ(home.calendars[0].displayName, "Lịch Lumo – Gia đình");
    EXPECT_TRUE(home.calendars[0].holdsEvents);
    EXPECT_TRUE(home.calendars[0].syncToken);

    EXPECT_EQ(headerOf(http.requests[0], "Depth"), "0");
    EXPECT_NE(http.requests[0].body.find("<d:current-user-principal/>"), std::string::npos);
    EXPECT_NE(http.requests[1].body.find("<c:calendar-home-set/>"), std::string::npos);
    EXPECT_EQ(headerOf(http.requests[2], "Depth"), "1");
}

TEST(FindCalendars, ReadsTheCalendarsOfAHome)
{
    // Nextcloud: the address without a scheme, the well-known address moved
    // twice, principal and home on another path.
    const std::string host = "https://cloud.example.org";
    ScriptedHttp http;
    http.expect("PROPFIND", host + "/", 405);
    http.expect("PROPFIND", host + "/.well-known/caldav", 301, "", {{"Location", "/remote.php/dav/"}});
    http.expect("PROPFIND", host + "/remote.php/dav/", 308, "", {{"location", host + "/remote.php/dav"}});
    http.expect("PROPFIND", host + "/remote.php/dav", 207,
                principalAt("/remote.php/dav/", "/remote.php/dav/principals/users/ba/"));
    http.expect("PROPFIND", host + "/remote.php/dav/principals/users/ba/", 207,
                homeSetAt("/remote.php/dav/principals/users/ba/", "/remote.php/dav/calendars/ba/"));
    http.expect("PROPFIND", host + "/remote.php/dav/calendars/ba/", 207, sabreHome("/remote.php/dav/calendars/ba/"));
    const CalendarHome home = findCalendars(http, " cloud.example.org ");
    ASSERT_TRUE(http.finished());
    EXPECT_EQ(home.principalUrl, host + "/remote.php/dav/principals/users/ba/");
    EXPECT_EQ(home.homeUrl, host + "/remote.php/dav/calendars/ba/");

    const struct {
        std::string url;
        std::string name;
        bool events;
        bool token;
    } expected[] = {
        {host + "/remote.php/dav/calendars/ba/personal/", "Cá nhân", true, true},
        {host + "/remote.php/dav/calendars/ba/tasks/", "Việc", false, false},
        {host + "/remote.php/dav/calendars/ba/gia%20%C4%91%C3%ACnh/", "gia đình", true, false},
    };
    ASSERT_EQ(home.calendars.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(home.calendars[i].url, expected[i].url);
        EXPECT_EQ(home.calendars[i].displayName, expected[i].name);
        EXPECT_EQ(home.calendars[i].holdsEvents, expected[i].events) << i;
        EXPECT_EQ(home.calendars[i].syncToken, expected[i].token) << i;
    }
    // A redirect keeps the method and the body.
    EXPECT_EQ(http.requests[2].body, http.requests[1].body);
}

TEST(FindCalendars, AnAddressThatIsACalendarIsFound)
{
    const std::string url = "https://dav.example.org/cal/ba/lich/";
    ScriptedHttp http;
    http.expect("PROPFIND", url, 207,
                oneResponse("/cal/ba/lich/", "<d:resourcetype><d:collection/><cal:calendar/></d:resourcetype>"
                                             "<d:displayname>Lịch</d:displayname><d:current-user-principal>"
                                             "<d:href>/principals/ba/</d:href></d:current-user-principal>"));
    const CalendarHome home = findCalendars(http, "dav.example.org/cal/ba/lich/");
    EXPECT_TRUE(http.finished());
    EXPECT_EQ(home.principalUrl, "https://dav.example.org/principals/ba/");
    EXPECT_EQ(home.homeUrl, "https://dav.example.org/cal/ba/");
    ASSERT_EQ(home.calendars.size(), 1u);
    EXPECT_EQ(home.calendars[0].url, url);
    EXPECT_EQ(home.calendars[0].displayName, "Lịch");
}

TEST(FindCalendars, AnAddressThatIsThePrincipalNeedsNoWellKnown)
{
    const std::string url = "https://dav.example.org/principals/ba/";
    ScriptedHttp http;
    http.expect("PROPFIND", url, 207,
                oneResponse("/principals/ba/", "<cal:calendar-home-set><d:href>https://dav.example.org/home/ba/"
                                               "</d:href></cal:calendar-home-set>"));
    http.expect("PROPFIND", "https://dav.example.org/home/ba/", 207, sabreHome("/home/ba/"));
    const CalendarHome home = findCalendars(http, url);
    EXPECT_TRUE(http.finished());
    EXPECT_EQ(home.principalUrl, url);
    EXPECT_EQ(home.calendars.size(), 3u);
}

TEST(FindCalendars, RedirectsGoOnlyWhereThePasswordIsSafe)
{
    const struct {
        const char* why;
        std::vector<std::string> locations; // each hop's Location, in turn
        DavErrorKind kind;
        HttpFailure failure;
        std::size_t requests; // PROPFINDs sent, the start included
    } cases[] = {
        {"https to plain http elsewhere",
         {"http://cloud.example.org/dav/"},
         DavErrorKind::Transport,
         HttpFailure::Insecure,
         2},
        {"a later hop to plain http",
         {"https://b.example.org/", "http://c.example.org/"},
         DavErrorKind::Transport,
         HttpFailure::Insecure,
         3},
        {"to another scheme", {"ftp://example.org/"}, DavErrorKind::Transport, HttpFailure::Insecure, 2},
        {"with a user and password in it",
         {"http://ba:secret@evil.example.org/"},
         DavErrorKind::Transport,
         HttpFailure::Insecure,
         2},
        {"a redirect without a place", {""}, DavErrorKind::BadResponse, HttpFailure::None, 2},
        {"six hops", {"/1", "/2", "/3", "/4", "/5", "/6"}, DavErrorKind::BadResponse, HttpFailure::None, 7},
    };
    for (const auto& c : cases) {
        ScriptedHttp http;
        http.expect("PROPFIND", "https://example.org/", 404);
        std::string at = "https://example.org/.well-known/caldav";
        for (const std::string& location : c.locations) {
            http.expect("PROPFIND", at, 302, "", {{"Location", location}});
            at = location.starts_with("/") ? "https://example.org" + location : location;
        }
        const DavError error = thrown([&] { findCalendars(http, "example.org"); });
        EXPECT_EQ(error.kind(), c.kind) << c.why;
        EXPECT_EQ(error.failure(), c.failure) << c.why;
        EXPECT_EQ(http.requests.size(), c.requests) << c.why;
        EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos) << c.why;
    }

    // Five hops, the last to plain http on this machine, are followed.
    ScriptedHttp http;
    http.expect("PROPFIND", "https://example.org/", 404);
    const char* const hops[] = {"https://example.org/.well-known/caldav", "https://example.org/1",
                                "https://example.org/2", "https://example.org/3", "https://example.org/4"};
    for (std::size_t i = 0; i < 5; ++i)
        http.expect("PROPFIND", hops[i], i % 2 == 0 ? 307 : 308, "",
                    {{"Location", i + 1 < 5 ? hops[i + 1] : "http://127.0.0.1:5232/"}});
    http.expect("PROPFIND", kRadicale + "/", 207, kRadicaleRoot);
    http.expect("PROPFIND", kRadicale + "/ba/", 207, kRadicalePrincipal);
    http.expect("PROPFIND", kRadicale + "/ba/", 207, sample("radicale_home.xml"));
    EXPECT_EQ(findCalendars(http, "example.org").calendars.size(), 1u);
    EXPECT_TRUE(http.finished());
}

TEST(FindCalendars, SaysWhyNothingWasFound)
{
    const struct {
        const char* why;
        int startStatus;
        int wellKnownStatus; // 0: not asked
        DavErrorKind kind;
    } cases[] = {
        {"wrong password at once", 401, 0, DavErrorKind::Unauthorized},
        {"wrong password at the well-known address", 404, 401, DavErrorKind::Unauthorized},
        {"no CalDAV anywhere", 404, 404, DavErrorKind::NotFound},
        {"plain web server", 405, 200, DavErrorKind::NotFound},
        {"server down", 503, 404, DavErrorKind::ServerError},
        {"refused", 404, 403, DavErrorKind::Forbidden},
    };
    for (const auto& c : cases) {
        ScriptedHttp http;
        http.expect("PROPFIND", "https://example.org/", c.startStatus, "<html/>");
        if (c.wellKnownStatus != 0)
            http.expect("PROPFIND", "https://example.org/.well-known/caldav", c.wellKnownStatus, "<html/>");
        EXPECT_EQ(thrown([&] { findCalendars(http, "https://example.org/"); }).kind(), c.kind) << c.why;
        EXPECT_TRUE(http.finished()) << c.why;
    }

    // A principal without a home set; no connection at all.
    ScriptedHttp noHome;
    noHome.expect("PROPFIND", "https://example.org/", 207, principalAt("/", "/p/"));
    noHome.expect("PROPFIND", "https://example.org/p/", 207, oneResponse("/p/", "<d:displayname>p</d:displayname>"));
    EXPECT_EQ(thrown([&] { findCalendars(noHome, "example.org"); }).kind(), DavErrorKind::BadResponse);
    ScriptedHttp down;
    down.expectFailure("PROPFIND", "https://example.org/", HttpFailure::Unreachable, "Could not resolve host");
    const DavError error = thrown([&] { findCalendars(down, "example.org"); });
    EXPECT_EQ(error.kind(), DavErrorKind::Transport);
    EXPECT_STREQ(error.what(), "Could not resolve host");
    ScriptedHttp blank;
    EXPECT_EQ(thrown([&] { findCalendars(blank, "  "); }).kind(), DavErrorKind::Transport);
    EXPECT_TRUE(blank.requests.empty());
}

TEST(MakeCalendar, MakesAnEventCalendarUnderTheHomeWithAFreeName)
{
    const CalendarHome home{kRadicale + "/ba/", kRadicale + "/ba/", {}};
    ScriptedHttp http;
    http.expect("MKCALENDAR", kRadicale + "/ba/lich-lumo-gia-dinh/", 409,
                "<?xml version='1.0' encoding='utf-8'?>\n<error xmlns=\"DAV:\"><resource-must-be-null /></error>");
    http.expect("MKCALENDAR", kRadicale + "/ba/lich-lumo-gia-dinh-2/", 405);
    http.expect("MKCALENDAR", kRadicale + "/ba/lich-lumo-gia-dinh-3/", 201);
    const CalendarInfo made = makeCalendar(http, home, "Lịch Lumo – Gia đình");
    ASSERT_TRUE(http.finished());
    EXPECT_EQ(made.url, kRadicale + "/ba/lich-lumo-gia-dinh-3/");
    EXPECT_EQ(made.displayName, "Lịch Lumo – Gia đình");
    EXPECT_TRUE(made.holdsEvents);

    const std::string& body = http.requests.back().body;
    EXPECT_NE(body.find("<c:mkcalendar xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
                        "<d:set><d:prop><d:displayname>Lịch Lumo – Gia đình</d:displayname>"
                        "<c:supported-calendar-component-set><c:comp name=\"VEVENT\"/>"
                        "</c:supported-calendar-component-set></d:prop></d:set></c:mkcalendar>"),
              std::string::npos)
        << body;
    EXPECT_EQ(http.requests[0].body, body);
}

TEST(MakeCalendar, StopsOnARefusalOrAfterNineNames)
{
    const CalendarHome home{"", "https://dav.example.org/home", {}};
    ScriptedHttp refused;
    refused.expect("MKCALENDAR", "https://dav.example.org/home/lich/", 403);
    EXPECT_EQ(thrown([&] { makeCalendar(refused, home, "\x01\x02"); }).kind(), DavErrorKind::Forbidden);
    EXPECT_EQ(refused.requests[0].body.find('\x01'), std::string::npos);

    ScriptedHttp full;
    full.expect("MKCALENDAR", "https://dav.example.org/home/nha/", 405);
    for (int i = 2; i <= 9; ++i)
        full.expect("MKCALENDAR", "https://dav.example.org/home/nha-" + std::to_string(i) + "/", 405);
    EXPECT_EQ(thrown([&] { makeCalendar(full, home, "Nhà"); }).kind(), DavErrorKind::BadResponse);
    EXPECT_TRUE(full.finished());
}
