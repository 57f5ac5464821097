#include <gtest/gtest.h>

#include <QList>

#include "platform/qt/dbus_test_buses.h"
#include "platform/qt/mock_session_services.h"
#include "platform/qt/tray_watch.h"
#include "support/modal.h"

using namespace lumo;

namespace {

// The panels the watch told of, in order.
struct ToldPanels {
    explicit ToldPanels(TrayWatch& watch)
    {
        QObject::connect(&watch, &TrayWatch::panelChanged, [this](TrayPanel panel) { panels << panel; });
    }
    bool are(const QList<TrayPanel>& expected)
    {
        return waitUntil([&] { return panels == expected; });
    }
    QList<TrayPanel> panels;
};

} // namespace

// At login the panel often comes after the program, and it may restart:
// the watch tells each coming and going, without being asked.
TEST(TrayWatch, TellsAStatusNotifierPanelComingAndGoing)
{
    TrayWatch watch;
    EXPECT_EQ(watch.panel(), TrayPanel::None);
    ToldPanels told(watch);
    {
        MockSessionServices panel(testSessionBus().address(), {.statusNotifierHost = true});
        ASSERT_TRUE(panel.ready());
        EXPECT_TRUE(told.are({TrayPanel::StatusNotifier}));
        EXPECT_EQ(watch.panel(), TrayPanel::StatusNotifier);
    }
    EXPECT_TRUE(told.are({TrayPanel::StatusNotifier, TrayPanel::None})) << "the panel quit";
    {
        MockSessionServices restarted(testSessionBus().address(), {.statusNotifierHost = true});
        EXPECT_TRUE(told.are({TrayPanel::StatusNotifier, TrayPanel::None, TrayPanel::StatusNotifier}));
    }
}

// A watcher may take its name before the panel showing the items registers
// as its host: no panel until then.
TEST(TrayWatch, AWatcherCountsOnceItHasAHost)
{
    TrayWatch watch;
    ToldPanels told(watch);
    MockSessionServices panel(testSessionBus().address(), {.statusNotifierHost = false});
    ASSERT_TRUE(panel.ready());
    EXPECT_EQ(detectTrayPanel(), TrayPanel::None);
    panel.registerStatusNotifierHost();
    EXPECT_TRUE(told.are({TrayPanel::StatusNotifier})) << "told " << told.panels.size() << " changes";
}
