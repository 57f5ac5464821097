#pragma once

namespace lumo {

// What the desktop offers the notification icon. A StatusNotifierItem
// panel (KDE, GNOME's AppIndicator extension, most Wayland bars) sends a
// plain click as an activation and has no double click; an XEmbed tray
// reports single and double clicks; without either the icon shows nowhere.
enum class TrayPanel { None, XEmbed, StatusNotifier };

// Decided as Qt decides which protocol its tray icon speaks: a
// StatusNotifierWatcher with a registered host on the session bus wins,
// else an XEmbed tray on the X display.
TrayPanel detectTrayPanel();

} // namespace lumo
