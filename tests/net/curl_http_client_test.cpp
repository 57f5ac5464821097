#include "net/curl_http_client.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <netinet/in.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "support/caldav/fault_proxy.h"
#include "support/caldav/radicale.h"
#include "support/temp_folder.h"

namespace lumo {
namespace {

using test::FaultProxy;
using test::RadicaleServer;

HttpRequest propfind(const std::string& url)
{
    return {"PROPFIND", url, {{"Depth", "0"}, {"Content-Type", "application/xml; charset=utf-8"}}, {}};
}

// What `openssl x509 -fingerprint -sha256` says of the file, "AB:CD:…".
std::string opensslFingerprint(const std::string& certificateFile)
{
    const std::string command = "openssl x509 -noout -fingerprint -sha256 -in '" + certificateFile + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    char line[256] = {};
    if (!pipe || !std::fgets(line, sizeof line, pipe.get())) {
        return {};
    }
    std::string text(line);
    text = text.substr(text.find('=') + 1);
    return text.substr(0, text.find_last_not_of("\r\n") + 1);
}

// How many requests radicale has logged so far.
int requestsLogged(const RadicaleServer& server)
{
    const std::string log = test::slurp(server.logFile());
    int count = 0;
    for (auto at = log.find("request for"); at != std::string::npos; at = log.find("request for", at + 1)) {
        ++count;
    }
    return count;
}

// A loopback port where nothing listens.
int closedPort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(s, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(s);
    return ntohs(address.sin_port);
}

class CurlHttpClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_server = std::make_unique<RadicaleServer>(); }
    static void TearDownTestSuite() { s_server.reset(); }

    static HttpSettings settings(int timeoutSeconds = 30)
    {
        return {s_server->user(), s_server->password(), {}, timeoutSeconds};
    }

    static std::unique_ptr<RadicaleServer> s_server;
};

std::unique_ptr<RadicaleServer> CurlHttpClientTest::s_server;

TEST_F(CurlHttpClientTest, PropfindIsAnsweredMultiStatus)
{
    CurlHttpClient client(settings());
    const HttpResult result = client.send(propfind(s_server->url() + s_server->user() + "/"));
    ASSERT_EQ(result.failure, HttpFailure::None) << result.detail;
    EXPECT_EQ(result.response.status, 207);
    EXPECT_NE(result.response.body.find("calendar-home-set"), std::string::npos) << result.response.body;
    EXPECT_NE(result.response.header("content-type").find("xml"), std::string::npos);
}

// A resource goes up and comes back byte for byte, with the conditional
// headers the sync's writes depend on taking effect.
TEST_F(CurlHttpClientTest, BodiesAndHeadersGoBothWays)
{
    CurlHttpClient client(settings());
    const std::string calendar = s_server->url() + s_server->user() + "/khu-vuon/";
    ASSERT_EQ(client.send({"MKCALENDAR", calendar, {}, {}}).response.status, 201);

    const std::string event =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//vi\r\nBEGIN:VEVENT\r\n"
        "UID:gio-ong-ba\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20260315\r\n"
        "SUMMARY:Giỗ ông bà nội – Đoàn Thị Ánh\r\nX-LICHLUMO-ID:1a2b3c4d\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const HttpRequest put{"PUT",
                          calendar + "gio-ong-ba.ics",
                          {{"Content-Type", "text/calendar; charset=utf-8"}, {"If-None-Match", "*"}},
                          event};
    const HttpResult created = client.send(put);
    ASSERT_EQ(created.failure, HttpFailure::None) << created.detail;
    EXPECT_EQ(created.response.status, 201);
    const std::string etag = created.response.header("ETag");
    ASSERT_FALSE(etag.empty());

    EXPECT_EQ(client.send(put).response.status, 412) << "If-None-Match: * on an existing resource";

    const HttpResult read = client.send({"GET", put.url, {}, {}});
    EXPECT_EQ(read.response.status, 200);
    EXPECT_EQ(read.response.header("etag"), etag);
    EXPECT_NE(read.response.body.find("Giỗ ông bà nội – Đoàn Thị Ánh"), std::string::npos) << read.response.body;

    // Another client sees the same event.
    const std::string listed = s_server->readCalendar(calendar);
    EXPECT_NE(listed.find(R"("summary": "Giỗ ông bà nội – Đoàn Thị Ánh")"), std::string::npos) << listed;
    EXPECT_NE(listed.find(R"("X-LICHLUMO-ID": "1a2b3c4d")"), std::string::npos) << listed;

    EXPECT_EQ(client.send({"DELETE", put.url, {{"If-Match", "\"not-the-etag\""}}, {}}).response.status, 412);
    EXPECT_EQ(client.send({"DELETE", put.url, {{"If-Match", etag}}, {}}).response.status, 200);
    EXPECT_EQ(client.send({"GET", put.url, {}, {}}).response.status, 404);
}

