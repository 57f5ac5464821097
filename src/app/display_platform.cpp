/*
 * Maps the session's display variables to a Qt platform list; empty means the user already chose,
 * or the session is not Wayland.
 */
#include "app/display_platform.h"

namespace lumo {

std::string displayPlatformFor(const SessionDisplays& session)
{
    if (!session.qpaPlatform.empty() || session.platformArgument)
        return {};
    const bool wayland = !session.waylandDisplay.empty() || session.sessionType == "wayland";
    if (!wayland)
        return {};
    return session.x11Display.empty() ? "wayland" : "xcb;wayland";
}

} // namespace lumo
