/*
 * Computes a vertical gradient with integer per-channel blending and paints it as strips one pixel
 * high.
 */
#include "widgets/gradient.h"

#include <QPainter>

namespace lumo {

QRgb gradientRow(QRgb top, QRgb bottom, int i, int h)
{
    // Division truncates toward zero. For top 255, bottom 218, i 9 and h 18: -37 * 9 / 18 = -18.5,
    // which becomes -18, giving 237.
    const auto mix = [&](int a, int b) { return a + (b - a) * i / h; };
    return qRgb(mix(qRed(top), qRed(bottom)), mix(qGreen(top), qGreen(bottom)), mix(qBlue(top), qBlue(bottom)));
}

void paintGradient(QPainter& painter, int left, int top, int right, int bottom, QRgb a, QRgb b)
{
    const int h = bottom - top;
    if (h <= 0)
        return;
    for (int i = 0; i < h; ++i)
        painter.fillRect(left, top + i, right - left, 1, QColor(gradientRow(a, b, i, h)));
}

} // namespace lumo