// A refused login is the server's answer, for the caller to read, not a
// transport failure; the password is nowhere in what comes back.
TEST_F(CurlHttpClientTest, WrongPasswordIsAStatus)
{
    CurlHttpClient client({s_server->user(), "sai-mat-khau", {}, 30});
    const HttpResult result = client.send(propfind(s_server->url() + s_server->user() + "/"));
    EXPECT_EQ(result.failure, HttpFailure::None);
    EXPECT_EQ(result.response.status, 401);
    EXPECT_FALSE(result.response.header("WWW-Authenticate").empty());

    CurlHttpClient anonymous({});
    EXPECT_EQ(anonymous.send(propfind(s_server->url() + s_server->user() + "/")).response.status, 401);
}

// A server that refuses Basic gets Digest from then on; the answer is the
// server's, not the refusal curl met on the way.
TEST_F(CurlHttpClientTest, DigestWhenTheServerAsksForIt)
{
    FaultProxy proxy(s_server->url(), s_server->user());
    const std::string url = proxy.url() + s_server->user() + "/";
    CurlHttpClient client(settings());
    for (int i = 0; i < 3; ++i) {
        const HttpResult result = client.send(propfind(url));
        ASSERT_EQ(result.failure, HttpFailure::None) << result.detail;
        EXPECT_EQ(result.response.status, 207) << i;
        EXPECT_NE(result.response.body.find("calendar-home-set"), std::string::npos) << i;
        EXPECT_TRUE(result.response.header("WWW-Authenticate").empty()) << i;
    }

    CurlHttpClient wrong({s_server->user(), "sai-mat-khau", {}, 30});
    const HttpResult refused = wrong.send(propfind(url));
    EXPECT_EQ(refused.failure, HttpFailure::None);
    EXPECT_EQ(refused.response.status, 401);
}

// radicale sends "/" elsewhere: the caller sees the redirect itself, for a
// body-less HEAD as well.
TEST_F(CurlHttpClientTest, RedirectsAreAnsweredNotFollowed)
{
    CurlHttpClient client(settings());
    for (const char* method : {"GET", "HEAD"}) {
        const HttpResult result = client.send({method, s_server->url(), {}, {}});
        ASSERT_EQ(result.failure, HttpFailure::None) << method << ": " << result.detail;
        EXPECT_EQ(result.response.status / 100, 3) << method;
        EXPECT_FALSE(result.response.header("Location").empty()) << method;
    }
}

// Keep-alive: many calls, one connection, seen by the client and by the
// server's side of the proxy.
TEST_F(CurlHttpClientTest, OneConnectionServesManyCalls)
{
    FaultProxy proxy(s_server->url());
    CurlHttpClient client(settings());
    constexpr int kCalls = 20;
    for (int i = 0; i < kCalls; ++i) {
        ASSERT_EQ(client.send(propfind(proxy.url() + s_server->user() + "/")).response.status, 207) << i;
    }
    EXPECT_EQ(client.connectionsOpened(), 1);
    EXPECT_EQ(proxy.connections(), 1);
    EXPECT_EQ(proxy.requests(), kCalls);
}

struct TransportCase {
    const char* name;
    std::string url;
    HttpFailure failure;
};

// No answer at all; the password never shows in the detail.
TEST_F(CurlHttpClientTest, TransportFailures)
{
    const std::string refused = "http://127.0.0.1:" + std::to_string(closedPort()) + "/";
    const TransportCase cases[] = {
        // Refused before any look-up or connection: a name that resolves
        // nowhere would otherwise come back Unreachable.
        {"plain http elsewhere", "http://lich-gia-dinh.invalid/dav/", HttpFailure::Insecure},
        {"plain http, loopback look-alike", "http://127.0.0.1.invalid:5232/", HttpFailure::Insecure},
        {"plain http, LAN", "http://192.168.1.10:5232/", HttpFailure::Insecure},
        {"plain http in capitals", "HTTP://LICH-GIA-DINH.INVALID/", HttpFailure::Insecure},
        {"port closed", refused, HttpFailure::Unreachable},
        {"not http", "ftp://127.0.0.1/", HttpFailure::Other},
        {"not a URL", "khong phai dia chi", HttpFailure::Other},
    };
    for (const TransportCase& c : cases) {
        CurlHttpClient client(settings(5));
        const HttpResult result = client.send(propfind(c.url));
        EXPECT_EQ(result.failure, c.failure) << c.name << ": " << result.detail;
        EXPECT_FALSE(result.detail.empty()) << c.name;
        EXPECT_EQ(result.detail.find(s_server->password()), std::string::npos) << c.name;
        EXPECT_EQ(result.response.status, 0) << c.name;
    }
}

// The proxy answers the request itself: whatever the status, it is an
// answer, and the connection stays usable for the next call.
TEST_F(CurlHttpClientTest, ServerErrorsAreStatuses)
{
    FaultProxy proxy(s_server->url());
    CurlHttpClient client(settings());
    for (const int status : {401, 403, 404, 412, 500, 507}) {
        proxy.setRules(R"([{"action": "status", "status": )" + std::to_string(status) + "}]");
        const HttpResult result = client.send(propfind(proxy.url() + s_server->user() + "/"));
        EXPECT_EQ(result.failure, HttpFailure::None) << status;
        EXPECT_EQ(result.response.status, status);
    }
    proxy.setRules("[]");
    EXPECT_EQ(client.send(propfind(proxy.url() + s_server->user() + "/")).response.status, 207);
    EXPECT_EQ(client.connectionsOpened(), 1);
}

