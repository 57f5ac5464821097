/*
 * Installs a callback that replaces OpenSSL's chain check for each handshake on a context.
 * verifyServer first sets the expected host or IP address on the store context and runs the normal
 * chain verification. If that fails, it compares the server certificate's SHA-256 fingerprint with
 * the one the user accepted and passes on a match; otherwise it records the fingerprint in
 * `refused`. The one CertificateCheck is shared by every handshake on the context.
 */
#include "net/certificate_check.h"

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <arpa/inet.h>

namespace lumo {

namespace {

// "AB:CD:…": the SHA-256 digest of the certificate's DER form, as
// `openssl x509 -fingerprint -sha256` prints it.
std::string fingerprintOf(X509* certificate)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // When the digest fails the fingerprint is empty, so it never matches and leaves `refused`
    // empty.
    if (X509_digest(certificate, EVP_sha256(), digest, &size) != 1) {
        return {};
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned int i = 0; i < size; ++i) {
        if (i > 0) {
            text += ':';
        }
        // Each byte becomes two upper-case hex digits, high nibble first: 0x3A gives "3A", and 32
        // bytes give 95 characters with the colons.
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0xF];
    }
    return text;
}

bool isIpAddress(const std::string& host)
{
    unsigned char address[sizeof(in6_addr)];
    return ::inet_pton(AF_INET, host.c_str(), address) == 1 || ::inet_pton(AF_INET6, host.c_str(), address) == 1;
}

// Replaces OpenSSL's chain check: the system's store and the host name
// first, then the certificate the user accepted.
int verifyServer(X509_STORE_CTX* store, void* argument)
{
    auto* check = static_cast<CertificateCheck*>(argument);
    X509_VERIFY_PARAM* parameters = X509_STORE_CTX_get0_param(store);
    const bool named = isIpAddress(check->host) ? X509_VERIFY_PARAM_set1_ip_asc(parameters, check->host.c_str()) == 1
                                                : X509_VERIFY_PARAM_set1_host(parameters, check->host.c_str(), 0) == 1;
    if (named && X509_verify_cert(store) == 1) {
        return 1;
    }
    X509* certificate = X509_STORE_CTX_get0_cert(store);
    const std::string fingerprint = certificate ? fingerprintOf(certificate) : std::string();
    // The emptiness test keeps a missing fingerprint from matching an empty `accepted`.
    if (!fingerprint.empty() && fingerprint == check->accepted) {
        X509_STORE_CTX_set_error(store, X509_V_OK);
        return 1;
    }
    check->refused = fingerprint;
    return 0;
}

} // namespace

void installCertificateCheck(ssl_ctx_st* context, CertificateCheck* check)
{
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_cert_verify_callback(context, verifyServer, check);
}

} // namespace lumo
