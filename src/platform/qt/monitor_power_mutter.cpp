/*
 * Drives GNOME's display power through the D-Bus Properties interface. canTurnOff checks that the
 * service is registered, then reads PowerSaveMode with a blocking call capped at kAnswerMs.
 * turnOff sets the property to kOff without waiting for the answer. Both share the connection that
 * bus() opens on first use.
 */
#include "platform/qt/monitor_power_mutter.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

namespace lumo {
namespace {

constexpr auto kService = "org.gnome.Mutter.DisplayConfig";
constexpr auto kPath = "/org/gnome/Mutter/DisplayConfig";
constexpr auto kInterface = "org.gnome.Mutter.DisplayConfig";
constexpr auto kProperties = "org.freedesktop.DBus.Properties";
constexpr auto kProperty = "PowerSaveMode";
constexpr int kUnsupported = -1;
constexpr int kOff = 3;
// A click waits at most this long for the compositor's answer.
constexpr int kAnswerMs = 1000;

} // namespace

MutterMonitorPower::MutterMonitorPower(QDBusConnection bus) : m_bus(std::move(bus))
{}

QDBusConnection& MutterMonitorPower::bus()
{
    // A bus given to the constructor is used as is; otherwise the session bus is opened here.
    if (!m_bus)
        m_bus.emplace(QDBusConnection::sessionBus());
    return *m_bus;
}

bool MutterMonitorPower::canTurnOff()
{
    QDBusConnectionInterface* daemon = bus().interface();
    if (!daemon || !daemon->isServiceRegistered(QString::fromLatin1(kService)))
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, kProperties, "Get");
    get << QString::fromLatin1(kInterface) << QString::fromLatin1(kProperty);
    const QDBusMessage reply = bus().call(get, QDBus::Block, kAnswerMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    bool isNumber = false;
    // The value arrives wrapped in a variant; an answer that is not a number counts as unusable,
    // just like -1.
    const int mode = reply.arguments().constFirst().value<QDBusVariant>().variant().toInt(&isNumber);
    return isNumber && mode != kUnsupported;
}

void MutterMonitorPower::turnOff()
{
    QDBusMessage set = QDBusMessage::createMethodCall(kService, kPath, kProperties, "Set");
    set << QString::fromLatin1(kInterface) << QString::fromLatin1(kProperty) << QVariant::fromValue(QDBusVariant(kOff));
    // send does not wait for a reply, so turnOff returns at once.
    bus().send(set);
}

} // namespace lumo
