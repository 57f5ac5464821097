#pragma once

#include <memory>

#include "platform/monitor_power.h"

namespace lumo {

// The ways this program knows to turn the display off, in the order they
// are tried: X11 DPMS where the X server has it, then GNOME's and KDE
// Plasma's services on the session bus.
std::unique_ptr<MonitorPower> desktopMonitorPower();

} // namespace lumo
