/*
 * Loads the program's pictures from its compiled-in resources, picking for each screen ratio the
 * drawn scale that artScale chooses and tagging scaled images with that ratio so they paint at
 * their logical size. The 1x skin is not decoded: the image is laid over the resource's own bytes,
 * and a null image comes back if those bytes are compressed or the wrong length. Icons go through
 * ArtIconEngine, which decodes one PNG from a fixed list of sides on each request and scales it
 * when no side matches. appIcon and windowIcon differ only in the largest side their engine lists.
 */
#include "art.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QResource>

#include <array>

namespace {

// Every picture is a PNG, which QtGui reads itself: told so, the reader
// loads no image format plugin to sniff the data.
QImage readPng(const QString& path)
{
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

qreal screenRatio()
{
    // Without a QGuiApplication there is no screen to ask, so the 1x art is used.
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

// The picture `name` drawn at `scale` above 1: "name@1.5x.png".
QImage scaledPng(const QString& name, qreal scale)
{
    QImage image = readPng(QStringLiteral(":/art/%1@%2x.png").arg(name).arg(scale));
    // With the ratio set, the 1.5x skin, which is 771 device pixels wide, reports 514 logical
    // pixels, the same as the 1x one.
    image.setDevicePixelRatio(scale);
    return image;
}

// Ascending sides that have an icon_<side>.png. pixmap's search relies on this order, and the last
// entry, 256, is the cap used throughout the engine.
constexpr std::array kIconSides{16, 22, 24, 32, 48, 64, 128, 256};

// The program's icon, decoded only at the size asked for and not kept:
// QIcon::addFile would decode and hold every size of every copy at once,
// though the window and the tray each draw one or two of them.
class ArtIconEngine : public QIconEngine {
public:
    // `largestListed`: the biggest side availableSizes() names.
    explicit ArtIconEngine(int largestListed) : m_largestListed(largestListed) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The request becomes the smallest listed side not below its larger dimension, or 256 if
        // more is asked. For example, 40×30 loads icon_48 and scales it to 40×40, and 300 loads
        // icon_256 and scales it up to 300.
        const int wanted = qMax(size.width(), size.height());
        int side = kIconSides.back();
        for (const int candidate : kIconSides) {
            if (candidate >= wanted) {
                side = candidate;
                break;
            }
        }
        QImage image = readPng(QStringLiteral(":/art/icon_%1.png").arg(side));
        // A zero or empty request matches 16 and gets the 16 px picture unscaled, rather than an
        // image scaled to nothing.
        if (side != wanted && wanted > 0)
            image = image.scaled(wanted, wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // The rect goes into device pixels, is capped at 256, and its smaller side is taken. For
        // example, a 32×24 rect at ratio 2 asks for 48 px, which shows as 24×24 logical pixels
        // centred in the rect.
        const QSize side = QSize(rect.size() * ratio).boundedTo(QSize(kIconSides.back(), kIconSides.back()));
        const int square = qMin(side.width(), side.height());
        QPixmap picture = pixmap(QSize(square, square), mode, state);
        picture.setDevicePixelRatio(ratio);
        const QSize shown = picture.deviceIndependentSize().toSize();
        painter->drawPixmap(QRect(rect.center() - QPoint(shown.width() / 2, shown.height() / 2), shown), picture);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The smaller side of the request, capped at 256, as a square.
        const int square = qMin(qMin(size.width(), size.height()), kIconSides.back());
        return {square, square};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : kIconSides) {
            // Only sides up to m_largestListed are listed, but pixmap still serves any size asked
            // for.
            if (side <= m_largestListed)
                sizes << QSize(side, side);
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new ArtIconEngine(m_largestListed); }
    QString key() const override { return QStringLiteral("lichlumo-art"); }

private:
    int m_largestListed;
};

} // namespace

namespace lumo::art {

qreal artScale(qreal devicePixelRatio)
{
    // Returns the smallest drawn scale not below the ratio: 0.8 and 1 give 1, 1.1 gives 1.25, 1.5
    // gives 1.5, and 1.75 or 3 give 2.
    for (const qreal scale : {1.0, 1.25, 1.5})
        if (devicePixelRatio <= scale)
            return scale;
    return 2.0;
}

QImage skin(qreal devicePixelRatio)
{
    if (const qreal scale = artScale(devicePixelRatio); scale > 1)
        return scaledPng(QStringLiteral("skin"), scale);
    const QResource data(QStringLiteral(":/art/skin.rgb32"));
    constexpr QSize size(514, 421);
    // The image will point into the resource's bytes, so they must be stored uncompressed and be
    // exactly 514 × 421 × 4 = 865,576 bytes long; otherwise a null image is returned.
    if (data.compressionAlgorithm() != QResource::NoCompression || data.size() != size.width() * size.height() * 4)
        return {};
    // The const-data constructor borrows the resource's bytes instead of copying them.
    return QImage(data.data(), size.width(), size.height(), QImage::Format_RGB32);
}

QImage skin()
{
    return skin(screenRatio());
}

QImage alphaSkin(qreal devicePixelRatio)
{
    const qreal scale = artScale(devicePixelRatio);
    QImage image =
        scale > 1 ? scaledPng(QStringLiteral("skin_alpha"), scale) : readPng(QStringLiteral(":/art/skin_alpha.png"));
    // Whatever format the reader produced, the result is premultiplied ARGB32.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

QImage alphaSkin()
{
    return alphaSkin(screenRatio());
}

QBitmap skinShape()
{
    // Always the 1x mask, whatever the screen's ratio, because a window mask is in logical pixels.
    return QBitmap::fromImage(readPng(QStringLiteral(":/art/skin_shape.png")));
}

QPixmap splash(qreal devicePixelRatio)
{
    const qreal scale = artScale(devicePixelRatio);
    return QPixmap::fromImage(scale > 1 ? scaledPng(QStringLiteral("splash"), scale)
                                        : readPng(QStringLiteral(":/art/splash.png")));
}

QPixmap splash()
{
    return splash(screenRatio());
}

QIcon appIcon()
{
    // Each call hands QIcon a new engine for it to own. This one lists every side up to 256.
    return QIcon(new ArtIconEngine(kIconSides.back()));
}

QIcon windowIcon()
{
    // Lists sides only up to 64, although larger requests are still drawn.
    return QIcon(new ArtIconEngine(64));
}

} // namespace lumo::art
