#pragma once

#include <optional>

#include <QDBusConnection>

#include "platform/monitor_power.h"

namespace lumo {

// KDE Plasma's power management turns the screen off through its global
// action "Turn Off Screen", which the shortcut service runs on request
// (org.kde.kglobalaccel, component org_kde_powerdevil, on the session bus).
// That action is what Plasma's own shortcut and power button run, on X11
// and Wayland alike, in Plasma 5 and 6. The session bus is reached at the
// first call.
class PlasmaMonitorPower : public MonitorPower {
public:
    PlasmaMonitorPower() = default;
    explicit PlasmaMonitorPower(QDBusConnection bus);

    bool canTurnOff() override;
    void turnOff() override;

private:
    QDBusConnection& bus();

    std::optional<QDBusConnection> m_bus;
};

} // namespace lumo
