#pragma once

#include <string>

namespace lumo {

// What the session tells a starting program about its displays.
struct SessionDisplays {
    std::string qpaPlatform;       // QT_QPA_PLATFORM: the user's own choice
    std::string sessionType;       // XDG_SESSION_TYPE
    std::string waylandDisplay;    // WAYLAND_DISPLAY
    std::string x11Display;        // DISPLAY, set where XWayland serves the session
    bool platformArgument = false; // -platform on the command line
};

// The Qt platform list to start on, or empty to leave Qt's own choice. The
// skinned, colour-keyed windows place themselves and stay on top, which
// only X11 allows: a Wayland session that has XWayland runs the program on
// it (native Wayland if the X server cannot be reached); without XWayland it
// runs natively and the compositor decides placement. The user's choice,
// by variable or argument, always wins.
std::string displayPlatformFor(const SessionDisplays& session);

} // namespace lumo
