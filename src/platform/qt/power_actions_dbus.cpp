#include "platform/qt/power_actions_dbus.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

#include "platform/qt/logind.h"

namespace lumo {
namespace {

constexpr auto kSystemdService = "org.freedesktop.systemd1";
constexpr auto kSystemdPath = "/org/freedesktop/systemd1";
constexpr auto kSystemdManager = "org.freedesktop.systemd1.Manager";

QDBusMessage logindCall(const char* method)
{
    return QDBusMessage::createMethodCall(logind::kService, logind::kPath, logind::kManager, method);
}

QDBusMessage systemdCall(const char* method)
{
    return QDBusMessage::createMethodCall(kSystemdService, kSystemdPath, kSystemdManager, method);
}

} // namespace

DBusPowerActions::DBusPowerActions(QDBusConnection bus) : m_bus(std::move(bus))
{}

QDBusConnection& DBusPowerActions::bus()
{
    if (!m_bus)
        m_bus.emplace(QDBusConnection::systemBus());
    return *m_bus;
}

void DBusPowerActions::enableShutdownPrivilege()
{
    m_interactive = true;
}

void DBusPowerActions::request(PowerRequest what, PowerFailed onFailure)
{
    if (m_waiting.contains(what))
        return;

    QDBusMessage call;
    switch (what) {
    case PowerRequest::PowerOff: call = logindCall("PowerOff") << m_interactive; break;
    case PowerRequest::Reboot: call = logindCall("Reboot") << m_interactive; break;
    case PowerRequest::LogOff:
        // "auto": the caller's session, or the user's graphical session when
        // the program runs outside one (as apps started by the desktop do).
        call = logindCall("TerminateSession") << QStringLiteral("auto");
        break;
    case PowerRequest::PowerOffNow: call = systemdCall("PowerOff"); break;
    case PowerRequest::RebootNow: call = systemdCall("Reboot"); break;
    }
    call.setInteractiveAuthorizationAllowed(m_interactive);

    // A policy prompt can take a while; D-Bus's 25 s default would give up early.
    constexpr int kNoTimeout = 0x7fffffff;
    const QDBusPendingCall pending = bus().asyncCall(call, kNoTimeout);
    m_waiting.insert(what);
    auto answered = [this, what, onFailure = std::move(onFailure)](const QDBusError& error) {
        m_waiting.erase(what);
        if (error.isValid() && onFailure)
            onFailure(what, {powerFailureKindOf(error.name().toStdString()), error.message().toStdString()});
    };
    // Without a bus the call has failed already, and no watcher would tell.
    if (pending.isFinished()) {
        QMetaObject::invokeMethod(
            &m_calls, [answered = std::move(answered), error = pending.error()] { answered(error); },
            Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(pending, &m_calls);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_calls, [watcher, answered = std::move(answered)] {
        watcher->deleteLater();
        answered(watcher->error());
    });
}

} // namespace lumo
