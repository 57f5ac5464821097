#pragma once

#include <memory>
#include <vector>

#include "platform/monitor_power.h"

namespace lumo {

// The first of several ways to turn the display off that works in this
// session, asked in the order given. The way found is kept while it still
// works; while none does, every call looks again (a desktop's service may
// come up after the program).
class MonitorPowerChoice : public MonitorPower {
public:
    explicit MonitorPowerChoice(std::vector<std::unique_ptr<MonitorPower>> ways);

    bool canTurnOff() override;
    void turnOff() override;

private:
    MonitorPower* working();

    std::vector<std::unique_ptr<MonitorPower>> m_ways;
    MonitorPower* m_chosen = nullptr;
};

} // namespace lumo
