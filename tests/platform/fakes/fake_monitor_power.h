#pragma once

#include "platform/monitor_power.h"

namespace lumo {

// Set `capable` to false to act as a session without display power control.
class FakeMonitorPower : public MonitorPower {
public:
    bool canTurnOff() override { return capable; }
    void turnOff() override
    {
        ++turnOffCalls;
        if (capable)
            ++timesTurnedOff;
    }

    bool capable = true;
    int turnOffCalls = 0;
    int timesTurnedOff = 0;
};

} // namespace lumo
