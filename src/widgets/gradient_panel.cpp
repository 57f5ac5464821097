/*
 * Paints a panel whose header strip and body each carry the same top-to-bottom gradient. Every
 * setter stores its value and calls update, so each change appears on the next paint. paintEvent
 * draws the header gradient and caption, then the body gradient, the header's underline, the
 * picture with its separator, and finally the frame. Later pieces cover earlier ones.
 */
#include "widgets/gradient_panel.h"

#include <QPainter>

#include "widgets/gradient.h"

namespace lumo {

namespace {

// The caption face asks for a cell height of the font size plus 5 pixels.
QFont captionFont(QFont font)
{
    // A 9-point font asks for a 14-pixel cell. If that font measures 17 pixels high, it is set to
    // 14 * 14 / 17 = 11 pixels, so the shown cell comes near 14.
    const int cellHeight = qRound(font.pointSizeF() + 5);
    font.setPixelSize(cellHeight);
    const int actual = QFontMetrics(font).height();
    // When the metrics report no height, the font keeps the cell height. qMax keeps the pixel size
    // at least 1.
    if (actual > 0)
        font.setPixelSize(qMax(1, cellHeight * cellHeight / actual));
    return font;
}

} // namespace

GradientPanel::GradientPanel(QWidget* parent)
    : QWidget(parent), m_foreColor(palette().color(QPalette::ButtonText)),
      m_borderColor(palette().color(QPalette::WindowText))
{}

void GradientPanel::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void GradientPanel::setColorTop(const QColor& color)
{
    m_colorTop = color;
    update();
}

void GradientPanel::setColorBottom(const QColor& color)
{
    m_colorBottom = color;
    update();
}

void GradientPanel::setForeColor(const QColor& color)
{
    m_foreColor = color;
    update();
}

void GradientPanel::setBorderColor(const QColor& color)
{
    m_borderColor = color;
    update();
}

void GradientPanel::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

QRect GradientPanel::pictureRect() const
{
    if (m_picture.isNull())
        return {};
    const QSize natural = m_picture.size();
    // The longer side is scaled to kPictureSide, keeping the aspect ratio with integer truncation:
    // 30x20 becomes 15x10, 20x30 becomes 10x15, and a square becomes 15x15.
    const QSize shown = natural.height() > natural.width()
                            ? QSize(kPictureSide * natural.width() / natural.height(), kPictureSide)
                            : QSize(kPictureSide, kPictureSide * natural.height() / natural.width());
    return QRect(QPoint(kPictureInset, kPictureInset), shown);
}

void GradientPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRgb top = m_colorTop.rgb();
    const QRgb bottom = m_colorBottom.rgb();
    const int w = width();
    const int h = height();

    paintGradient(p, 0, 0, w, kHeaderHeight, top, bottom);
    if (!m_caption.isEmpty()) {
        p.setFont(captionFont(font()));
        p.setPen(m_foreColor);
        p.drawText(QRect(0, 0, w, kHeaderHeight), Qt::AlignCenter | Qt::TextSingleLine, m_caption);
    }
    // The body gradient starts on the header's last row, row 17, which it repaints in the top
    // colour, and runs to the bottom edge.
    paintGradient(p, 0, kHeaderHeight - 1, w, h, top, bottom);
    p.fillRect(0, kHeaderHeight, w, 1, m_borderColor);

    if (hasPicture()) {
        const QRect picture = pictureRect();
        p.drawPixmap(picture, m_picture);
        // For a 15-wide picture at x 2, right() is 16, so the separator falls at x 19 and spans
        // the header's height.
        p.fillRect(picture.right() + 1 + kPictureLineGap, 0, 1, kHeaderHeight, m_borderColor);
    }

    p.setPen(m_borderColor);
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen on a rectangle of w - 1 by h - 1 covers exactly the widget's outermost
    // pixels.
    p.drawRect(0, 0, w - 1, h - 1);
}

} // namespace lumo
