#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumo {

struct HttpHeader {
    std::string name; // as sent or received; compared without regard to case
    std::string value;
    friend bool operator==(const HttpHeader&, const HttpHeader&) = default;
};

struct HttpRequest {
    std::string method; // "PROPFIND", "REPORT", "PUT", "DELETE", "MKCALENDAR", ...
    std::string url;    // absolute: https://host/path, or http:// to the loopback address only
    std::vector<HttpHeader> headers;
    std::string body;
};

struct HttpResponse {
    int status = 0; // the final response's status; redirects are not followed
    std::vector<HttpHeader> headers;
    std::string body;

    // The first header of that name (any case), or empty.
    std::string header(std::string_view name) const;
};

// Why no response came.
enum class HttpFailure {
    None,
    Insecure,        // plain http:// to another host than the loopback address: never sent
    Unreachable,     // name not found, connection refused or reset, the network down
    TimedOut,        // no answer in time
    UntrustedServer, // the certificate is not trusted and not the one the user accepted
    Other,
};

struct HttpResult {
    HttpFailure failure = HttpFailure::None;
    std::string detail; // with a failure: what the transport said, for the user's message
    // With UntrustedServer: the server's certificate's SHA-256 fingerprint,
    // "AB:CD:…", for the user to accept (HttpSettings::acceptedCertificate).
    std::string certificateFingerprint;
    HttpResponse response; // with None
};

// The transport the CalDAV client speaks through. The credentials and the
// accepted certificate are given to an implementation when it is made, so
// nothing above it holds a password.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpResult send(const HttpRequest& request) = 0;
};

} // namespace lumo
