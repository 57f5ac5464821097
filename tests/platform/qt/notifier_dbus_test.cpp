/*
 * Checks DBusNotifier against a mock notification server. With no server it sends nothing and
 * gives id 0. With a server it sends each notice's fields, escapes the body when the server lists
 * body-markup, adds a default action when it lists actions, and maps urgency and expiry. A click
 * signal from the server reaches the notice's callback until the notice is withdrawn, and is
 * ignored after that.
 */
#include <gtest/gtest.h>

#include <QVariantMap>

#include "platform/qt/notifier_dbus.h"
#include "platform/qt/session_test.h"
#include "support/qstring_print.h"

using namespace lumo;

namespace {

TEST_F(SessionTest, WithoutAServerNoNoticeIsSent)
{
    offer({});
    DBusNotifier notifier;
    EXPECT_FALSE(notifier.available());
    // 0 stands for a notice that was not shown; withdrawing it must send nothing either.
    EXPECT_EQ(notifier.show({"Báo thức", "7:05", "", NoticeUrgency::Critical}, [] {}), 0u);
    notifier.withdraw(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_services->calls().isEmpty());
}

TEST_F(SessionTest, ANoticeReachesTheServerAndItsClickComesBack)
{
    offer({.notificationCapabilities = QStringList{"body", "body-markup", "actions"}});
    DBusNotifier notifier;
    ASSERT_TRUE(notifier.available());
    int alarmClicks = 0;
    const Notifier::Id alarm = notifier.show(
        {"Báo thức", "Đã đến giờ hẹn 7:05.\nHọp <phòng 2> & gọi mẹ", "appointment-soon", NoticeUrgency::Critical},
        [&] { ++alarmClicks; });
    ASSERT_NE(alarm, 0u);
    const QList<SessionCall> notified = awaitCalls(QStringLiteral("Notify"));
    ASSERT_EQ(notified.size(), 1);
    // Notify's arguments in order, followed at index 8 by the id the mock handed back.
    const QVariantList& a = notified[0].arguments;
    EXPECT_EQ(a[0], QStringLiteral("Lịch Lumo"));
    EXPECT_EQ(a[2], QStringLiteral("appointment-soon"));
    EXPECT_EQ(a[3], QStringLiteral("Báo thức"));
    EXPECT_EQ(a[4], QStringLiteral("Đã đến giờ hẹn 7:05.\nHọp &lt;phòng 2&gt; &amp; gọi mẹ"))
        << "the server reads markup";
    EXPECT_EQ(a[5].toStringList(), (QStringList{"default", "Mở"}));
    // Critical goes out as urgency 2; the plain test below shows Normal as 1.
    EXPECT_EQ(a[6].toMap().value(QStringLiteral("urgency")).toInt(), 2);
    EXPECT_EQ(a[7].toInt(), 0) << "an alarm does not expire";
    const uint alarmOnServer = a[8].toUInt();

    ASSERT_TRUE(clickUntilHeard(alarmOnServer, alarmClicks));

    // The server's signals come in order: once the later notice's click is
    // heard, the withdrawn notice's click has been passed over.
    int laterClicks = 0;
    notifier.show({"Lịch Lumo", "sau", "", NoticeUrgency::Normal}, [&] { ++laterClicks; });
    // The later notice's server id comes from the second Notify call, at index 8.
    const uint laterOnServer = awaitCalls(QStringLiteral("Notify"), 2).value(1).arguments.value(8).toUInt();
    notifier.withdraw(alarm);
    // The click count before withdrawal; the stale click sent next must not add to it.
    const int clicksWhenWithdrawn = alarmClicks;
    const QList<SessionCall> closed = awaitCalls(QStringLiteral("CloseNotification"));
    ASSERT_EQ(closed.size(), 1);
    EXPECT_EQ(closed[0].arguments, QVariantList{alarmOnServer});
    m_services->sendActionInvoked(alarmOnServer, QStringLiteral("default"));
    ASSERT_TRUE(clickUntilHeard(laterOnServer, laterClicks));
    EXPECT_EQ(alarmClicks, clicksWhenWithdrawn) << "a withdrawn notice's click does nothing";
}

TEST_F(SessionTest, APlainServerGetsPlainTextAndNoActions)
{
    offer({.notificationCapabilities = QStringList{"body"}});
    DBusNotifier notifier;
    const Notifier::Id first = notifier.show({"Lịch Lumo", "1 < 2 & 3", "", NoticeUrgency::Normal}, [] {});
    // Two notices get different ids; the second is given no callback at all.
    EXPECT_NE(notifier.show({"Lịch Lumo", "hai", "", NoticeUrgency::Normal}, {}), first);
    const QList<SessionCall> notified = awaitCalls(QStringLiteral("Notify"), 2);
    ASSERT_EQ(notified.size(), 2);
    EXPECT_EQ(notified[0].arguments[4], QStringLiteral("1 < 2 & 3"));
    // No action list, since this server does not list actions among its capabilities.
    EXPECT_TRUE(notified[0].arguments[5].toStringList().isEmpty());
    EXPECT_EQ(notified[0].arguments[2], QStringLiteral("lichlumo")) << "the program's icon by default";
    EXPECT_EQ(notified[0].arguments[6].toMap().value(QStringLiteral("urgency")).toInt(), 1);
    EXPECT_EQ(notified[0].arguments[7].toInt(), -1) << "the server's own time";

    notifier.withdraw(first);
    const QList<SessionCall> closed = awaitCalls(QStringLiteral("CloseNotification"));
    ASSERT_EQ(closed.size(), 1);
    // The close names the server's id from the Notify answer, not the id the program gave back
    // from show.
    EXPECT_EQ(closed[0].arguments, QVariantList{notified[0].arguments[8]});
}

} // namespace
