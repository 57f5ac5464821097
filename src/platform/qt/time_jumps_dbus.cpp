/*
 * Calls the one stored handler when the system wakes from sleep or the time zone changes. Both
 * events come from system-bus signals connected on the first watch().
 */
#include "platform/qt/time_jumps_dbus.h"

#include "platform/qt/logind.h"

namespace lumo {
namespace {

constexpr auto kTimedateService = "org.freedesktop.timedate1";
constexpr auto kTimedatePath = "/org/freedesktop/timedate1";
constexpr auto kProperties = "org.freedesktop.DBus.Properties";
constexpr auto kTimezone = "Timezone";

} // namespace

DBusTimeJumps::DBusTimeJumps(QDBusConnection bus) : m_bus(std::move(bus))
{}

void DBusTimeJumps::watch(std::function<void()> jumped)
{
    // The signals are connected only once; later calls just replace the handler.
    const bool first = !m_jumped;
    m_jumped = std::move(jumped);
    if (!first)
        return;
    if (!m_bus)
        m_bus.emplace(QDBusConnection::systemBus());
    m_bus->connect(logind::kService, logind::kPath, logind::kManager, "PrepareForSleep", this,
                   SLOT(onPrepareForSleep(bool)));
    // timedated runs only on demand; the bus still delivers its signals
    // whenever it has started to change the zone.
    m_bus->connect(kTimedateService, kTimedatePath, kProperties, "PropertiesChanged", this,
                   SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
}

void DBusTimeJumps::onPrepareForSleep(bool sleeping)
{
    // PrepareForSleep(true) comes before sleeping; only false, the wake, counts as a jump.
    if (!sleeping && m_jumped)
        m_jumped();
}

void DBusTimeJumps::onPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                        const QStringList& invalidated)
{
    const QString timezone = QString::fromLatin1(kTimezone);
    // The interface argument names the owner of the changed properties. A server may list Timezone
    // as invalidated without sending its value, so both lists are checked.
    if (interface == QLatin1String(kTimedateService) &&
        (changed.contains(timezone) || invalidated.contains(timezone)) && m_jumped)
        m_jumped();
}

} // namespace lumo
