#pragma once

class QBitmap;
class QWidget;

namespace lumo {

// Keeps `window` above ordinary windows (or lets it be covered again), and
// shows it if hidden, without activating it.
void SetTopMost(QWidget* window, bool topMost);

// Makes the pixels of the window's skin that are exactly its key colour
// see-through and click-through, given as the mask the skin's drawing made of
// them (QImage::createMaskFromColor, Qt::MaskInColor). Nothing else becomes
// translucent. Call again when the skin changes.
void SetLayeredColorKey(QWidget* window, const QBitmap& keyPixels);

} // namespace lumo
