/*
 * Checks displayPlatformFor over a table of sessions. A Wayland socket or session type gives
 * "xcb;wayland" when an X display is also set, and "wayland" otherwise. An X11 or tty session, a
 * first field already set, or a true trailing flag gives an empty result.
 */
#include <gtest/gtest.h>

#include "app/display_platform.h"

using namespace lumo;

TEST(DisplayPlatform, XWaylandFirstOnWaylandAndTheUsersChoiceAlwaysWins)
{
    const struct {
        const char* what;
        SessionDisplays session;
        const char* platform;
    } cases[] = {
        {"X11 session", {"", "x11", "", ":0"}, ""},
        {"Wayland with XWayland", {"", "wayland", "wayland-0", ":1"}, "xcb;wayland"},
        {"Wayland, no session type", {"", "", "wayland-0", ":1"}, "xcb;wayland"},
        {"Wayland without XWayland", {"", "wayland", "wayland-0", ""}, "wayland"},
        {"Wayland type, default socket", {"", "wayland", "", ""}, "wayland"},
        {"user's variable", {"wayland", "wayland", "wayland-0", ":1"}, ""},
        {"user's variable on X11", {"offscreen", "x11", "", ":0"}, ""},
        {"user's argument", {"", "wayland", "wayland-0", ":1", true}, ""},
        {"tty", {"", "tty", "", ""}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(displayPlatformFor(c.session), c.platform) << c.what;
}
