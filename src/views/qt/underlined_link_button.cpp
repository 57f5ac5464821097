/*
 * Sizes and paints a flat link button by hand. sizeHint reserves the shown text plus the side
 * padding and one underline row. paintEvent fills that row in the link colour and draws the text
 * in a box shrunk by the same margins, so the hint and the painting agree.
 */
#include "views/qt/underlined_link_button.h"

#include <QPainter>

namespace lumo {

namespace {

const QColor kLink(0, 0, 255);
const QColor kFocusGround(255, 255, 128);
// One pixel of room at each side, the underline's pixel below the text.
constexpr int kSidePadding = 1;
constexpr int kUnderline = 1;

} // namespace

UnderlinedLinkButton::UnderlinedLinkButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
}

QSize UnderlinedLinkButton::sizeHint() const
{
    // TextShowMnemonic measures the caption as it is shown, with its mnemonic marker left out of
    // the width.
    const QSize shown = fontMetrics().size(Qt::TextShowMnemonic, text());
    return {shown.width() + 2 * kSidePadding, shown.height() + kUnderline};
}

void UnderlinedLinkButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The focus ground is painted first, so the underline and the text go over it.
    if (hasFocus())
        painter.fillRect(rect(), kFocusGround);
    painter.fillRect(0, height() - kUnderline, width(), kUnderline, kLink);
    painter.setPen(kLink);
    painter.drawText(rect().adjusted(kSidePadding, 0, -kSidePadding, -kUnderline),
                     Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

} // namespace lumo
