#include <QIcon>
#include <QSignalSpy>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

#include "shell/qt/sys_tray.h"

using namespace lumo;

// What a click on the icon does depends on the panel that reports it: an
// XEmbed tray sends a single click (Trigger) before every double click, a
// StatusNotifierItem panel sends only Trigger (its Activate).
TEST(SysTrayClicks, ShowTheWindowAsThePanelMeansIt)
{
    const struct {
        TrayPanel panel;
        QSystemTrayIcon::ActivationReason reason;
        int shows;
    } cases[] = {
        {TrayPanel::XEmbed, QSystemTrayIcon::Trigger, 0},
        {TrayPanel::XEmbed, QSystemTrayIcon::DoubleClick, 1},
        {TrayPanel::XEmbed, QSystemTrayIcon::Context, 0},
        {TrayPanel::XEmbed, QSystemTrayIcon::MiddleClick, 0},
        {TrayPanel::StatusNotifier, QSystemTrayIcon::Trigger, 1},
        {TrayPanel::StatusNotifier, QSystemTrayIcon::Context, 0},
        {TrayPanel::StatusNotifier, QSystemTrayIcon::MiddleClick, 0},
    };
    for (const auto& c : cases) {
        SysTray tray(QIcon(), c.panel);
        tray.addIcon();
        QSignalSpy shows(&tray, &SysTray::showRequested);
        emit tray.findChild<QSystemTrayIcon*>()->activated(c.reason);
        EXPECT_EQ(shows.count(), c.shows) << "panel " << int(c.panel) << ", reason " << int(c.reason);
    }
}

TEST(SysTrayClicks, NoIconWithoutAPanel)
{
    SysTray tray(QIcon(), TrayPanel::None);
    tray.addIcon();
    EXPECT_FALSE(tray.isIconShown());
    SysTray shown(QIcon(), TrayPanel::XEmbed);
    shown.addIcon();
    EXPECT_TRUE(shown.isIconShown());
}

// At login the panel often comes after the program: the icon is made only
// then (Qt picks its protocol as it makes it), and speaks the protocol of
// the first panel.
TEST(SysTrayClicks, TheIconComesWithTheFirstPanel)
{
    SysTray tray(QIcon(), TrayPanel::None);
    tray.addIcon();
    EXPECT_EQ(tray.findChild<QSystemTrayIcon*>(), nullptr) << "no icon made before a panel";
    tray.setPanel(TrayPanel::StatusNotifier);
    EXPECT_TRUE(tray.isIconShown());
    QSystemTrayIcon* icon = tray.findChild<QSystemTrayIcon*>();
    ASSERT_NE(icon, nullptr);

    // The panel restarts, or another takes over: the same icon stays.
    tray.setPanel(TrayPanel::None);
    tray.setPanel(TrayPanel::XEmbed);
    EXPECT_EQ(tray.findChildren<QSystemTrayIcon*>().size(), 1);
    QSignalSpy shows(&tray, &SysTray::showRequested);
    emit icon->activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(shows.count(), 1) << "the icon still speaks to a StatusNotifierItem panel";

    SysTray removed(QIcon(), TrayPanel::None);
    removed.addIcon();
    removed.removeIcon();
    removed.setPanel(TrayPanel::XEmbed);
    EXPECT_FALSE(removed.isIconShown()) << "a removed icon does not come back with a panel";
}
