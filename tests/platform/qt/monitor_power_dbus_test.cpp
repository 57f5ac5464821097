/*
 * Checks the two desktop ways of turning the screen off against mock session services. GNOME's way
 * goes through Mutter's PowerSaveMode property and KDE's through powerdevil's global shortcut.
 * desktopMonitorPower must pick whichever way works. Each test offers services, acts, then waits
 * for the mock's log to show the call.
 */
#include <gtest/gtest.h>

#include "platform/qt/desktop_monitor_power.h"
#include "platform/qt/monitor_power_mutter.h"
#include "platform/qt/monitor_power_plasma.h"
#include "platform/qt/session_test.h"
#include "support/qstring_print.h"

using namespace lumo;

namespace {

const QString kTurnOffScreen = QStringLiteral("Turn Off Screen");
constexpr int kPowerSaveOn = 0;
// A mock starting at this value is what makes MutterMonitorPower's canTurnOff false in the test
// below.
constexpr int kPowerSaveUnsupported = -1;

TEST_F(SessionTest, GnomeTurnsTheScreenOffThroughItsPowerSaveMode)
{
    offer({.powerSaveMode = kPowerSaveOn});
    MutterMonitorPower gnome;
    ASSERT_TRUE(gnome.canTurnOff());
    gnome.turnOff();
    const QList<SessionCall> sets = awaitCalls(QStringLiteral("Set PowerSaveMode"));
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(sets[0].arguments, QVariantList{3}) << "3 is off";
}

TEST_F(SessionTest, KdeTurnsTheScreenOffThroughItsGlobalAction)
{
    offer({.powerdevilActions = QStringList{QStringLiteral("Sleep"), kTurnOffScreen}});
    PlasmaMonitorPower kde;
    ASSERT_TRUE(kde.canTurnOff());
    kde.turnOff();
    const QList<SessionCall> invoked = awaitCalls(QStringLiteral("invokeShortcut"));
    ASSERT_EQ(invoked.size(), 1);
    EXPECT_EQ(invoked[0].arguments, QVariantList{kTurnOffScreen});
}

TEST_F(SessionTest, NoWayWhereTheServicesCannotDoIt)
{
    offer({.powerSaveMode = kPowerSaveUnsupported, .powerdevilActions = QStringList{QStringLiteral("Sleep")}});
    EXPECT_FALSE(MutterMonitorPower().canTurnOff()) << "the compositor cannot set it";
    EXPECT_FALSE(PlasmaMonitorPower().canTurnOff()) << "powerdevil without the action";
    // The old services are dropped first, which frees their bus names before offer() puts up new
    // mocks.
    m_services.reset();
    offer({});
    EXPECT_FALSE(MutterMonitorPower().canTurnOff()) << "not a GNOME session";
    EXPECT_FALSE(PlasmaMonitorPower().canTurnOff()) << "not a Plasma session";
}

TEST_F(SessionTest, TheProgramFindsTheWayOfItsDesktop)
{
    offer({.powerdevilActions = QStringList{kTurnOffScreen}});
    const std::unique_ptr<MonitorPower> monitor = desktopMonitorPower();
    ASSERT_TRUE(monitor->canTurnOff());
    monitor->turnOff();
    EXPECT_EQ(awaitCalls(QStringLiteral("invokeShortcut")).size(), 1);

    // The same monitor is asked again after each change of services, so its choice of way must
    // follow the services present at each canTurnOff rather than be fixed once.
    m_services.reset();
    offer({});
    EXPECT_FALSE(monitor->canTurnOff()) << "the desktop's service has gone";
    m_services.reset();
    offer({.powerSaveMode = kPowerSaveOn});
    ASSERT_TRUE(monitor->canTurnOff()) << "found again once a way works";
    monitor->turnOff();
    // One call proves the monitor now uses GNOME's property, not the KDE shortcut it used before.
    EXPECT_EQ(awaitCalls(QStringLiteral("Set PowerSaveMode")).size(), 1);
}

} // namespace
