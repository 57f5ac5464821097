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
