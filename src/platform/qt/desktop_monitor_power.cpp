/*
 * Builds the MonitorPowerChoice with its ways in fixed order (X11 DPMS, then Mutter, then Plasma),
 * all owned by the choice.
 */
#include "platform/qt/desktop_monitor_power.h"

#include <vector>

#include "platform/monitor_power_choice.h"
#include "platform/qt/monitor_power_mutter.h"
#include "platform/qt/monitor_power_plasma.h"
#include "platform/qt/monitor_power_xcb.h"

namespace lumo {

std::unique_ptr<MonitorPower> desktopMonitorPower()
{
    std::vector<std::unique_ptr<MonitorPower>> ways;
    ways.push_back(std::make_unique<XcbMonitorPower>());
    ways.push_back(std::make_unique<MutterMonitorPower>());
    ways.push_back(std::make_unique<PlasmaMonitorPower>());
    return std::make_unique<MonitorPowerChoice>(std::move(ways));
}

} // namespace lumo
