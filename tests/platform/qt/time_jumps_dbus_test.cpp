#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantMap>

#include "platform/qt/dbus_test_buses.h"
#include "platform/qt/private_bus.h"
#include "platform/qt/time_jumps_dbus.h"
#include "support/modal.h"

using namespace lumo;

namespace {

const QString kMockName = QStringLiteral("mock-clock-services");

// logind and timedated as the test plays them on the private system bus:
// their names, and the signals they send.
class DBusTimeJumpsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(systemBusIsPrivate(testSystemBus().address()))
            << "DBUS_SYSTEM_BUS_ADDRESS does not name the test's private bus; refusing to run";
        m_services.emplace(QDBusConnection::connectToBus(testSystemBus().address(), kMockName));
        ASSERT_TRUE(m_services->isConnected());
        ASSERT_TRUE(m_services->registerService(QStringLiteral("org.freedesktop.login1")));
        ASSERT_TRUE(m_services->registerService(QStringLiteral("org.freedesktop.timedate1")));
    }

    void TearDown() override
    {
        m_services.reset();
        QDBusConnection::disconnectFromBus(kMockName);
    }

    void sendPrepareForSleep(bool sleeping)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                                         QStringLiteral("PrepareForSleep"));
        signal << sleeping;
        m_services->send(signal);
    }

    void sendTimedateChange(const QVariantMap& changed, const QStringList& invalidated = {})
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/timedate1"),
                                                         QStringLiteral("org.freedesktop.DBus.Properties"),
                                                         QStringLiteral("PropertiesChanged"));
        signal << QStringLiteral("org.freedesktop.timedate1") << changed << invalidated;
        m_services->send(signal);
    }

    // Waits until `jumps` reaches `count`, then a little more for any that
    // should not have come.
    static bool settlesAt(const int& jumps, int count)
    {
        const bool reached = waitUntil([&] { return jumps >= count; });
        waitUntil([] { return false; }, 100);
        return reached && jumps == count;
    }

    std::optional<QDBusConnection> m_services;
};

TEST_F(DBusTimeJumpsTest, WakingFromSuspendAndANewTimeZoneAreJumps)
{
    DBusTimeJumps timeJumps;
    int jumps = 0;
    timeJumps.watch([&] { ++jumps; });
    // A call answered on the same connection: the bus has its match rules.
    ASSERT_TRUE(
        QDBusConnection::systemBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.login1")));

    // One sender's signals arrive in order: going to sleep is no jump.
    sendPrepareForSleep(true);
    sendPrepareForSleep(false);
    EXPECT_TRUE(settlesAt(jumps, 1)) << jumps;

    sendTimedateChange({{QStringLiteral("NTP"), true}});
    sendTimedateChange({{QStringLiteral("Timezone"), QStringLiteral("Asia/Ho_Chi_Minh")}});
    EXPECT_TRUE(settlesAt(jumps, 2)) << jumps;
    sendTimedateChange({}, {QStringLiteral("Timezone")});
    EXPECT_TRUE(settlesAt(jumps, 3)) << jumps;
}

} // namespace
