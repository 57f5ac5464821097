#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "support/caldav/child_process.h"
#include "support/temp_folder.h"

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

    // The events of the calendar at `calendarUrl` on this server, as read by
    // python3-caldav (read_calendar.py): its JSON text, "" when it failed.
    std::string readCalendar(const std::string& calendarUrl) const
    {
        const TempFolder folder;
        const std::string passwordFile = folder.path() + "/password";
        std::ofstream(passwordFile) << password() << "\n";
        std::string command = "'" + caldavScript("read_calendar.py") + "' --user '" + user() + "' ";
        if (!certificateFile().empty()) {
            command += "--certificate '" + certificateFile() + "' ";
        }
        command += "'" + calendarUrl + "' < '" + passwordFile + "'";
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
        std::string text;
        char buffer[4096];
        for (size_t n = 0; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
            text.append(buffer, n);
        }
        return pipe && ::pclose(pipe.release()) == 0 ? text : std::string();
    }

private:
    ChildProcess m_process;
    std::string m_info;
};

} // namespace lumo::test
