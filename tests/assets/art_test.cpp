#include <QBitmap>
#include <QImage>
#include <QResource>

#include <gtest/gtest.h>

#include "art.h"

using namespace lumo;

namespace {

constexpr QRgb kKey = qRgb(255, 0, 0);
constexpr QSize kSkinSize(514, 421);

bool keyed(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == kKey;
}

// Whether the 1x skin has both key and kept pixels within a logical pixel
// of (x, y): its edge.
bool nearEdge(const QImage& skin1x, int x, int y)
{
    bool anyKey = false;
    bool anyKept = false;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = qBound(0, x + dx, skin1x.width() - 1);
            const int ny = qBound(0, y + dy, skin1x.height() - 1);
            (keyed(skin1x, nx, ny) ? anyKey : anyKept) = true;
        }
    }
    return anyKey && anyKept;
}

} // namespace

TEST(Art, AScreenGetsTheSmallestDrawnScaleAtLeastItsOwn)
{
    const struct {
        qreal ratio;
        qreal scale;
    } cases[] = {{0.5, 1}, {1, 1}, {1.1, 1.25}, {1.25, 1.25}, {1.3, 1.5}, {1.5, 1.5}, {1.75, 2}, {2, 2}, {3, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(art::artScale(c.ratio), c.scale) << c.ratio;
}

// The 1x skin is the program's data itself, and the window's shape cuts
// exactly its key-red pixels.
TEST(Art, TheOneTimesSkinIsUsedInPlaceAndCutByTheShape)
{
    const QImage skin = art::skin(1);
    ASSERT_EQ(skin.size(), kSkinSize);
    EXPECT_EQ(skin.constBits(), QResource(QStringLiteral(":/art/skin.rgb32")).data());
    const QImage shape = art::skinShape().toImage().convertToFormat(QImage::Format_Mono);
    ASSERT_EQ(shape.size(), kSkinSize);
    const QRgb cut = shape.pixel(0, 0); // a corner is see-through
    for (int y = 0; y < skin.height(); ++y)
        for (int x = 0; x < skin.width(); ++x)
            ASSERT_EQ(keyed(skin, x, y), shape.pixel(x, y) == cut) << x << "," << y;
}

// Each scaled skin is drawn at its scale: its size is the 1x size times the
// scale, and it is see-through where the 1x skin is (the window's mask is
// in logical pixels), give or take a pixel along the edge.
TEST(Art, EachScaledSkinIsTheOneTimesShapeAtItsScale)
{
    const QImage skin1x = art::skin(1);
    for (const qreal scale : {1.25, 1.5, 2.0}) {
        const QImage skin = art::skin(scale);
        ASSERT_EQ(skin.size(), (QSizeF(kSkinSize) * scale).toSize()) << scale;
        EXPECT_EQ(skin.devicePixelRatio(), scale);
        int edgeMisses = 0;
        for (int y = 0; y < skin.height(); ++y) {
            for (int x = 0; x < skin.width(); ++x) {
                const int lx = qMin(int((x + 0.5) / scale), kSkinSize.width() - 1);
                const int ly = qMin(int((y + 0.5) / scale), kSkinSize.height() - 1);
                if (keyed(skin, x, y) == keyed(skin1x, lx, ly))
                    continue;
                ASSERT_TRUE(nearEdge(skin1x, lx, ly)) << scale << "x at " << x << "," << y;
                ++edgeMisses;
            }
        }
        EXPECT_LT(edgeMisses, 2 * (kSkinSize.width() + kSkinSize.height()) * scale) << scale;
    }
}

TEST(Art, TheSplashPictureAtEachScale)
{
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        const QPixmap splash = art::splash(scale);
        EXPECT_EQ(splash.size(), QSize(qRound(102 * scale), qRound(102 * scale))) << scale;
        EXPECT_EQ(splash.devicePixelRatio(), scale);
    }
}

// The skin for windows with real transparency: clear outside the shape,
// with partly covered pixels along its curves (the round corners and the
// emblem), all within a logical pixel of the 1x shape, so that the window's
// shape grown by one pixel never cuts them; opaque inside but for the
// title's letters where they rise above the board.
TEST(Art, TheAlphaSkinHasTheShapeWithASmoothEdge)
{
    const QImage skin1x = art::skin(1);
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        const QImage skin = art::alphaSkin(scale);
        ASSERT_EQ(skin.size(), (QSizeF(kSkinSize) * scale).toSize()) << scale;
        EXPECT_EQ(skin.devicePixelRatio(), scale);
        EXPECT_EQ(skin.format(), QImage::Format_ARGB32_Premultiplied);
        int partialAtEdge = 0;
        int partialInside = 0;
        for (int y = 0; y < skin.height(); ++y) {
            for (int x = 0; x < skin.width(); ++x) {
                const int alpha = qAlpha(skin.pixel(x, y));
                const int lx = qMin(int((x + 0.5) / scale), kSkinSize.width() - 1);
                const int ly = qMin(int((y + 0.5) / scale), kSkinSize.height() - 1);
                const bool edge = nearEdge(skin1x, lx, ly);
                if (keyed(skin1x, lx, ly) && !edge)
                    ASSERT_EQ(alpha, 0) << scale << "x at " << x << "," << y;
                else if (edge)
                    partialAtEdge += alpha > 0 && alpha < 255;
                else
                    partialInside += alpha < 255;
            }
        }
        EXPECT_GT(partialAtEdge, 200 * scale) << scale;
        EXPECT_LT(partialInside, 40 * scale * scale) << scale;
    }
}
