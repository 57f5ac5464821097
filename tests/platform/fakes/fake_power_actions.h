/*
 * Records power calls by name in `calls` and parks each request with its failure callback in
 * `waiting`; refuse() then delivers one failure to every parked request.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/power_actions.h"

namespace lumo {

// Records every call by name: "enableShutdownPrivilege", "PowerOff", ...
// Requests wait for an answer: refuse() fails every waiting one.
class FakePowerActions : public PowerActions {
public:
    void enableShutdownPrivilege() override { calls.emplace_back("enableShutdownPrivilege"); }
    void request(PowerRequest what, PowerFailed onFailure) override
    {
        calls.emplace_back(name(what));
        waiting.emplace_back(what, std::move(onFailure));
    }

    void refuse(const PowerFailure& failure)
    {
        // std::exchange empties `waiting` before any callback runs, so a request made from inside
        // a callback waits for the next refuse().
        for (auto& [what, onFailure] : std::exchange(waiting, {}))
            if (onFailure)
                onFailure(what, failure);
    }

    static std::string name(PowerRequest what)
    {
        switch (what) {
        case PowerRequest::PowerOff: return "PowerOff";
        case PowerRequest::Reboot: return "Reboot";
        case PowerRequest::LogOff: return "LogOff";
        case PowerRequest::PowerOffNow: return "PowerOffNow";
        case PowerRequest::RebootNow: return "RebootNow";
        }
        // An enum value outside the listed five gets an empty name.
        return {};
    }

    std::vector<std::string> calls;
    std::vector<std::pair<PowerRequest, PowerFailed>> waiting;
};

} // namespace lumo
