/*
 * Paints the biorhythm chart widget. A fixed-size background carries vertical bands, dotted
 * horizontal grid lines, a black middle line and two black verticals. The curves live in a
 * transparent offscreen image that drawCurves renders for a day count and clearCurves empties.
 * Both of those only schedule a repaint; paintEvent redraws the whole grid each time before laying
 * the image on top.
 */
#include "biorhythm/qt/bio_chart_surface.h"

#include <QPainter>

#include "biorhythm/qt/bio_curves.h"
#include "shell/qt/win_colour.h"

namespace lumo {
namespace {

// Positions below are given in twips, 15 to a pixel. Integer division truncates, so 130 twips land
// on pixel 8.
constexpr int kTwipsPerPixel = 15;
constexpr std::uint32_t kBackground = 12640511;
constexpr std::uint32_t kBandColour = 14737632;
constexpr int kBandWidth = 17; // px

struct GridLine {
    int twips;
    std::uint32_t colour;
};

// Twentieths of the height; the tenth is the solid black middle line.
constexpr GridLine kDottedLines[] = {
    {130, 8421631}, {260, 8454016}, {389, 8421631}, {519, 8454016}, {649, 33023},  {780, 65280},
    {908, 33023},   {1038, 65280},  {1168, 33023},  {1427, 33023},  {1557, 65280}, {1687, 33023},
    {1816, 65280},  {1946, 33023},  {2076, 65280},  {2206, 33023},  {2336, 65280}, {2465, 33023},
};
constexpr int kMiddleLine = 1320;
constexpr int kBands[] = {150, 600, 1096, 1590, 2070, 2560, 3045, 3518, 4024, 4512, 5000, 5490, 5976, 6464, 6960};
constexpr int kBlackVerticals[] = {3090, 3480};

} // namespace

BioChartSurface::BioChartSurface(QWidget* parent)
    : QWidget(parent), m_curves(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied)
{
    // The widget is fixed to the curves image's size, so image pixels and widget pixels match one
    // to one.
    setFixedSize(kWidth, kHeight);
    m_curves.fill(Qt::transparent);
}

void BioChartSurface::clearCurves()
{
    m_curves.fill(Qt::transparent);
    update();
}

void BioChartSurface::drawCurves(int dayCount)
{
    renderBioCurves(m_curves, dayCount);
    update();
}

void BioChartSurface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), winColour(kBackground));
    for (const int left : kBands)
        p.fillRect(left / kTwipsPerPixel, 0, kBandWidth, height(), winColour(kBandColour));
    for (const GridLine& line : kDottedLines) {
        p.setPen(QPen(winColour(line.colour), 1, Qt::DotLine));
        const int y = line.twips / kTwipsPerPixel;
        p.drawLine(0, y, width(), y);
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(0, kMiddleLine / kTwipsPerPixel, width(), kMiddleLine / kTwipsPerPixel);
    for (const int x : kBlackVerticals)
        p.drawLine(x / kTwipsPerPixel, 0, x / kTwipsPerPixel, height());
    // The image is drawn last so the curves lie over the grid. Its transparent pixels leave the
    // grid showing.
    p.drawImage(0, 0, m_curves);
}

} // namespace lumo
