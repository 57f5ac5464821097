#include <gtest/gtest.h>

#include <libxml/parser.h>

#include "caldav/dav_xml.h"
#include "caldav/samples.h"

using namespace lumo;

namespace {

// SabreDAV (Nextcloud, Baïkal): "d:" and "cal:" prefixes, a calendarserver
// namespace, a 404 propstat for a property the resource lacks.
const char* const kSabreListing = R"(<?xml version="1.0"?>
<d:multistatus xmlns:d="DAV:" xmlns:s="http://sabredav.org/ns" xmlns:cal="urn:ietf:params:xml:ns:caldav" xmlns:cs="http://calendarserver.org/ns/" xmlns:oc="http://owncloud.org/ns" xmlns:nc="http://nextcloud.org/ns">
 <d:response>
  <d:href>/remote.php/dav/calendars/ba/lich-lumo/</d:href>
  <d:propstat>
   <d:prop>
    <d:resourcetype><d:collection/><cal:calendar/></d:resourcetype>
    <d:sync-token>http://sabre.io/ns/sync/42</d:sync-token>
   </d:prop>
   <d:status>HTTP/1.1 200 OK</d:status>
  </d:propstat>
  <d:propstat>
   <d:prop><d:getetag/></d:prop>
   <d:status>HTTP/1.1 404 Not Found</d:status>
  </d:propstat>
 </d:response>
 <d:response>
  <d:href>/remote.php/dav/calendars/ba/lich-lumo/lichlumo-1a2b3c4d-2026.ics</d:href>
  <d:propstat>
   <d:prop>
    <d:getetag>&quot;8f3c1b&quot;</d:getetag>
    <d:resourcetype/>
   </d:prop>
   <d:status>HTTP/1.1 200 OK</d:status>
  </d:propstat>
 </d:response>
</d:multistatus>)";

// Servers that answer with absolute URLs, their own prefixes and the DAV:
// namespace as the default one.
const char* const kAbsoluteListing = R"(<?xml version="1.0" encoding="UTF-8"?>
<multistatus xmlns="DAV:"><response><href>https://caldav.example.com:443/123/calendars/home/</href>
<propstat><prop><getetag>"c0"</getetag></prop><status>HTTP/1.1 200 OK</status></propstat></response>
<response><href>https://caldav.example.com:443/123/calendars/home/Gi%E1%BB%97%20%C3%B4ng.ics</href>
<propstat><prop><getetag>W/"c1"</getetag></prop><status>HTTP/1.1 200 OK</status></propstat></response>
</multistatus>)";

const char* const kOtherPrefixes = R"(<?xml version="1.0"?>
<A:multistatus xmlns:A="DAV:" xmlns:B="urn:ietf:params:xml:ns:caldav" xmlns:D="http://example.org/not-dav">
<A:response><A:href>/cal/a%2Bb.ics</A:href>
<A:propstat><A:prop><A:getetag> "e1" </A:getetag><B:calendar-data><![CDATA[BEGIN:VCALENDAR
END:VCALENDAR
]]></B:calendar-data><D:getetag>"not DAV"</D:getetag></A:prop><A:status>HTTP/1.1 200 OK</A:status></A:propstat>
</A:response></A:multistatus>)";

const char* const kPrincipal = R"(<?xml version="1.0"?>
<x:multistatus xmlns:x="DAV:" xmlns:y="urn:ietf:params:xml:ns:caldav"><x:response><x:href>/dav/</x:href>
<x:propstat><x:prop><x:current-user-principal><x:href>/dav/principals/b%C3%A0/</x:href></x:current-user-principal>
<y:calendar-home-set><x:href>/dav/calendars/bà/</x:href><x:href>/dav/other/</x:href></y:calendar-home-set>
<x:displayname>  Lịch   </x:displayname>
<y:supported-calendar-component-set><y:comp name="VTODO"/><y:comp name="VEVENT"/></y:supported-calendar-component-set>
</x:prop><x:status>HTTP/1.1 200 OK</x:status></x:propstat></x:response></x:multistatus>)";

} // namespace

