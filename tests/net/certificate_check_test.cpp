#include "net/certificate_check.h"

#include <gtest/gtest.h>

#include <openssl/bio.h>
#include <openssl/ssl.h>

#include <memory>
#include <string>

#include "support/caldav/radicale.h"

namespace lumo {
namespace {

using test::RadicaleServer;

struct Outcome {
    bool passed;
    std::string refused;
};

// A handshake with the server by a context that trusts its certificate as
// the system's store would trust a real one, the check made for `host`.
Outcome handshake(const RadicaleServer& server, const std::string& host, const std::string& accepted)
{
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    EXPECT_EQ(SSL_CTX_load_verify_locations(context.get(), server.certificateFile().c_str(), nullptr), 1);
    CertificateCheck check{host, accepted, {}};
    installCertificateCheck(context.get(), &check);
    const std::string url = server.url(); // "https://127.0.0.1:PORT/"
    const std::string address = url.substr(8, url.size() - 9);
    std::unique_ptr<BIO, decltype(&BIO_free_all)> connection(BIO_new_ssl_connect(context.get()), BIO_free_all);
    BIO_set_conn_hostname(connection.get(), address.c_str());
    const bool passed = BIO_do_handshake(connection.get()) == 1;
    return {passed, check.refused};
}

struct HostCase {
    const char* host;
    bool acceptIt;
    bool passes;
};

// A trusted certificate passes only for the host it names, since curl's
// own host check is off to let an accepted certificate name another; the
// accepted one passes for any.
TEST(CertificateCheck, TrustedCertificateMustNameTheHost)
{
    const RadicaleServer server(RadicaleServer::Transport::Tls); // names IP:127.0.0.1 only
    const HostCase cases[] = {
        {"127.0.0.1", false, true}, {"127.0.0.2", false, false}, {"localhost", false, false},
        {"::1", false, false},      {"localhost", true, true},   {"127.0.0.2", true, true},
    };
    for (const HostCase& c : cases) {
        const Outcome outcome = handshake(server, c.host, c.acceptIt ? server.fingerprint() : "");
        EXPECT_EQ(outcome.passed, c.passes) << c.host << (c.acceptIt ? ", accepted" : "");
        EXPECT_EQ(outcome.refused, c.passes ? "" : server.fingerprint()) << c.host;
    }
}

} // namespace
} // namespace lumo
