#include "platform/qt/monitor_power_plasma.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace lumo {
namespace {

constexpr auto kService = "org.kde.kglobalaccel";
constexpr auto kPath = "/component/org_kde_powerdevil";
constexpr auto kComponent = "org.kde.kglobalaccel.Component";
constexpr auto kAction = "Turn Off Screen";
// A click waits at most this long for the service's answer.
constexpr int kAnswerMs = 1000;

} // namespace

PlasmaMonitorPower::PlasmaMonitorPower(QDBusConnection bus) : m_bus(std::move(bus))
{}

QDBusConnection& PlasmaMonitorPower::bus()
{
    if (!m_bus)
        m_bus.emplace(QDBusConnection::sessionBus());
    return *m_bus;
}

bool PlasmaMonitorPower::canTurnOff()
{
    // Asked only when running: the shortcut service can be started on
    // demand, and outside Plasma it must not be.
    QDBusConnectionInterface* daemon = bus().interface();
    if (!daemon || !daemon->isServiceRegistered(QString::fromLatin1(kService)))
        return false;
    const QDBusMessage names = QDBusMessage::createMethodCall(kService, kPath, kComponent, "shortcutNames");
    const QDBusMessage reply = bus().call(names, QDBus::Block, kAnswerMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().constFirst().toStringList().contains(QString::fromLatin1(kAction));
}

void PlasmaMonitorPower::turnOff()
{
    QDBusMessage invoke = QDBusMessage::createMethodCall(kService, kPath, kComponent, "invokeShortcut");
    invoke << QString::fromLatin1(kAction);
    bus().send(invoke);
}

} // namespace lumo
