#pragma once

#include <memory>
#include <string>

#include "caldav/http_client.h"

namespace lumo {

struct HttpSettings {
    std::string user; // empty: no credentials are sent
    std::string password;
    // The SHA-256 fingerprint "AB:CD:…" of a certificate the user accepted
    // although the system does not trust it; empty for none.
    std::string acceptedCertificate;
    int timeoutSeconds = 30; // to connect, and the longest silence while sending or receiving; >= 1
};

// HttpClient over libcurl. https:// uses the system's certificate store and
// checks the host (or the accepted certificate) during the handshake;
// http:// goes only to the loopback address. Redirects are answered, not
// followed. Credentials go as Basic authentication with each request, or as
// Digest once a server refuses Basic and asks for it. One connection is kept
// open across calls. One client per thread.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(HttpSettings settings);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpResult send(const HttpRequest& request) override;

    // How many connections the calls so far opened; with the connection
    // kept open, one for any number of calls to one server.
    long connectionsOpened() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace lumo