// An answer cut short is a failure wherever the cut falls, never a short
// body with a success status. Every try is cut: curl sends a request again
// by itself when a kept connection closes before the answer starts. The
// next call goes through on a new connection.
TEST_F(CurlHttpClientTest, CutAnswerIsAFailure)
{
    FaultProxy proxy(s_server->url());
    CurlHttpClient client(settings());
    const std::string url = proxy.url() + s_server->user() + "/";
    const HttpResult whole = client.send(propfind(url));
    ASSERT_EQ(whole.response.status, 207);
    const size_t headerSize = 200; // radicale's status line and headers are longer
    const size_t cuts[] = {0, 12, 60, headerSize, headerSize + whole.response.body.size() / 2};
    for (const size_t bytes : cuts) {
        proxy.setRules(R"([{"action": "cut", "count": 0, "bytes": )" + std::to_string(bytes) + "}]");
        const HttpResult result = client.send(propfind(url));
        EXPECT_EQ(result.failure, HttpFailure::Unreachable)
            << "cut after " << bytes << " bytes: status " << result.response.status << ", "
            << result.response.body.size() << " of " << whole.response.body.size() << " bytes";
        proxy.setRules("[]");
        EXPECT_EQ(client.send(propfind(url)).response.status, 207) << "after a cut at " << bytes;
    }
}

TEST_F(CurlHttpClientTest, SilentServerTimesOut)
{
    FaultProxy proxy(s_server->url());
    proxy.setRules(R"([{"action": "delay", "seconds": 4}])");
    CurlHttpClient client(settings(1));
    const auto start = std::chrono::steady_clock::now();
    const HttpResult result = client.send(propfind(proxy.url() + s_server->user() + "/"));
    EXPECT_EQ(result.failure, HttpFailure::TimedOut) << result.detail;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

struct CertificateCase {
    const char* name;
    std::string accepted;
    HttpFailure failure;
};

class CurlHttpClientTls : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_server = std::make_unique<RadicaleServer>(RadicaleServer::Transport::Tls); }
    static void TearDownTestSuite() { s_server.reset(); }

    static std::unique_ptr<RadicaleServer> s_server;
};

std::unique_ptr<RadicaleServer> CurlHttpClientTls::s_server;

// A self-signed certificate: refused with its fingerprint unless it is the
// one accepted, and refused before any request reaches the server.
TEST_F(CurlHttpClientTls, OnlyTheAcceptedCertificatePasses)
{
    const RadicaleServer& server = *s_server;
    const std::string fingerprint = opensslFingerprint(server.certificateFile());
    ASSERT_EQ(fingerprint.size(), 32u * 3 - 1) << fingerprint;
    std::string lower = fingerprint;
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string other = fingerprint;
    other[0] = other[0] == 'A' ? 'B' : 'A';

    const CertificateCase cases[] = {
        {"none accepted", "", HttpFailure::UntrustedServer},
        {"another accepted", other, HttpFailure::UntrustedServer},
        {"garbage accepted", "khong-phai-van-tay", HttpFailure::UntrustedServer},
        {"this one accepted", fingerprint, HttpFailure::None},
        {"this one in lower case", lower, HttpFailure::None},
    };
    for (const CertificateCase& c : cases) {
        CurlHttpClient client({server.user(), server.password(), c.accepted, 10});
        const int loggedBefore = requestsLogged(server);
        const HttpResult result = client.send(propfind(server.url() + server.user() + "/"));
        ASSERT_EQ(result.failure, c.failure) << c.name << ": " << result.detail;
        if (c.failure == HttpFailure::UntrustedServer) {
            EXPECT_EQ(result.certificateFingerprint, fingerprint) << c.name;
            EXPECT_EQ(requestsLogged(server), loggedBefore) << c.name << ": a request got through";
            EXPECT_EQ(result.detail.find(server.password()), std::string::npos) << c.name;
        } else {
            EXPECT_EQ(result.response.status, 207) << c.name;
            EXPECT_TRUE(result.certificateFingerprint.empty()) << c.name;
        }
    }
}

// radicale closes the connection after each answer, so every call makes a
// new one and resumes the TLS session of the first: the accepted
// certificate must keep passing on a resumed session too.
TEST_F(CurlHttpClientTls, AcceptedCertificatePassesOnEveryNewConnection)
{
    const RadicaleServer& server = *s_server;
    CurlHttpClient client({server.user(), server.password(), server.fingerprint(), 10});
    constexpr int kCalls = 5;
    for (int i = 0; i < kCalls; ++i) {
        const HttpResult result = client.send(propfind(server.url() + server.user() + "/"));
        ASSERT_EQ(result.failure, HttpFailure::None) << i << ": " << result.detail;
        EXPECT_EQ(result.response.status, 207) << i;
    }
    EXPECT_EQ(client.connectionsOpened(), kCalls);
}

} // namespace
} // namespace lumo
