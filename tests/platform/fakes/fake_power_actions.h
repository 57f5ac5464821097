#pragma once

#include <string>
#include <vector>

#include "platform/power_actions.h"

namespace lumo {

// Records every call by name: "enableShutdownPrivilege", "PowerOff", ...
class FakePowerActions : public PowerActions {
public:
    void enableShutdownPrivilege() override { calls.emplace_back("enableShutdownPrivilege"); }
    void request(PowerRequest what) override { calls.emplace_back(name(what)); }

    static std::string name(PowerRequest what)
    {
        switch (what) {
        case PowerRequest::PowerOff: return "PowerOff";
        case PowerRequest::Reboot: return "Reboot";
        case PowerRequest::LogOff: return "LogOff";
        case PowerRequest::PowerOffNow: return "PowerOffNow";
        case PowerRequest::RebootNow: return "RebootNow";
        }
        return {};
    }

    std::vector<std::string> calls;
};

} // namespace lumo