TEST(Multistatus, ReadsTheAnswersOfRealServers)
{
    const auto radicale = parseMultistatus(sample("radicale_sync0.xml"));
    ASSERT_TRUE(radicale);
    EXPECT_EQ(radicale->syncToken,
              "http://radicale.org/ns/sync/46f82633161b990be40d8c9d7efb3ca596bb912729e6c260388d38020fd24d8c");
    ASSERT_EQ(radicale->responses.size(), 2u);
    EXPECT_EQ(radicale->responses[0].href, "/ba/lich-lumo-gia-dinh/lichlumo-a1 2027.ics");
    EXPECT_EQ(radicale->responses[0].etag, "\"59a220a92c9df713f942bef5be53336c642ab364af2467a3cd8733de102aa6b0\"");
    EXPECT_TRUE(radicale->responses[0].has(kDavNs, "getetag"));
    EXPECT_FALSE(radicale->responses[0].has(kDavNs, "resourcetype")); // in a 404 propstat
    EXPECT_EQ(radicale->responses[0].propertyStatus.at("{DAV:}resourcetype"), 404);

    const auto removed = parseMultistatus(sample("radicale_sync1.xml"));
    ASSERT_TRUE(removed && removed->responses.size() == 1);
    EXPECT_EQ(removed->responses[0].status, 404);
    EXPECT_TRUE(removed->responses[0].propertyStatus.empty());

    const auto home = parseMultistatus(sample("radicale_home.xml"));
    ASSERT_TRUE(home && home->responses.size() == 2);
    EXPECT_TRUE(home->responses[0].collection && !home->responses[0].calendar);
    EXPECT_TRUE(home->responses[0].displayName.empty());
    const DavResponse& calendar = home->responses[1];
    EXPECT_TRUE(calendar.collection && calendar.calendar);
    EXPECT_EQ(calendar.displayName, "Lịch Lumo – Gia đình");
    EXPECT_EQ(calendar.components, std::vector<std::string>{"VEVENT"});
    EXPECT_TRUE(calendar.has(kDavNs, "sync-token"));

    const auto multiget = parseMultistatus(sample("radicale_multiget.xml"));
    ASSERT_TRUE(multiget && multiget->responses.size() == 2);
    EXPECT_EQ(multiget->responses[0].status, 404);
    EXPECT_TRUE(multiget->responses[1].calendarData.starts_with("BEGIN:VCALENDAR\nVERSION:2.0\n"));
    EXPECT_NE(multiget->responses[1].calendarData.find("SUMMARY:Giỗ ông\n"), std::string::npos);
}

TEST(Multistatus, ReadsNamespacesByUriWhateverThePrefix)
{
    const auto sabre = parseMultistatus(kSabreListing);
    ASSERT_TRUE(sabre && sabre->responses.size() == 2);
    EXPECT_TRUE(sabre->syncToken.empty());
    EXPECT_TRUE(sabre->responses[0].calendar);
    EXPECT_EQ(sabre->responses[0].syncToken, "http://sabre.io/ns/sync/42");
    EXPECT_FALSE(sabre->responses[0].has(kDavNs, "getetag"));
    EXPECT_EQ(sabre->responses[1].etag, "\"8f3c1b\"");
    EXPECT_FALSE(sabre->responses[1].collection);

    const auto absolute = parseMultistatus(kAbsoluteListing);
    ASSERT_TRUE(absolute && absolute->responses.size() == 2);
    EXPECT_EQ(absolute->responses[1].href, "https://caldav.example.com:443/123/calendars/home/Giỗ ông.ics");
    EXPECT_EQ(absolute->responses[1].etag, "W/\"c1\"");

    const auto other = parseMultistatus(kOtherPrefixes);
    ASSERT_TRUE(other && other->responses.size() == 1);
    EXPECT_EQ(other->responses[0].href, "/cal/a+b.ics");
    EXPECT_EQ(other->responses[0].etag, "\"e1\""); // trimmed; the look-alike in another namespace ignored
    EXPECT_EQ(other->responses[0].calendarData, "BEGIN:VCALENDAR\nEND:VCALENDAR\n");

    const auto principal = parseMultistatus(kPrincipal);
    ASSERT_TRUE(principal && principal->responses.size() == 1);
    const DavResponse& r = principal->responses[0];
    EXPECT_EQ(r.principalHref, "/dav/principals/bà/");
    EXPECT_EQ(r.homeHref, "/dav/calendars/bà/");
    EXPECT_EQ(r.displayName, "Lịch");
    EXPECT_EQ(r.components, (std::vector<std::string>{"VTODO", "VEVENT"}));
}

TEST(Multistatus, RefusesWhatIsNotAMultistatus)
{
    const char* const refused[] = {
        "",
        "not xml at all",
        "<multistatus/>",                                                   // no namespace
        R"(<D:multistatus xmlns:D="http://example.org/"></D:multistatus>)", // D: is not DAV: here
        R"(<d:error xmlns:d="DAV:"><d:valid-sync-token/></d:error>)",
        R"(<d:multistatus xmlns:d="DAV:"><d:response>)", // cut short
        // A DTD, with an entity that would grow a billion times.
        R"(<?xml version="1.0"?><!DOCTYPE m [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
           <!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"><!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">]>
           <m:multistatus xmlns:m="DAV:"><m:sync-token>&d;</m:sync-token></m:multistatus>)",
        // An external entity: never fetched, and the document refused.
        R"(<?xml version="1.0"?><!DOCTYPE m SYSTEM "http://127.0.0.1:9/x.dtd"><m:multistatus xmlns:m="DAV:"/>)",
        R"(<?xml version="1.0"?><!DOCTYPE m [<!ENTITY x SYSTEM "file:///etc/passwd">]>
           <m:multistatus xmlns:m="DAV:"><m:sync-token>&x;</m:sync-token></m:multistatus>)",
    };
    for (const char* body : refused)
        EXPECT_FALSE(parseMultistatus(body)) << body;

    std::string huge = R"(<d:multistatus xmlns:d="DAV:"><d:sync-token>)";
    huge.append(kMaxXmlBytes, 'x');
    huge += "</d:sync-token></d:multistatus>";
    EXPECT_FALSE(parseMultistatus(huge));
}

