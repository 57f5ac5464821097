#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/caldav/child_process.h"
#include "support/temp_folder.h"

namespace lumo::test {

// fault_proxy.py in front of `upstream` (a plain http:// server) for the
// object's life. Rules are the JSON list the script documents; every
// request is passed on until setRules. With a digestUser, the proxy asks
// the client for Digest authentication of that user (password
// "mat-khau-1") and passes requests on with Basic.
class FaultProxy {
public:
    explicit FaultProxy(const std::string& upstream, const std::string& digestUser = {})
        : m_process(arguments(upstream, digestUser)), m_info(m_process.firstLine(std::chrono::seconds(30)))
    {}

    std::string url() const { return jsonField(m_info, "url"); } // "http://127.0.0.1:PORT/"

    // Replaces the rules at once (the proxy reads them on its next request)
    // and starts their counts again.
    void setRules(const std::string& json)
    {
        const std::string path = m_folder.path() + "/rules";
        std::ofstream(path + ".new") << json;
        std::rename((path + ".new").c_str(), path.c_str());
    }

    // Connections the proxy accepted and requests it received so far.
    int connections() const { return count("connections"); }
    int requests() const { return count("requests"); }

private:
    std::vector<std::string> arguments(const std::string& upstream, const std::string& digestUser) const
    {
        std::vector<std::string> args{
            caldavScript("fault_proxy.py"), "--upstream", upstream, "--rules", m_folder.path() + "/rules", "--stats",
            m_folder.path() + "/stats"};
        if (!digestUser.empty()) {
            args.insert(args.end(), {"--digest", digestUser});
        }
        return args;
    }

    int count(const std::string& name) const
    {
        const std::string stats = slurp(m_folder.path() + "/stats");
        const auto at = stats.find("\"" + name + "\": ");
        return at == std::string::npos ? -1 : std::stoi(stats.substr(at + name.size() + 4));
    }

    TempFolder m_folder;
    ChildProcess m_process;
    std::string m_info;
};

} // namespace lumo::test
