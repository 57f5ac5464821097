#pragma once

#include <QProcess>
#include <QString>

namespace lumo {

// A dbus-daemon of the test's own, configured by tests/support/private_bus.conf.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Empty when the daemon could not be started.
    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

// True only when DBUS_SYSTEM_BUS_ADDRESS names the given private bus, so that
// QDBusConnection::systemBus() cannot reach the machine's real one.
bool systemBusIsPrivate(const QString& privateAddress);
// The same for DBUS_SESSION_BUS_ADDRESS and QDBusConnection::sessionBus().
bool sessionBusIsPrivate(const QString& privateAddress);

} // namespace lumo
