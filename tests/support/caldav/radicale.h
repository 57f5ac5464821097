#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/caldav/child_process.h"

namespace lumo::test {

// Debian's radicale on 127.0.0.1 at a free port with user "bo" (password
// "mat-khau-1") in a temporary folder, for the object's life
// (radicale_server.py). With tls, over https with a self-signed
// certificate for 127.0.0.1. Throws when it does not start, which fails the
// test: radicale is a test package, never an optional one.
class RadicaleServer {
public:
    enum class Transport { Plain, Tls };

    explicit RadicaleServer(Transport transport = Transport::Plain)
        : m_process(transport == Transport::Tls ? std::vector<std::string>{caldavScript("radicale_server.py"), "--tls"}
                                                : std::vector<std::string>{caldavScript("radicale_server.py")}),
          m_info(m_process.firstLine(std::chrono::seconds(60)))
    {}

    std::string url() const { return jsonField(m_info, "url"); } // "http(s)://127.0.0.1:PORT/"
    std::string user() const { return jsonField(m_info, "user"); }
    std::string password() const { return jsonField(m_info, "password"); }
    // With Tls: the certificate's SHA-256 fingerprint "AB:CD:…" as openssl
    // prints it, and its PEM file.
    std::string fingerprint() const { return jsonField(m_info, "fingerprint"); }
    std::string certificateFile() const { return jsonField(m_info, "certificate"); }
    // radicale's log (level info: a line per request received).
    std::string logFile() const { return jsonField(m_info, "log"); }

private:
    ChildProcess m_process;
    std::string m_info;
};

} // namespace lumo::test
