#pragma once

#include <QBitmap>
#include <QIcon>
#include <QImage>
#include <QPixmap>

// The program's pictures, drawn at build time by art/draw_art.cpp. The skin
// and the splash picture come drawn at 1x, 1.25x, 1.5x and 2x: a screen gets
// the smallest that is at least its device pixel ratio (2x above 2).
namespace lumo::art {

// The drawn scale a screen of `devicePixelRatio` uses: 1, 1.25, 1.5 or 2.
qreal artScale(qreal devicePixelRatio);

// 514 x 421 logical pixels of skin of the main window; pure red is
// see-through, exactly where skinShape() cuts. At 1x it is the program's own
// read-only data, used in place without decoding.
QImage skin(qreal devicePixelRatio);
// The same for the application's screen.
QImage skin();
// The same skin with the drawing's own alpha instead of a key: see-through
// round its shape and anti-aliased along its edge in device pixels, for a
// window with real transparency. Premultiplied ARGB32, decoded on each
// call.
QImage alphaSkin(qreal devicePixelRatio);
QImage alphaSkin();
// The skin's key-red pixels, found when the skin was drawn, as the window
// mask that cuts them out (logical pixels, whatever the screen's scale).
QBitmap skinShape();
// 102 x 102 logical pixels of picture of the splash window.
QPixmap splash(qreal devicePixelRatio);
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
