/*
 * Draws the almanac tab's picture, the reminder's background, the three article pictures and the
 * scroll arrows with QPainter at run time. Each pixmap picture goes through logicalPixmap, so its
 * drawing code works in a 100 by 100 space whatever the target size, and drawPage supplies the
 * calendar page shared by several of them. The reminder picture is drawn in real pixels on an
 * opaque image instead, since its magenta background must stay exact.
 */
#include "almanac/qt/almanac_pictures.h"

#include <functional>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace lumo {

namespace {

const QColor kDarkRed{160, 20, 20};
const QColor kRed{214, 40, 40};
const QColor kGold{236, 180, 40};
const QColor kCream{255, 250, 232};
const QColor kLeaf{40, 140, 60};

// Draws in a 100 x 100 space scaled to the target.
QPixmap logicalPixmap(const QSize& size, const std::function<void(QPainter&)>& draw)
{
    // A size of 150 x 75 gives scales 1.5 and 0.75, so the logical point (50, 50) lands on pixel
    // (75, 37.5); sizes that are not square stretch the picture.
    QPixmap pixmap(size);
    // Pixels no drawing reaches stay transparent rather than holding whatever the new pixmap
    // contained.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / 100.0, size.height() / 100.0);
    draw(painter);
    return pixmap;
}

void drawPage(QPainter& p, const QRectF& page, const QColor& band)
{
    p.setPen(QPen(QColor(120, 120, 120), 1.2));
    p.setBrush(kCream);
    p.drawRoundedRect(page, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    // The band is the top 24% of the page, rounded at all four corners.
    p.drawRoundedRect(QRectF(page.left(), page.top(), page.width(), page.height() * 0.24), 4, 4);
    // Covering the band's lower half with a square rectangle squares off its bottom corners, so
    // only the top corners stay rounded to match the page.
    p.drawRect(QRectF(page.left(), page.top() + page.height() * 0.12, page.width(), page.height() * 0.12));
    // Rings at the top.
    p.setBrush(QColor(90, 90, 90));
    // The ring centres sit 2 units below the page's top edge, so each ellipse straddles that edge.
    for (double x : {page.left() + page.width() * 0.3, page.left() + page.width() * 0.7})
        p.drawEllipse(QPointF(x, page.top() + 2), 2.2, 3.2);
}

} // namespace

QPixmap almanacPicture(const QSize& size)
{
    return logicalPixmap(size, [](QPainter& p) {
        QLinearGradient sky(0, 0, 0, 100);
        sky.setColorAt(0, QColor(255, 244, 214));
        sky.setColorAt(1, QColor(214, 245, 214));
        p.fillRect(QRectF(0, 0, 100, 100), sky);
        // The gradient spans radius 20, a little wider than the 16-unit sun, so the sun's rim does
        // not reach the full outer colour.
        QRadialGradient sun(QPointF(74, 24), 20);
        sun.setColorAt(0, QColor(255, 120, 60));
        sun.setColorAt(1, QColor(220, 30, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(sun);
        p.drawEllipse(QPointF(74, 24), 16, 16);
        // The page spans (14, 30) to (70, 92), below and left of the sun.
        drawPage(p, QRectF(14, 30, 56, 62), kRed);
        p.setPen(kDarkRed);
        QFont digits(QStringLiteral("DejaVu Sans"));
        digits.setPixelSize(30);
        digits.setBold(true);
        p.setFont(digits);
        p.drawText(QRectF(14, 48, 56, 36), Qt::AlignCenter, QStringLiteral("1"));
        // A moon crescent for the lunar date.
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        QPainterPath moon;
        moon.addEllipse(QPointF(60, 83), 6, 6);
        QPainterPath bite;
        bite.addEllipse(QPointF(63, 81), 5.5, 5.5);
        // Taking an offset circle away from the full moon leaves a crescent open towards the upper
        // right.
        p.drawPath(moon.subtracted(bite));
    });
}

QImage reminderPicture(const QSize& size)
{
    // RGB32 has no alpha, so every pixel is either the key colour or picture.
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter p(&image);
    const int w = size.width();
    const int h = size.height();
    // The page leaves 5 pixels across and 30 below, the lower strip holding the tail.
    const QRect page(2, 2, w - 5, h - 30);

    // The outline against the key colour: no smoothing.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kDarkRed, 2));
    QLinearGradient body(0, page.top(), 0, page.bottom());
    body.setColorAt(0, kCream);
    body.setColorAt(1, QColor(226, 248, 222));
    p.setBrush(body);
    p.drawRoundedRect(page, 10, 10);
    // A tail towards the corner of the screen where the tray sits.
    QPolygon tail;
    // For a width of 300 the tail's base runs from x 236 to 276 and its tip sits at (286, h - 4);
    // the base starts one pixel above the page's bottom so the fill paints over the page outline
    // there and the tail opens into the page.
    tail << QPoint(w - 64, page.bottom() - 1) << QPoint(w - 24, page.bottom() - 1) << QPoint(w - 14, h - 4);
    p.setPen(Qt::NoPen);
    // The fill matches the gradient's bottom colour, so the tail reads as part of the page.
    p.setBrush(QColor(226, 248, 222));
    p.drawPolygon(tail);
    p.setPen(QPen(kDarkRed, 2));
    p.drawLine(QPoint(w - 64, page.bottom()), QPoint(w - 14, h - 4));
    p.drawLine(QPoint(w - 24, page.bottom()), QPoint(w - 14, h - 4));

    // Inside the page smoothing is safe.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kGold, 1));
    p.setBrush(Qt::NoBrush);
    // The gold border sits 4 pixels inside the page, where its smoothed edges blend only with page
    // colours.
    p.drawRoundedRect(QRectF(page).adjusted(4, 4, -4, -4), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    for (QPointF corner : {QPointF(page.left() + 12, page.top() + 12), QPointF(page.right() - 12, page.top() + 12)})
        p.drawEllipse(corner, 3, 3);
    return image;
}

QPixmap articlePicture(ArticlePicture which, const QSize& size)
{
    // The switch handles every ArticlePicture value; a value outside the enum leaves the pixmap
    // transparent.
    return logicalPixmap(size, [which](QPainter& p) {
        switch (which) {
        case ArticlePicture::ThisYear: {
            drawPage(p, QRectF(16, 12, 68, 78), kRed);
            // A small golden pig's face for the year of the pig.
            p.setPen(QPen(kDarkRed, 1.5));
            p.setBrush(QColor(255, 196, 170));
            p.drawEllipse(QPointF(50, 60), 18, 15);
            p.setBrush(QColor(245, 150, 140));
            p.drawEllipse(QPointF(50, 65), 8, 5.5);
            p.setBrush(kDarkRed);
            p.drawEllipse(QPointF(47, 65), 1.3, 1.6);
            p.drawEllipse(QPointF(53, 65), 1.3, 1.6);
            p.drawEllipse(QPointF(43, 55), 1.6, 1.6);
            p.drawEllipse(QPointF(57, 55), 1.6, 1.6);
            break;
        }
        case ArticlePicture::Building: {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 235, 255));
            p.drawEllipse(QPointF(50, 50), 46, 46);
            p.setPen(QPen(kDarkRed, 2));
            p.setBrush(kRed);
            const QPolygonF roof{QPointF(14, 50), QPointF(50, 18), QPointF(86, 50)};
            p.drawPolygon(roof);
            p.setBrush(kCream);
            p.drawRect(QRectF(24, 50, 52, 34));
            p.setBrush(QColor(150, 90, 40));
            p.drawRect(QRectF(44, 62, 12, 22));
            p.setBrush(QColor(120, 190, 240));
            p.drawRect(QRectF(29, 58, 10, 10));
            p.drawRect(QRectF(61, 58, 10, 10));
            p.setPen(QPen(kLeaf, 3));
            p.drawLine(QPointF(8, 86), QPointF(92, 86));
            break;
        }
        case ArticlePicture::ChoosingDay: {
            drawPage(p, QRectF(14, 12, 66, 76), QColor(40, 110, 200));
            p.setPen(QPen(QColor(170, 170, 170), 1));
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c)
                    p.drawRect(QRectF(22 + c * 13, 38 + r * 14, 10, 10));
            p.setPen(QPen(kLeaf, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // The tick's right arm reaches x 88, past the page's right edge at 80.
            const QPolygonF tick{QPointF(46, 64), QPointF(58, 78), QPointF(88, 40)};
            p.drawPolyline(tick);
            break;
        }
        }
    });
}

QPixmap scrollArrow(bool up)
{
    // At 16 x 16 pixels one logical unit is 0.16 pixels.
    return logicalPixmap(QSize(16, 16), [up](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kDarkRed);
        // The up arrow has its point at the top, the down arrow at the bottom.
        const QPolygonF arrow = up ? QPolygonF{QPointF(50, 18), QPointF(88, 70), QPointF(12, 70)}
                                   : QPolygonF{QPointF(12, 30), QPointF(88, 30), QPointF(50, 82)};
        p.drawPolygon(arrow);
    });
}

} // namespace lumo
