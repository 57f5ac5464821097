/*
 * Renders into black-filled QImages and reads pixels back. This pins paintGradient's row colours
 * and GradientPanel's layout: a gradient header, a one-pixel line under it, a gradient body and an
 * outer frame. Because of the black fill, any pixel the code leaves unpainted reads as black.
 */
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "widgets/gradient.h"
#include "widgets/gradient_panel.h"

using namespace lumo;

namespace {

TEST(Gradient, WhiteToLightGreenOverHundredRows)
{
    constexpr QRgb kWhite = qRgb(255, 255, 255);
    constexpr QRgb kLightGreen = qRgb(192, 255, 192); // 12648384
    QImage image(10, 101, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    paintGradient(painter, 0, 0, 10, 100, kWhite, kLightGreen);
    painter.end();

    // Row i takes the top colour plus (bottom - top) * i / 100 with integer truncation. Red and
    // blue fall by 63 over the height, so row 99 gets 255 - 6237 / 100 = 255 - 62 = 193.
    for (int i = 0; i < 100; ++i) {
        const int rb = 255 - 63 * i / 100;
        EXPECT_EQ(image.pixel(0, i), qRgb(rb, 255, rb)) << i;
        EXPECT_EQ(image.pixel(9, i), qRgb(rb, 255, rb)) << i;
    }
    EXPECT_EQ(image.pixel(0, 99), qRgb(193, 255, 193));
    EXPECT_EQ(image.pixel(0, 100), qRgb(0, 0, 0)) << "the exact bottom colour row is not painted";
}

TEST(Gradient, NothingForAnEmptyRectangle)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // Both calls end at or above the row they start on (2 to 2, 3 to 1) and neither paints, so the
    // rectangle is given by two corners rather than a size.
    paintGradient(painter, 0, 2, 4, 2, qRgb(255, 255, 255), qRgb(0, 0, 0));
    paintGradient(painter, 0, 3, 4, 1, qRgb(255, 255, 255), qRgb(0, 0, 0));
    painter.end();
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(image.pixel(1, y), qRgb(0, 0, 0));
}

// Renders the whole widget off screen into an image of its size, filled black first so unpainted
// pixels stay black.
QImage renderPanel(GradientPanel& panel)
{
    QImage image(panel.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    panel.render(&image);
    return image;
}

TEST(GradientPanel, HeaderLineFrameAndBody)
{
    GradientPanel panel;
    panel.resize(413, 203);
    panel.setColorBottom(QColor(192, 255, 192));
    panel.setBorderColor(QColor(0, 0, 0));
    const QImage image = renderPanel(panel);
    // The header's row 1 is row 1 of 18 in gradientRow. Below the line at row 18, row 19 is row 2
    // of the body's 186. The top colour, left at its default, comes out white.
    EXPECT_EQ(image.pixel(100, 1), gradientRow(qRgb(255, 255, 255), qRgb(192, 255, 192), 1, 18));
    EXPECT_EQ(image.pixel(100, 18), qRgb(0, 0, 0)) << "line under the header";
    EXPECT_EQ(image.pixel(100, 17), qRgb(255, 255, 255)) << "the body starts one row up";
    EXPECT_EQ(image.pixel(100, 19), gradientRow(qRgb(255, 255, 255), qRgb(192, 255, 192), 2, 186));
    // The frame lies on the outer edges: column 0 and the bottom-right pixel (412, 202) of the 413
    // by 203 panel.
    EXPECT_EQ(image.pixel(0, 100), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(412, 202), qRgb(0, 0, 0));
}

TEST(GradientPanel, FlatWhenTopEqualsBottom)
{
    GradientPanel panel;
    panel.resize(50, 40);
    panel.setColorTop(QColor(10, 200, 30));
    panel.setColorBottom(QColor(10, 200, 30));
    EXPECT_EQ(renderPanel(panel).pixel(20, 30), qRgb(10, 200, 30));
    EXPECT_EQ(renderPanel(panel).pixel(20, 5), qRgb(10, 200, 30));
}

TEST(GradientPanel, WidePictureIsScaledToTheHeader)
{
    GradientPanel panel;
    EXPECT_FALSE(panel.hasPicture());
    QPixmap wide(40, 20);
    wide.fill(Qt::blue);
    panel.setPicture(wide);
    EXPECT_TRUE(panel.hasPicture());
    // The 40 by 20 picture is fitted at (2, 2) as 15 wide and 7 high, half of 15 rounded down, so
    // its 2:1 shape is kept.
    EXPECT_EQ(panel.pictureRect(), QRect(2, 2, 15, 7));
    // A null pixmap clears the picture.
    panel.setPicture(QPixmap());
    EXPECT_FALSE(panel.hasPicture());
}

} // namespace