TEST(Multistatus, ReadsEmptyAndOddlyFormedAnswers)
{
    const auto empty = parseMultistatus(R"(<?xml version="1.0"?><d:multistatus xmlns:d="DAV:"/>)");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->responses.empty() && empty->syncToken.empty());

    // No status line, a garbled one, a response without href.
    const auto odd = parseMultistatus(R"(<d:multistatus xmlns:d="DAV:">
        <d:response><d:href>/a.ics</d:href><d:propstat><d:prop><d:getetag>"1"</d:getetag></d:prop></d:propstat></d:response>
        <d:response><d:href>/b.ics</d:href><d:propstat><d:prop><d:getetag>"2"</d:getetag></d:prop>
          <d:status>HTTP/1.1 2OO OK</d:status></d:propstat></d:response>
        <d:response><d:status>HTTP/1.1 404 Not Found</d:status></d:response></d:multistatus>)");
    ASSERT_TRUE(odd && odd->responses.size() == 3);
    EXPECT_FALSE(odd->responses[0].has(kDavNs, "getetag"));
    EXPECT_TRUE(odd->responses[0].etag.empty());
    EXPECT_EQ(odd->responses[1].propertyStatus.at("{DAV:}getetag"), 0);
    EXPECT_TRUE(odd->responses[2].href.empty());
    EXPECT_EQ(odd->responses[2].status, 404);
}

TEST(DavErrorBody, NamesItsPrecondition)
{
    EXPECT_TRUE(errorNames(R"(<?xml version='1.0' encoding='utf-8'?>
<error xmlns="DAV:"><valid-sync-token /></error>)",
                           kDavNs, "valid-sync-token"));
    EXPECT_FALSE(errorNames(R"(<error xmlns="DAV:"><resource-must-be-null /></error>)", kDavNs, "valid-sync-token"));
    EXPECT_FALSE(errorNames(R"(<error xmlns="urn:x"><valid-sync-token /></error>)", kDavNs, "valid-sync-token"));
    EXPECT_FALSE(errorNames("<html>Forbidden</html>", kDavNs, "valid-sync-token"));
    EXPECT_FALSE(errorNames("", kDavNs, "valid-sync-token"));
}

namespace {

// The body parsed back by libxml2: well-formed, with its root's namespace.
bool wellFormed(const std::string& body, const char* rootNs, const char* rootName)
{
    xmlDoc* doc = xmlReadMemory(body.data(), static_cast<int>(body.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (doc == nullptr)
        return false;
    const xmlNode* root = xmlDocGetRootElement(doc);
    const bool ok = root != nullptr && root->ns != nullptr &&
                    std::string(reinterpret_cast<const char*>(root->ns->href)) == rootNs &&
                    std::string(reinterpret_cast<const char*>(root->name)) == rootName;
    xmlFreeDoc(doc);
    return ok;
}

} // namespace

TEST(DavRequestBody, IsWellFormedWithTheTextsEscaped)
{
    const std::string sync = syncCollectionBody("http://radicale.org/ns/sync/1?a=<b>&c");
    EXPECT_TRUE(wellFormed(sync, kDavNs, "sync-collection"));
    EXPECT_NE(sync.find("<d:sync-token>http://radicale.org/ns/sync/1?a=&lt;b&gt;&amp;c</d:sync-token>"),
              std::string::npos);
    EXPECT_NE(sync.find("<d:sync-level>1</d:sync-level>"), std::string::npos);
    EXPECT_NE(syncCollectionBody("").find("<d:sync-token></d:sync-token>"), std::string::npos);

    const std::string multiget = multigetBody({"/cal/a%20b.ics", "/cal/x&y.ics"});
    EXPECT_TRUE(wellFormed(multiget, kCalDavNs, "calendar-multiget"));
    EXPECT_NE(multiget.find("<d:href>/cal/a%20b.ics</d:href><d:href>/cal/x&amp;y.ics</d:href>"), std::string::npos);
    EXPECT_NE(multiget.find("<d:prop><d:getetag/><c:calendar-data/></d:prop>"), std::string::npos);

    const std::string propfind = propfindBody({{kDavNs, "getetag"}, {kCalDavNs, "calendar-home-set"}});
    EXPECT_TRUE(wellFormed(propfind, kDavNs, "propfind"));
    EXPECT_NE(propfind.find("<d:prop><d:getetag/><c:calendar-home-set/></d:prop>"), std::string::npos);

    const std::string make = mkcalendarBody("Lịch <nhà> & \"họ\"");
    EXPECT_TRUE(wellFormed(make, kCalDavNs, "mkcalendar"));
    EXPECT_NE(make.find("<d:displayname>Lịch &lt;nhà&gt; &amp; \"họ\"</d:displayname>"), std::string::npos);
    EXPECT_NE(make.find("<c:supported-calendar-component-set><c:comp name=\"VEVENT\"/>"
                        "</c:supported-calendar-component-set>"),
              std::string::npos);
}
