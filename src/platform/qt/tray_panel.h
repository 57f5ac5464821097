#pragma once

#include <cstdint>

namespace lumo {

// What the desktop offers the notification icon. A StatusNotifierItem
// panel (KDE, GNOME's AppIndicator extension, most Wayland bars) sends a
// plain click as an activation and has no double click; an XEmbed tray
// reports single and double clicks; without either the icon shows nowhere.
enum class TrayPanel { None, XEmbed, StatusNotifier };

inline constexpr char kStatusNotifierWatcher[] = "org.kde.StatusNotifierWatcher";
inline constexpr char kStatusNotifierWatcherPath[] = "/StatusNotifierWatcher";

// A StatusNotifierWatcher on the session bus that has a host (a panel
// showing the items) registered.
bool statusNotifierHostRegistered();
// The window owning the X selection _NET_SYSTEM_TRAY_S<screen> of the
// program's X screen: the XEmbed tray. 0 without one, or off X11.
std::uint32_t xembedTrayWindow();

// Decided as Qt decides which protocol its tray icon speaks: a
// StatusNotifierWatcher with a host wins, else an XEmbed tray. Asks
// without Qt's tray code, which chooses the protocol once for the whole
// process: asked before the panel came, Qt would never speak to it.
TrayPanel detectTrayPanel();

} // namespace lumo
