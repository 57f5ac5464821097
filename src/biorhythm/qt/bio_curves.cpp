/*
 * Stamps a 4×4 square onto the caller's image for each pixel that bioChartPixels yields, scaled to
 * the image's size.
 */
#include "biorhythm/qt/bio_curves.h"

#include <QImage>
#include <QPainter>

#include "biorhythm/bio_chart.h"
#include "shell/qt/win_colour.h"

namespace lumo {

void renderBioCurves(QImage& layer, int dayCount)
{
    constexpr int kDotWidth = 4;
    QPainter painter(&layer);
    // Starting from ~0u makes winColour run for the first pixel, unless that pixel carries ~0u,
    // and afterwards only when the colour changes.
    std::uint32_t colour = ~0u;
    QColor fill;
    for (const BioPixel& p : bioChartPixels(dayCount, layer.width(), layer.height())) {
        if (p.colour != colour) {
            colour = p.colour;
            fill = winColour(colour);
        }
        painter.fillRect(p.x - kDotWidth / 2, p.y - kDotWidth / 2, kDotWidth, kDotWidth, fill);
    }
}

} // namespace lumo
