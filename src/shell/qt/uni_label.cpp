/*
 * Label that stores its typed caption and shows the Vietnamese conversion as plain text in Tahoma.
 * A bullet, when set, reserves a left margin as wide as the glyph plus a gap, and paintEvent draws
 * the bullet into that margin after QLabel has drawn the text. Clicks are reported through clicked
 * on a left release inside the label.
 */
#include "shell/qt/uni_label.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include "shell/qt/display_text.h"
#include "shell/qt/ui_fonts.h"

namespace lumo {

namespace {

constexpr int kBulletGap = 4; // pixels between bullet and text

} // namespace

UniLabel::UniLabel(QWidget* parent) : QLabel(parent)
{
    setFont(tahomaFont());
    // Plain text, so a "<" in a caption is shown as it is and never taken for rich text.
    setTextFormat(Qt::PlainText);
}

UniLabel::UniLabel(const QString& caption, QWidget* parent) : UniLabel(parent)
{
    setCaption(caption);
}

void UniLabel::setCaption(const QString& caption)
{
    m_caption = caption;
    setText(vniText(caption));
}

QColor UniLabel::foreColor() const
{
    return palette().color(QPalette::WindowText);
}

void UniLabel::setForeColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

void UniLabel::setBullet(QChar glyph, const QColor& color)
{
    m_bulletGlyph = glyph;
    m_bulletColor = color;
    // The margin is the glyph's advance plus 4 px, so the text moves right just enough to clear
    // the bullet; a null glyph removes the margin.
    const int indent = glyph.isNull() ? 0 : fontMetrics().horizontalAdvance(glyph) + kBulletGap;
    setContentsMargins(indent, 0, 0, 0);
    update();
}

void UniLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (m_bulletGlyph.isNull())
        return;
    QPainter painter(this);
    painter.setPen(m_bulletColor);
    const QFontMetrics metrics = fontMetrics();
    const QRect text = contentsRect();
    int top = text.top();
    // Centres the bullet the way a single centred line is placed; a wrapped or top-aligned label
    // keeps it on the first line.
    if (alignment() & Qt::AlignVCenter && !wordWrap())
        top = text.top() + (text.height() - metrics.height()) / 2;
    // Drawn at x = 0, inside the left margin reserved by setBullet.
    painter.drawText(QPoint(0, top + metrics.ascent()), QString(m_bulletGlyph));
}

void UniLabel::mousePressEvent(QMouseEvent* event)
{
    // The press is taken only when something is connected to clicked; otherwise QLabel handles it
    // as usual.
    if (isSignalConnected(QMetaMethod::fromSignal(&UniLabel::clicked)))
        event->accept();
    else
        QLabel::mousePressEvent(event);
}

void UniLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Fires only for a left button released over the label, so dragging off before releasing
    // cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace lumo
