/*
 * Records what a scheduler asks of its effects instead of doing it. It counts program starts and
 * beeps, keeps the failure outcomes and power modes in call order, and answers each start with
 * launchOutcome, which is Started unless a test changes it.
 */
#pragma once

#include <vector>

#include "tools/scheduler.h"

namespace lumo {

class FakeSchedulerEffects : public SchedulerEffects {
public:
    LaunchOutcome startProgram() override
    {
        ++programStarts;
        return launchOutcome;
    }
    void programFailed(LaunchOutcome outcome) override { failures.push_back(outcome); }
    void powerAction(ShutdownMode mode) override { powerActions.push_back(mode); }
    void beep() override { ++beeps; }

    LaunchOutcome launchOutcome = LaunchOutcome::Started;
    int programStarts = 0;
    std::vector<LaunchOutcome> failures;
    std::vector<ShutdownMode> powerActions;
    int beeps = 0;
};

} // namespace lumo
