/*
 * Tries several MonitorPower ways in order. working() keeps the chosen way while its canTurnOff
 * holds; otherwise it scans the list in order, and both public calls go through it.
 */
#include "platform/monitor_power_choice.h"

#include <utility>

namespace lumo {

MonitorPowerChoice::MonitorPowerChoice(std::vector<std::unique_ptr<MonitorPower>> ways) : m_ways(std::move(ways))
{}

MonitorPower* MonitorPowerChoice::working()
{
    MonitorPower* const kept = m_chosen;
    if (kept && kept->canTurnOff())
        return kept;
    m_chosen = nullptr;
    for (const auto& way : m_ways) {
        // The kept way has just failed its check, so it is skipped instead of being asked twice.
        if (way.get() != kept && way->canTurnOff()) {
            m_chosen = way.get();
            break;
        }
    }
    return m_chosen;
}

bool MonitorPowerChoice::canTurnOff()
{
    return working() != nullptr;
}

void MonitorPowerChoice::turnOff()
{
    if (MonitorPower* way = working())
        way->turnOff();
}

} // namespace lumo
