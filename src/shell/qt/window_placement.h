#pragma once

#include <QImage>

#include "shell/skin_edge.h"

class QBitmap;
class QWidget;

namespace lumo {

// Keeps `window` above ordinary windows (or lets it be covered again), and
// shows it if hidden, without activating it.
void SetTopMost(QWidget* window, bool topMost);

// Makes the pixels of the window's skin that are exactly its key colour
// see-through and click-through, given as the mask the skin's drawing made of
// them (QImage::createMaskFromColor, Qt::MaskInColor). Nothing else becomes
// translucent. Call again when the skin changes. A window whose skin is
// Blended keeps one pixel more all round, where its anti-aliased edge is
// drawn (clear pixels there are blended, not cut).
void SetLayeredColorKey(QWidget* window, const QBitmap& keyPixels, SkinEdge edge);

// True under Wayland, where a program can neither cut its windows to a
// shape (a mask only stops the clicks there, so a skin needs real
// transparency) nor un-minimise them.
bool onWayland();

// `picture` as ARGB32 (premultiplied) with every pixel of exactly `key`
// made fully transparent; every other pixel keeps its colour and alpha.
// Made once per skin, not on each paint.
QImage keyToTransparent(const QImage& picture, QRgb key);

// How a window painted from a skin drawn at `artScale` meets this desktop:
// skinEdge() of the session, asked once the application exists (a
// compositor that starts or stops later is not followed).
SkinEdge desktopSkinEdge(double artScale);

// For a window painted from a skin, before it is first shown: a Blended
// window gets an alpha channel, so its transparent pixels show what is
// behind.
void prepareSkinnedWindow(QWidget* window, SkinEdge edge);

// True on X11, where a mask cuts a window to its shape.
bool windowsAreShaped();

// What a skinned window paints of its keyed skin: on `shaped` windows the
// picture itself (the mask cuts the key away: no copy, no pass over the
// pixels), elsewhere keyToTransparent's copy.
QImage skinPicture(const QImage& picture, QRgb key, bool shaped = windowsAreShaped());

} // namespace lumo
