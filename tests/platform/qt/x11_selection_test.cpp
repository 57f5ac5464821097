#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/qt/x11_selection.h"
#include "platform/qt/xvfb_server.h"

using namespace lumo;

namespace {

// A compositing manager's claim, as xcompmgr makes it: a window of its own
// owning _NET_WM_CM_S0. Another client reads the owner of that screen's
// selection only, and sees it gone with its client.
TEST(X11Selection, TheOwnerOfTheScreensSelectionComesAndGoesWithItsClient)
{
    if (!XvfbServer::installed())
        GTEST_SKIP() << "Xvfb is not installed";
    XvfbServer xvfb;
    ASSERT_FALSE(xvfb.display().isEmpty());
    const QByteArray display = xvfb.display().toLatin1();
    xcb_connection_t* reader = xcb_connect(display.constData(), nullptr);
    ASSERT_EQ(xcb_connection_has_error(reader), 0);
    EXPECT_EQ(selectionOwner(reader, 0, "_NET_WM_CM_S"), 0u);

    xcb_connection_t* manager = xcb_connect(display.constData(), nullptr);
    ASSERT_EQ(xcb_connection_has_error(manager), 0);
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(manager)).data;
    const xcb_window_t window = xcb_generate_id(manager);
    xcb_create_window(manager, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(manager, xcb_intern_atom(manager, 0, 13, "_NET_WM_CM_S0"), nullptr);
    ASSERT_NE(atom, nullptr);
    xcb_set_selection_owner(manager, window, atom->atom, XCB_CURRENT_TIME);
    std::free(atom);
    // A round trip: the claim is made before the reader asks.
    std::free(xcb_get_input_focus_reply(manager, xcb_get_input_focus(manager), nullptr));

    EXPECT_EQ(selectionOwner(reader, 0, "_NET_WM_CM_S"), window);
    EXPECT_EQ(selectionOwner(reader, 1, "_NET_WM_CM_S"), 0u);
    EXPECT_EQ(selectionOwner(reader, 0, "_NET_SYSTEM_TRAY_S"), 0u);

    xcb_disconnect(manager);
    // The server drops the selection once it has seen the client close.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (selectionOwner(reader, 0, "_NET_WM_CM_S") != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(selectionOwner(reader, 0, "_NET_WM_CM_S"), 0u);
    xcb_disconnect(reader);
}

} // namespace
