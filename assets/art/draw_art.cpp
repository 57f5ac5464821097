// Draws the program's pictures: the skin of the main window, the window and
// tray icon at every size, and the splash picture. Run at build time:
//   draw_art <output folder>
// The skin and the splash picture are drawn at 1x, 1.25x, 1.5x and 2x, so
// they stay crisp on scaled screens.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

constexpr QRgb kKey = qRgb(255, 0, 0); // see-through colour of the skin
const QColor kLacquer(150, 24, 18);
const QColor kLacquerLight(196, 48, 32);
const QColor kGold(232, 184, 72);
const QColor kGoldDeep(176, 120, 28);
const QColor kCream(255, 249, 232);
const QColor kInk(120, 16, 10);

constexpr QSize kSkinSize(514, 421);

// A crescent moon in a w-wide square at (x, y).
QPainterPath crescent(qreal x, qreal y, qreal w)
{
    QPainterPath moon;
    moon.addEllipse(QRectF(x, y, w, w));
    QPainterPath bite;
    bite.addEllipse(QRectF(x + w * 0.32, y - w * 0.12, w * 0.9, w * 0.9));
    return moon.subtracted(bite);
}

void drawStar(QPainter& p, QPointF centre, qreal r)
{
    QPainterPath star;
    for (int i = 0; i < 8; ++i) {
        const qreal radius = i % 2 == 0 ? r : r * 0.38;
        const qreal angle = M_PI / 2 + i * M_PI / 4;
        const QPointF pt(centre.x() + radius * std::cos(angle), centre.y() - radius * std::sin(angle));
        i == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    star.closeSubpath();
    p.drawPath(star);
}

// The calendar-page icon in a side x side square.
void drawIcon(QPainter& p, qreal side)
{
    p.save();
    p.scale(side / 64.0, side / 64.0);
    const QRectF page(4, 6, 56, 54);
    QPainterPath outline;
    outline.addRoundedRect(page, 9, 9);

    p.setPen(Qt::NoPen);
    p.setBrush(kCream);
    p.drawPath(outline);

    QLinearGradient band(0, 6, 0, 24);
    band.setColorAt(0, kLacquerLight);
    band.setColorAt(1, kLacquer);
    QPainterPath header;
    header.addRect(QRectF(4, 6, 56, 18));
    p.setBrush(band);
    p.drawPath(outline.intersected(header));

    p.setBrush(kGold);
    p.setPen(QPen(kGoldDeep, 1.2));
    p.drawPath(crescent(17, 28, 28));
    drawStar(p, QPointF(44, 34), 5);

    p.setPen(QPen(kGoldDeep, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 2.5), QPointF(20, 11));
    p.drawLine(QPointF(44, 2.5), QPointF(44, 11));

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 2.2));
    p.drawPath(outline);
    p.restore();
}

QImage iconImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawIcon(p, side);
    return image;
}

// The skin's shape: a lacquered board with a round emblem rising above its
// top-left corner.
QPainterPath skinShape()
{
    QPainterPath board;
    board.addRoundedRect(QRectF(24, 44, 466, 332), 18, 18);
    QPainterPath emblem;
    emblem.addEllipse(QRectF(28, 6, 84, 84));
    return board.united(emblem);
}

