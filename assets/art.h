#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn at build time by art/draw_art.cpp. Pixmaps
// carry their 2x version for scaled screens.
namespace lumo::art {

// 514 x 421 skin of the main window; pure red is see-through.
QPixmap skin();
// 102 x 102 picture of the splash window.
QPixmap splash();
// The window and tray icon, every size.
QIcon appIcon();

} // namespace lumo::art
