#pragma once

#include <optional>

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include "platform/time_jumps.h"

namespace lumo {

// logind's PrepareForSleep(false), sent as the system wakes, and timedated's
// change of the Timezone property, on the given bus, or on the system bus,
// reached at the first watch() so that starting the program never waits on
// it. Both are signals the bus delivers only when they happen: nothing is
// polled.
class DBusTimeJumps : public QObject, public TimeJumps {
    Q_OBJECT
public:
    DBusTimeJumps() = default;
    explicit DBusTimeJumps(QDBusConnection bus);

    void watch(std::function<void()> jumped) override;

private slots:
    void onPrepareForSleep(bool sleeping);
    void onPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    std::optional<QDBusConnection> m_bus;
    std::function<void()> m_jumped;
};

} // namespace lumo