void drawSkin(QPainter& p)
{
    const QPainterPath shape = skinShape();
    QLinearGradient lacquer(0, 40, 0, 376);
    lacquer.setColorAt(0, kLacquerLight);
    lacquer.setColorAt(0.45, kLacquer);
    lacquer.setColorAt(1, QColor(112, 14, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(lacquer);
    p.drawPath(shape);

    // Gold rim just inside the edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 2.5));
    QPainterPath rim;
    rim.addRoundedRect(QRectF(30, 50, 454, 320), 14, 14);
    p.drawPath(rim);

    // Cream page behind the tab strip and the buttons.
    QPainterPath page;
    page.addRoundedRect(QRectF(40, 78, 438, 290), 8, 8);
    p.setPen(QPen(kGoldDeep, 1.5));
    p.setBrush(kCream);
    p.drawPath(page);

    // Fret pattern along the header.
    p.setPen(QPen(QColor(232, 184, 72, 110), 1.2));
    for (int x = 140; x < 460; x += 16) {
        p.drawLine(QPointF(x, 70), QPointF(x + 8, 70));
        p.drawLine(QPointF(x + 8, 70), QPointF(x + 8, 66));
        p.drawLine(QPointF(x + 8, 66), QPointF(x + 4, 66));
    }

    // Emblem: gold disc with the moon.
    p.save();
    p.translate(-6, 0);
    QRadialGradient disc(QPointF(66, 38), 46);
    disc.setColorAt(0, QColor(255, 226, 140));
    disc.setColorAt(1, kGold);
    p.setPen(QPen(kGoldDeep, 2));
    p.setBrush(disc);
    p.drawEllipse(QRectF(40, 12, 72, 72));
    p.setPen(QPen(kLacquerLight, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(46, 18, 60, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(kLacquer);
    p.drawPath(crescent(56, 28, 40));
    p.setBrush(kLacquerLight);
    drawStar(p, QPointF(90, 36), 6);
    p.restore();

    // Title.
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(24);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(90, 8, 4));
    const QString name = QString::fromUtf16(u"Lịch Lumo");
    p.drawText(QPointF(127, 73 - 12), name);
    p.setPen(kGold);
    p.drawText(QPointF(126, 72 - 12), name);

    QFont motto(QStringLiteral("DejaVu Serif"));
    motto.setPixelSize(11);
    motto.setItalic(true);
    p.setFont(motto);
    p.setPen(QColor(255, 230, 170));
    p.drawText(QPointF(300, 60), QString::fromUtf16(u"Âm dương lịch Việt Nam"));
}

// Draws `paint` in a logical `size` at `scale` onto a transparent image.
template <typename Paint>
QImage drawn(QSize size, qreal scale, Paint paint)
{
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    paint(p);
    return image;
}

// A pixel of the drawing made opaque; never the key colour itself.
QRgb opaque(QRgb premultiplied)
{
    const QRgb px = qUnpremultiply(premultiplied);
    const QRgb rgb = qRgb(qRed(px), qGreen(px), qBlue(px));
    return rgb == kKey ? qRgb(254, 0, 0) : rgb;
}

// The 1x skin: every pixel the drawing covers less than half is key red,
// the rest fully opaque, so the colour key cuts a clean edge.
QImage keyedSkin()
{
    const QImage image = drawn(kSkinSize, 1, drawSkin);
    QImage keyed(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            keyed.setPixel(x, y, qAlpha(px) < 128 ? kKey : opaque(px));
        }
    }
    return keyed;
}

// The skin drawn at `scale` (not the 1x one enlarged), keyed where the 1x
// skin is: the window's mask is in logical pixels, so a device pixel is
// see-through exactly when its logical pixel is. Kept pixels the drawing
// leaves open at the edge take the lacquer's darkest colour under them.
QImage scaledSkin(const QImage& keyed1x, qreal scale)
{
    const QImage image = drawn(kSkinSize, scale, drawSkin);
    const QColor edge(112, 14, 10);
    QImage keyed(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const int logicalY = qMin(int(y / scale), keyed1x.height() - 1);
        for (int x = 0; x < image.width(); ++x) {
            const int logicalX = qMin(int(x / scale), keyed1x.width() - 1);
            if (keyed1x.pixel(logicalX, logicalY) == kKey) {
                keyed.setPixel(x, y, kKey);
                continue;
            }
            const QRgb px = image.pixel(x, y);
            const int a = qAlpha(px);
            const QRgb under =
                qRgb(qRed(px) + edge.red() * (255 - a) / 255, qGreen(px) + edge.green() * (255 - a) / 255,
                     qBlue(px) + edge.blue() * (255 - a) / 255);
            keyed.setPixel(x, y, opaque(under));
        }
    }
    return keyed;
}

// The pixels as they lie in memory, for the program to use in place.
bool saveRaw(const QImage& image, const QString& path)
{
    QFile file(path);
    const auto bytes = static_cast<qint64>(image.sizeInBytes());
    if (file.open(QIODevice::WriteOnly) && file.write(reinterpret_cast<const char*>(image.constBits()), bytes) == bytes)
        return true;
    std::fprintf(stderr, "draw_art: cannot write %s\n", qPrintable(path));
    return false;
}

bool save(const QImage& image, const QString& path)
{
    if (image.save(path))
        return true;
    std::fprintf(stderr, "draw_art: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_art <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());

    bool ok = true;
    // At 1x the program draws the skin straight from its own data (no
    // decoding) and takes the window's shape from the mask.
    const QImage skin = keyedSkin();
    ok &= saveRaw(skin, out.filePath(QStringLiteral("skin.rgb32")));
    ok &= save(skin.createMaskFromColor(kKey, Qt::MaskInColor), out.filePath(QStringLiteral("skin_shape.png")));
    ok &= save(iconImage(102), out.filePath(QStringLiteral("splash.png")));
    // For windows with real transparency: the drawing's own alpha, its edge
    // anti-aliased in the screen's pixels.
    ok &= save(drawn(kSkinSize, 1, drawSkin), out.filePath(QStringLiteral("skin_alpha.png")));
    for (const qreal scale : {1.25, 1.5, 2.0}) {
        const QString suffix = QStringLiteral("@%1x").arg(scale);
        ok &= save(scaledSkin(skin, scale), out.filePath(QStringLiteral("skin%1.png").arg(suffix)));
        ok &= save(drawn(kSkinSize, scale, drawSkin), out.filePath(QStringLiteral("skin_alpha%1.png").arg(suffix)));
        ok &= save(iconImage(qRound(102 * scale)), out.filePath(QStringLiteral("splash%1.png").arg(suffix)));
    }
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256})
        ok &= save(iconImage(side), out.filePath(QStringLiteral("icon_%1.png").arg(side)));
    return ok ? 0 : 1;
}
