#pragma once

#include <string>

struct ssl_ctx_st;

namespace lumo {

// The server certificate's check, run by OpenSSL inside the TLS handshake so
// that no byte of a request (nor the credentials) leaves before it passes.
// It passes when the system's store trusts the chain and the certificate
// names the host, or when the certificate is the one the user accepted.
struct CertificateCheck {
    std::string host;     // the URL's host, an IPv6 address without its brackets
    std::string accepted; // the accepted certificate's fingerprint "AB:CD:…", or empty
    // Set by a failed check: the refused certificate's SHA-256 fingerprint.
    std::string refused;
};

// Makes every handshake made from `context` run `check`, which must live as
// long as the connections made from it.
void installCertificateCheck(ssl_ctx_st* context, CertificateCheck* check);

} // namespace lumo
