/*
 * Checks DBusPowerActions against mock logind and systemd objects on the test's private system
 * bus. The fixture refuses to run unless the system bus is the private one. It puts both mocks on
 * a named connection of their own and takes them off again in TearDown. The tests cover which
 * service and method each request reaches and with what arguments, and how enableShutdownPrivilege
 * changes them. They also check that a request of one kind is not sent twice while its answer is
 * pending. Failures must reach the handler later, once, with their kind and the service's message.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QStringList>

#include "platform/qt/dbus_test_buses.h"
#include "platform/qt/mock_power_services.h"
#include "platform/qt/power_actions_dbus.h"
#include "platform/qt/private_bus.h"
#include "support/modal.h"

using namespace lumo;

namespace {

class DBusPowerActionsTest : public ::testing::Test {
protected:
    // Runs before each test; any failed ASSERT here ends the test before a request can be made.
    void SetUp() override
    {
        // Never let a request reach the machine's own system bus.
        ASSERT_TRUE(systemBusIsPrivate(testSystemBus().address()))
            << "DBUS_SYSTEM_BUS_ADDRESS does not name the test's private bus; refusing to run";
        // The default system bus, pointed at the private bus by the test main, must answer.
        ASSERT_TRUE(QDBusConnection::systemBus().isConnected());

        // The mocks get their own connection, so their replies cross the bus as a separate
        // service's would.
        m_services = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(testSystemBus().address(), QStringLiteral("mock-services")));
        ASSERT_TRUE(m_services->isConnected());
        // Both mocks append to the same m_log, so the order of calls across the two services is
        // kept.
        m_logind = std::make_unique<MockLogind>(*m_services, m_log);
        m_systemd = std::make_unique<MockSystemd>(*m_services, m_log);
        ASSERT_TRUE(m_services->registerObject(QStringLiteral("/org/freedesktop/login1"), m_logind.get(),
                                               QDBusConnection::ExportScriptableSlots));
        ASSERT_TRUE(m_services->registerObject(QStringLiteral("/org/freedesktop/systemd1"), m_systemd.get(),
                                               QDBusConnection::ExportScriptableSlots));
        ASSERT_TRUE(m_services->registerService(QStringLiteral("org.freedesktop.login1")));
        ASSERT_TRUE(m_services->registerService(QStringLiteral("org.freedesktop.systemd1")));
    }

    void TearDown() override
    {
        // SetUp may have stopped before the connection was made; then there is nothing to take
        // down.
        if (m_services) {
            m_services->unregisterService(QStringLiteral("org.freedesktop.login1"));
            m_services->unregisterService(QStringLiteral("org.freedesktop.systemd1"));
            m_services->unregisterObject(QStringLiteral("/org/freedesktop/login1"));
            m_services->unregisterObject(QStringLiteral("/org/freedesktop/systemd1"));
            // Disconnecting by name frees the name for the next test's SetUp, which reuses it.
            QDBusConnection::disconnectFromBus(QStringLiteral("mock-services"));
        }
    }

    bool waitForCalls(qsizetype count)
    {
        // At least count, not exactly; a test that cares about extra calls checks the size itself.
        return waitUntil([&] { return m_log.size() >= count; });
    }

    QList<RecordedCall> m_log;
    std::unique_ptr<QDBusConnection> m_services;
    std::unique_ptr<MockLogind> m_logind;
    std::unique_ptr<MockSystemd> m_systemd;
};

struct RequestCase {
    PowerRequest request;
    const char* interface;
    const char* method;
    QVariantList arguments; // as sent after enableShutdownPrivilege()
};

class DBusPowerRequestTest : public DBusPowerActionsTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(DBusPowerRequestTest, ReachesTheRightServiceWithTheRightArguments)
{
    const RequestCase& c = GetParam();
    DBusPowerActions power;
    power.enableShutdownPrivilege();
    power.request(c.request, {});

    ASSERT_TRUE(waitForCalls(1));
    ASSERT_EQ(m_log.size(), 1);
    EXPECT_EQ(m_log[0].interface, QLatin1String(c.interface));
    EXPECT_EQ(m_log[0].method, QLatin1String(c.method));
    EXPECT_EQ(m_log[0].arguments, c.arguments);
    // With the privilege, the call allows interactive authorisation; the next test checks its
    // absence without it.
    EXPECT_TRUE(m_log[0].interactiveAuthorizationAllowed);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, DBusPowerRequestTest,
    ::testing::Values(RequestCase{PowerRequest::PowerOff, "org.freedesktop.login1.Manager", "PowerOff", {true}},
                      RequestCase{PowerRequest::Reboot, "org.freedesktop.login1.Manager", "Reboot", {true}},
                      RequestCase{PowerRequest::LogOff,
                                  "org.freedesktop.login1.Manager",
                                  "TerminateSession",
                                  {QStringLiteral("auto")}},
                      RequestCase{PowerRequest::PowerOffNow, "org.freedesktop.systemd1.Manager", "PowerOff", {}},
                      RequestCase{PowerRequest::RebootNow, "org.freedesktop.systemd1.Manager", "Reboot", {}}));

TEST_F(DBusPowerActionsTest, WithoutThePrivilegeNoAuthorisationIsAskedFor)
{
    DBusPowerActions power;
    power.request(PowerRequest::PowerOff, {});
    power.request(PowerRequest::PowerOffNow, {});

    ASSERT_TRUE(waitForCalls(2));
    // Without the privilege, logind's interactive argument is false.
    EXPECT_EQ(m_log[0].arguments, QVariantList{false});
    EXPECT_FALSE(m_log[0].interactiveAuthorizationAllowed);
    EXPECT_FALSE(m_log[1].interactiveAuthorizationAllowed);
}

TEST_F(DBusPowerActionsTest, ARequestWaitingForItsAnswerIsNotSentAgainUntilRefused)
{
    // The logind mock keeps its replies back, so the first Reboot stays pending.
    m_logind->holdReplies = true;
    DBusPowerActions power;
    power.enableShutdownPrivilege();
    power.request(PowerRequest::Reboot, {});
    ASSERT_TRUE(waitForCalls(1));

    // This second Reboot is held back while the first waits; the LogOff after it is another kind
    // and goes out, so the second logged call is TerminateSession.
    power.request(PowerRequest::Reboot, {});
    power.request(PowerRequest::LogOff, {}); // another kind still goes
    ASSERT_TRUE(waitForCalls(2));
    EXPECT_EQ(m_log[1].method, QStringLiteral("TerminateSession"));

    // The held Reboot and TerminateSession both get an access-denied answer; from here on, calls
    // are answered at once.
    m_logind->refuseHeld();
    m_logind->holdReplies = false;
    // The next tick's request goes out again.
    ASSERT_TRUE(waitUntil([&] {
        // Reboot is asked again on each poll until it is logged, since it may go out only after
        // the refusal has been handled.
        if (m_log.size() >= 3)
            return true;
        power.request(PowerRequest::Reboot, {});
        return false;
    }));
    EXPECT_EQ(m_log[2].method, QStringLiteral("Reboot"));
    // Requests made in the polls while the new Reboot was unanswered were held back, so one more
    // round of events adds no fourth call.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_log.size(), 3);
}

// What the failure handler is told, one line a failure: "<request> <kind> <detail>".
struct ToldFailures {
    QStringList lines;
    // The handler holds this, so the struct must outlive every request it is given to.
    PowerFailed handler()
    {
        return [this](PowerRequest what, const PowerFailure& failure) {
            lines << QStringLiteral("%1 %2 %3")
                         .arg(int(what))
                         .arg(int(failure.kind))
                         .arg(QString::fromStdString(failure.detail));
        };
    }
};

// Builds the same line the handler writes; with an empty detail it serves as a prefix.
QString told(PowerRequest what, PowerFailureKind kind, const QString& detail)
{
    return QStringLiteral("%1 %2 %3").arg(int(what)).arg(int(kind)).arg(detail);
}

TEST_F(DBusPowerActionsTest, NoServiceOnTheBusIsToldAndKeepsNothingBack)
{
    // Only systemd leaves the bus, so RebootNow fails as NoService while PowerOff still reaches
    // logind.
    m_services->unregisterService(QStringLiteral("org.freedesktop.systemd1"));
    DBusPowerActions power;
    ToldFailures failures;
    power.request(PowerRequest::RebootNow, failures.handler());
    power.request(PowerRequest::PowerOff, failures.handler());
    ASSERT_TRUE(waitForCalls(1));
    EXPECT_EQ(m_log[0].interface, QStringLiteral("org.freedesktop.login1.Manager"));
    ASSERT_TRUE(waitUntil([&] { return !failures.lines.isEmpty(); }));
    // Exactly one failure: the logind call got an ordinary answer.
    ASSERT_EQ(failures.lines.size(), 1);
    // Only the start is compared, because the detail text comes from the bus and is not set by the
    // test.
    EXPECT_TRUE(failures.lines[0].startsWith(told(PowerRequest::RebootNow, PowerFailureKind::NoService, {})))
        << failures.lines[0].toStdString();
}

TEST_F(DBusPowerActionsTest, ARefusalIsToldWithItsKindAndTheSystemsWords)
{
    const struct {
        const char* error;
        PowerFailureKind kind;
    } cases[] = {
        {"org.freedesktop.DBus.Error.AccessDenied", PowerFailureKind::NotAllowed},
        {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", PowerFailureKind::NotAllowed},
        {"org.freedesktop.login1.OperationInProgress", PowerFailureKind::Other},
    };
    for (const auto& c : cases) {
        // Each round makes a new DBusPowerActions, so nothing from an earlier round is still
        // pending.
        m_logind->refuseWith = QString::fromLatin1(c.error);
        DBusPowerActions power;
        ToldFailures failures;
        power.enableShutdownPrivilege();
        power.request(PowerRequest::PowerOff, failures.handler());
        EXPECT_TRUE(failures.lines.isEmpty()) << "told later, never inside the request";
        ASSERT_TRUE(waitUntil([&] { return !failures.lines.isEmpty(); })) << c.error;
        // The detail is the mock's error message, passed through unchanged.
        EXPECT_EQ(failures.lines,
                  QStringList{told(PowerRequest::PowerOff, c.kind, QStringLiteral("refused by the test"))})
            << c.error;
    }
}

TEST_F(DBusPowerActionsTest, AnAnswerWithoutErrorIsNotTold)
{
    DBusPowerActions power;
    ToldFailures failures;
    // The mock answers LogOff with no error, so nothing may be told.
    power.request(PowerRequest::LogOff, failures.handler());
    // A second request goes out only once the first one's answer is handled.
    ASSERT_TRUE(waitUntil([&] {
        // Repeated on each poll; it is sent only once the first answer is handled, so a second log
        // entry shows the first answer freed the kind again.
        power.request(PowerRequest::LogOff, failures.handler());
        return m_log.size() >= 2;
    }));
    EXPECT_TRUE(failures.lines.isEmpty());
}

TEST(DBusPowerActionsWithoutBus, NoSystemBusIsNoService)
{
    // A connection to a socket path that does not exist, so each call fails as if there were no
    // system bus.
    DBusPowerActions power(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/lichlumo-no-bus"),
                                                         QStringLiteral("no-bus")));
    ToldFailures failures;
    power.request(PowerRequest::Reboot, failures.handler());
    ASSERT_TRUE(waitUntil([&] { return !failures.lines.isEmpty(); }));
    EXPECT_TRUE(failures.lines[0].startsWith(told(PowerRequest::Reboot, PowerFailureKind::NoService, {})))
        << failures.lines[0].toStdString();
    // The named connection is dropped by hand, since no fixture does it for this test.
    QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
}

} // namespace
