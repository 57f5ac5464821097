/*
 * Checks that XcbMonitorPower reports no way to turn the screen off when the X server lacks DPMS
 * or cannot be reached. It also checks that turnOff then simply returns. The Xvfb test is skipped
 * where Xvfb is missing.
 */
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include "platform/qt/monitor_power_xcb.h"
#include "platform/qt/xvfb_server.h"

using namespace lumo;

TEST(XcbMonitorPower, XvfbHasNoDpmsSoNothingIsDone)
{
    if (!XvfbServer::installed())
        GTEST_SKIP() << "Xvfb is not installed";
    XvfbServer xvfb;
    ASSERT_FALSE(xvfb.display().isEmpty());

    // The server answers, so "not capable" comes from the missing extension.
    xcb_connection_t* probe = xcb_connect(xvfb.display().toLatin1().constData(), nullptr);
    EXPECT_EQ(xcb_connection_has_error(probe), 0);
    xcb_disconnect(probe);

    XcbMonitorPower monitor(xvfb.display().toStdString());
    ASSERT_FALSE(monitor.canTurnOff());
    monitor.turnOff();
}

TEST(XcbMonitorPower, NoXServerIsNotCapableAndNotAFailure)
{
    // No X server is expected on display 65000, so the connection itself fails.
    XcbMonitorPower monitor(":65000");
    EXPECT_FALSE(monitor.canTurnOff());
    monitor.turnOff();
}
