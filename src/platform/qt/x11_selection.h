#pragma once

#include <cstdint>

struct xcb_connection_t;

namespace lumo {

// The window owning the X selection `<prefix><screen>` on `connection`: 0
// without an owner.
std::uint32_t selectionOwner(xcb_connection_t* connection, int screen, const char* prefix);

// The window owning the X selection `<prefix><screen>` of the program's X
// screen (the one DISPLAY names, which Qt's connection opened), such as
// "_NET_SYSTEM_TRAY_S": 0 without an owner, or off X11.
std::uint32_t screenSelectionOwner(const char* prefix);

// A compositing manager draws the program's X screen: it owns
// _NET_WM_CM_S<screen>. False off X11.
bool compositingManagerRuns();

} // namespace lumo
