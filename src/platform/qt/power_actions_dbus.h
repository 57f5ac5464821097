#pragma once

#include <optional>
#include <set>

#include <QDBusConnection>
#include <QObject>

#include "platform/power_actions.h"

namespace lumo {

// logind (org.freedesktop.login1) for the orderly requests and the session
// end, systemd's manager (org.freedesktop.systemd1) for the immediate ones,
// on the given bus, or on the system bus, reached at the first request so that
// starting the program never waits on it. Calls are asynchronous so
// a policy prompt never blocks the window; an error answer is told to the
// request's failure handler. While a request of one kind waits for its
// answer, asking for it again sends nothing.
class DBusPowerActions : public PowerActions {
public:
    DBusPowerActions() = default;
    explicit DBusPowerActions(QDBusConnection bus);

    void enableShutdownPrivilege() override;
    void request(PowerRequest what, PowerFailed onFailure) override;

private:
    QDBusConnection& bus();

    std::optional<QDBusConnection> m_bus;
    bool m_interactive = false;
    std::set<PowerRequest> m_waiting;
    QObject m_calls; // parent of the calls in flight
};

} // namespace lumo
