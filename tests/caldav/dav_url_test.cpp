/*
 * Checks the CalDAV address helpers. They turn a typed address into an absolute URL, allow only
 * https or loopback http, and resolve hrefs and Location values against a base. They also
 * percent-encode and decode, take the path and origin of a URL, and turn calendar names into ASCII
 * path segments.
 */
#include <gtest/gtest.h>

#include "caldav/calendar_slug.h"
#include "caldav/dav_url.h"

using namespace lumo;

// The cases cover several rules: https when no scheme is typed, the scheme's case folded,
// surrounding whitespace trimmed, and user info and fragment dropped. The query is kept, a bare
// host gets path /, and a blank entry gives an empty string.
TEST(DavUrl, AddressesTypedByTheUserBecomeAbsoluteUrls)
{
    const struct {
        const char* typed;
        const char* url;
    } cases[] = {
        {"example.org", "https://example.org/"},
        {"  cloud.example.org/remote.php/dav \n", "https://cloud.example.org/remote.php/dav"},
        {"HTTP://127.0.0.1:5232", "http://127.0.0.1:5232/"},
        {"https://user@example.org:8443/dav/", "https://example.org:8443/dav/"},
        {"https://[::1]:5232/ba/", "https://[::1]:5232/ba/"},
        {"example.org/cal?x=1#frag", "https://example.org/cal?x=1"},
        {"   ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normaliseAddress(c.typed), c.url) << c.typed;
}

TEST(DavUrl, OnlyHttpsOrLoopbackHttpIsAllowed)
{
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.org/", true},
        {"http://127.0.0.1:5232/", true},
        {"http://127.8.9.10/", true},
        {"http://localhost/", true},
        {"http://[::1]:80/", true},
        {"http://example.org/", false},
        {"http://127.0.0.1.example.org/", false},
        {"http://128.0.0.1/", false},
        {"ftp://127.0.0.1/", false},
        {"/relative/path", false},
        {"https:///nohost", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isAllowedUrl(c.url), c.allowed) << c.url;
}

// resolveHref percent-encodes the decoded href after resolving it, so spaces and UTF-8 letters
// become escapes. A scheme-relative href takes the base's scheme, and a relative one replaces the
// base's last segment.
TEST(DavUrl, HrefsResolveAgainstTheUrlThatGaveThem)
{
    const struct {
        const char* base;
        const char* href; // decoded, as a multistatus gives it
        const char* url;
    } cases[] = {
        {"https://h.org/dav/", "/dav/cal/", "https://h.org/dav/cal/"},
        {"https://h.org:8443/dav/", "/dav/Lịch nhà/", "https://h.org:8443/dav/L%E1%BB%8Bch%20nh%C3%A0/"},
        {"https://h.org/dav/", "https://other.org/x y/", "https://other.org/x%20y/"},
        {"https://h.org/dav/", "//other.org/p/", "https://other.org/p/"},
        {"https://h.org/dav/principal", "cal/", "https://h.org/dav/cal/"},
        {"http://127.0.0.1:5232/", "/ba/", "http://127.0.0.1:5232/ba/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolveHref(c.base, c.href), c.url) << c.href;
    // A Location header is already encoded and stays as written.
    EXPECT_EQ(resolveUrl("https://h.org/a/b", "/x%20y/"), "https://h.org/x%20y/");
    EXPECT_EQ(resolveUrl("https://h.org/a/b", "c/"), "https://h.org/a/c/");
    EXPECT_EQ(resolveUrl("https://h.org/a/b", "http://127.0.0.1/"), "http://127.0.0.1/");
    // resolveUrl keeps whatever scheme it is given and does not apply the https-or-loopback rule.
    EXPECT_EQ(resolveUrl("https://h.org/a/b", "ftp://h.org/x"), "ftp://h.org/x");
}

TEST(DavUrl, PercentEncodingRoundTripsEveryByte)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // Every byte outside the unreserved set is escaped, so the output holds only unreserved
    // characters and %. Decoding gives back all 256 bytes.
    const std::string encoded = percentEncode(all);
    EXPECT_EQ(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%"),
              std::string::npos);
    EXPECT_EQ(percentDecode(encoded), all);
    EXPECT_EQ(percentEncode("lichlumo-1a2b 2026.ics"), "lichlumo-1a2b%202026.ics");
    // Malformed escapes are kept; lowercase hex is read.
    EXPECT_EQ(percentDecode("a%2"), "a%2");
    // The %zz escape and the lone trailing % stay as written. The lowercase escapes between them
    // decode to one UTF-8 letter.
    EXPECT_EQ(percentDecode("%zz%e1%bb%8b%"), "%zzị%");
}

TEST(DavUrl, HrefPathsDropTheOriginAndQuery)
{
    // The port and the query go along with the origin. A value that is already a path comes back
    // unchanged.
    EXPECT_EQ(hrefPath("https://h.org:443/dav/x.ics?a=b"), "/dav/x.ics");
    EXPECT_EQ(hrefPath("/dav/x.ics"), "/dav/x.ics");
    EXPECT_EQ(originOf("https://h.org:8443/dav/"), "https://h.org:8443");
}

// Letters lose their Vietnamese marks and their case, and đ becomes d. Each run of other
// characters becomes one hyphen, with none at either end, and invalid UTF-8 is dropped or acts as
// a separator. A name left empty becomes lich, and the long address is cut to 40 characters.
TEST(CalendarSlug, NamesBecomeAsciiPathSegments)
{
    const struct {
        const char* name;
        const char* slug;
    } cases[] = {
        {"Lịch Lumo – Gia đình", "lich-lumo-gia-dinh"},
        {"ĐÁM GIỖ Ông Bà", "dam-gio-ong-ba"},
        {"Ưu tiên: Tết 2027!", "uu-tien-tet-2027"},
        {"  --- ", "lich"},
        {"", "lich"},
        {"日本語", "lich"},
        {"a\xC3", "a"},        // a cut sequence at the end
        {"x\x80\xFFy", "x-y"}, // stray bytes
        {"\xE1\xBB!a", "a"},   // a sequence cut in the middle
        {"Nguyễn Thị Minh Khai Phường Bến Nghé Quận Một", "nguyen-thi-minh-khai-phuong-ben-nghe-qua"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calendarSlug(c.name), c.slug) << c.name;
}
