#pragma once

#include <string>

#include "platform/monitor_power.h"

namespace lumo {

// X11 DPMS through xcb. Each call opens its own short connection, so it works
// whatever Qt platform plugin the program runs on; a session without an X
// server or without DPMS (Xvfb, most Wayland sessions) is simply not capable.
class XcbMonitorPower : public MonitorPower {
public:
    // display: an X display name such as ":1"; empty means $DISPLAY.
    explicit XcbMonitorPower(std::string display = {});

    bool canTurnOff() override;
    void turnOff() override;

private:
    std::string m_display;
};

} // namespace lumo
