#pragma once

#include <QBitmap>
#include <QIcon>
#include <QImage>
#include <QPixmap>

// The program's pictures, drawn at build time by art/draw_art.cpp. Pixmaps
// carry their 2x version for scaled screens.
namespace lumo::art {

// 514 x 421 skin of the main window; pure red is see-through. At 1x it is
// the program's own read-only data, used in place without decoding.
QImage skin();
// The skin's key-red pixels, found when the skin was drawn, as the window
// mask that cuts them out (logical pixels, whatever the screen's scale).
QBitmap skinShape();
// 102 x 102 picture of the splash window.
QPixmap splash();
// The window and tray icon, every size, each decoded when drawn.
QIcon appIcon();
// The same icon for a window's frame, task bar and switcher: lists the sizes
// up to 64 px only, since X copies every size listed into the window's icon
// property when the window is made (the 128 and 256 px ones took most of the
// main window's first show), and desktops draw bigger icons from the
// installed theme icon.
QIcon windowIcon();

} // namespace lumo::art
