#pragma once

#include <QRgb>

class QPainter;

namespace lumo {

// Colour of row i of a vertical gradient of h rows from `top` to `bottom`:
// per channel top + (bottom - top) * i / h, truncated towards zero.
// Precondition: h > 0.
QRgb gradientRow(QRgb top, QRgb bottom, int i, int h);

// Fills the pixels left..right-1 x top..bottom-1 with the gradient from
// colour a at the top to colour b; the row that would be exactly b lies just
// below. Nothing is painted when bottom <= top.
void paintGradient(QPainter& painter, int left, int top, int right, int bottom, QRgb a, QRgb b);

} // namespace lumo
