#pragma once

#include <QRgb>

class QWidget;

namespace lumo {

// Keeps `window` above ordinary windows (or lets it be covered again), and
// shows it if hidden, without activating it.
void SetTopMost(QWidget* window, bool topMost);

// Makes every pixel of exactly `key` in the window's own background (its
// skin, without the child controls) see-through and click-through. Nothing
// else becomes translucent. Call again when the background changes.
void SetLayeredColorKey(QWidget* window, QRgb key);

} // namespace lumo
