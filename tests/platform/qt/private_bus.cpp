/*
 * Runs a dbus-daemon of the test's own as a child process and takes its address from the first
 * line it prints, since --print-address=1 sends it to stdout. The two free functions compare that
 * address with the bus variables, and an empty address from a failed start never counts as
 * private.
 */
#include "platform/qt/private_bus.h"

namespace lumo {

PrivateBus::PrivateBus()
{
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=" LICHLUMO_BUS_CONFIG), QStringLiteral("--nofork"),
                    QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(5000))
        return;
    // Waits until a whole line is buffered, or stops once 5 s pass with no more output.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(3000))
        m_daemon.kill();
    m_daemon.waitForFinished(3000);
}

bool systemBusIsPrivate(const QString& privateAddress)
{
    return !privateAddress.isEmpty() && qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS") == privateAddress;
}

bool sessionBusIsPrivate(const QString& privateAddress)
{
    return !privateAddress.isEmpty() && qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS") == privateAddress;
}

} // namespace lumo
