#pragma once

#include <QBitmap>
#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn at build time by art/draw_art.cpp. Pixmaps
// carry their 2x version for scaled screens.
namespace lumo::art {

// 514 x 421 skin of the main window; pure red is see-through.
QPixmap skin();
// The skin's key-red pixels, found when the skin was drawn, as the window
// mask that cuts them out (logical pixels, whatever the screen's scale).
QBitmap skinShape();
// 102 x 102 picture of the splash window.
QPixmap splash();
// The window and tray icon, every size, each decoded when drawn.
QIcon appIcon();

} // namespace lumo::art
