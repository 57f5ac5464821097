#pragma once

#include <optional>

#include <QDBusConnection>

#include "platform/monitor_power.h"

namespace lumo {

// GNOME's display configuration service (org.gnome.Mutter.DisplayConfig on
// the session bus): its PowerSaveMode property, -1 where the compositor
// cannot change it, set to 3 (off). The session bus is reached at the first
// call, so starting the program never waits on it.
class MutterMonitorPower : public MonitorPower {
public:
    MutterMonitorPower() = default;
    explicit MutterMonitorPower(QDBusConnection bus);

    bool canTurnOff() override;
    void turnOff() override;

private:
    QDBusConnection& bus();

    std::optional<QDBusConnection> m_bus;
};

} // namespace lumo
