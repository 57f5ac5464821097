#include <QBitmap>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <gtest/gtest.h>

#include "shell/qt/window_placement.h"

using namespace lumo;

namespace {

constexpr QRgb kRed = qRgb(255, 0, 0);

// Only the exact key goes: a neighbouring shade or another colour stays.
TEST(KeyToTransparent, OnlyTheExactKeyBecomesTransparent)
{
    struct Case {
        QRgb before;
        QRgb after;
    };
    const Case cases[] = {
        {kRed, 0},
        {qRgb(254, 0, 0), qRgb(254, 0, 0)},
        {qRgb(255, 0, 1), qRgb(255, 0, 1)},
        {qRgb(255, 0, 255), qRgb(255, 0, 255)},
        {qRgb(0, 0, 0), qRgb(0, 0, 0)},
        {qRgb(255, 255, 255), qRgb(255, 255, 255)},
    };
    QImage picture(std::size(cases), 1, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < picture.width(); ++x)
        picture.setPixel(x, 0, cases[x].before);
    const QImage result = keyToTransparent(picture, kRed);
    ASSERT_EQ(result.size(), picture.size());
    EXPECT_EQ(result.format(), QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < picture.width(); ++x)
        EXPECT_EQ(result.pixel(x, 0), cases[x].after) << "case " << x;
}

// A skin comes as RGB32 (or indexed) from its drawing: every format is
// read by colour, the whole picture over.
TEST(KeyToTransparent, ReadsEveryFormatWholePicture)
{
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888, QImage::Format_Indexed8}) {
        QImage picture = QImage(7, 5, QImage::Format_RGB32);
        picture.fill(QColor(kRed));
        picture.setPixel(3, 2, qRgb(0, 128, 0));
        picture = picture.convertToFormat(format);
        const QImage result = keyToTransparent(picture, kRed);
        int transparent = 0;
        for (int y = 0; y < result.height(); ++y)
            for (int x = 0; x < result.width(); ++x)
                transparent += qAlpha(result.pixel(x, y)) == 0;
        EXPECT_EQ(transparent, 7 * 5 - 1) << "format " << format;
        EXPECT_EQ(result.pixel(3, 2), qRgb(0, 128, 0)) << "format " << format;
    }
}

// A cut window is shaped exactly by the skin's kept pixels; a blended one
// keeps one pixel more all round (diagonals too) for its anti-aliased edge,
// and nothing further, so clicks beyond still pass through.
TEST(SkinnedWindow, ABlendedWindowKeepsOnePixelMoreRoundItsShape)
{
    QImage picture(12, 10, QImage::Format_RGB32);
    picture.fill(QColor(kRed));
    for (int y = 3; y < 6; ++y)
        for (int x = 4; x < 8; ++x)
            picture.setPixel(x, y, qRgb(0, 128, 0));
    const QBitmap keyPixels = QBitmap::fromImage(picture.createMaskFromColor(kRed, Qt::MaskInColor));
    const struct {
        SkinEdge edge;
        QRect kept;
        bool alpha;
    } cases[] = {{SkinEdge::Cut, QRect(4, 3, 4, 3), false}, {SkinEdge::Blended, QRect(3, 2, 6, 5), true}};
    for (const auto& c : cases) {
        QWidget window;
        window.resize(picture.size());
        prepareSkinnedWindow(&window, c.edge);
        SetLayeredColorKey(&window, keyPixels, c.edge);
        EXPECT_EQ(window.mask(), QRegion(c.kept)) << "edge " << static_cast<int>(c.edge);
        EXPECT_EQ(window.testAttribute(Qt::WA_TranslucentBackground), c.alpha) << "edge " << static_cast<int>(c.edge);
    }
}

// The 1x skin is RGB32 used raw from the program's data, whose fourth
// byte means nothing: a key pixel is keyed and any other opaque, whatever
// that byte holds.
TEST(KeyToTransparent, IgnoresTheFourthByteOfRawRgb32)
{
    const quint32 raw[] = {0x00FF0000u, 0x7FFF0000u, 0x00008000u, 0x12345678u};
    const QImage picture(reinterpret_cast<const uchar*>(raw), 4, 1, QImage::Format_RGB32);
    const QImage result = keyToTransparent(picture, kRed);
    EXPECT_EQ(result.pixel(0, 0), 0u);
    EXPECT_EQ(result.pixel(1, 0), 0u);
    EXPECT_EQ(result.pixel(2, 0), qRgb(0, 128, 0));
    EXPECT_EQ(result.pixel(3, 0), qRgb(0x34, 0x56, 0x78));
}

// A shaped window paints its skin as drawn, sharing its pixels (the 1x
// skin is the program's read-only data); any other gets the key made
// transparent in a copy, the original untouched.
TEST(SkinPicture, SharedWhereShapedTransparentElsewhere)
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(QColor(kRed));
    picture.setPixel(1, 1, qRgb(0, 128, 0));
    const QImage shaped = skinPicture(picture, kRed, true);
    EXPECT_EQ(shaped.constBits(), picture.constBits());
    EXPECT_EQ(shaped.pixel(0, 0), kRed);

    const QImage unshaped = skinPicture(picture, kRed, false);
    EXPECT_NE(unshaped.constBits(), picture.constBits());
    EXPECT_EQ(qAlpha(unshaped.pixel(0, 0)), 0);
    EXPECT_EQ(unshaped.pixel(1, 1), qRgb(0, 128, 0));
    EXPECT_EQ(picture.pixel(0, 0), kRed);
}

} // namespace
