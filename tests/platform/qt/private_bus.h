#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace lumo {

// A dbus-daemon of the test's own: no service directories (nothing is ever
// auto-started), every call allowed, listening in a private folder.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Empty when the daemon could not be started.
    QString address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};

// True only when DBUS_SYSTEM_BUS_ADDRESS names the given private bus, so that
// QDBusConnection::systemBus() cannot reach the machine's real one.
bool systemBusIsPrivate(const QString& privateAddress);

} // namespace lumo
