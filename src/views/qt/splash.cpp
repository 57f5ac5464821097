/*
 * Builds the start-up splash as a fixed-size frameless window. The constructor places four
 * word-wrapped labels in a text column to the right of the picture. paintEvent draws what lies
 * under and around those labels: the white ground, the picture centred vertically at the left, a
 * one-pixel rule across the text column and a grey frame. The labels are child widgets, so they
 * paint over that ground on their own.
 */
#include "views/qt/splash.h"

#include <QPainter>

#include "art.h"
#include "shell/qt/ui_fonts.h"
#include "shell/qt/uni_label.h"

namespace lumo {

namespace {

constexpr int kTextLeft = 118;
// The text column runs from kTextLeft to 8 pixels short of the right edge: 262 - 118 - 8 = 136
// pixels.
constexpr int kTextWidth = Splash::kSize.width() - kTextLeft - 8;
constexpr int kLineY = 86;
constexpr int kTitleWidth = 104; // breaks the title after "LUMO"

UniLabel* addLine(QWidget* parent, const char* caption, const QFont& font, const QColor& color, int top,
                  int width = kTextWidth)
{
    auto* label = new UniLabel(QString::fromLatin1(caption), parent);
    label->setFont(font);
    label->setForeColor(color);
    label->setWordWrap(true);
    label->setFixedWidth(width);
    // adjustSize after fixing the width lets the wrapped text set the height, so a caption that
    // wraps grows downward from `top`.
    label->adjustSize();
    label->move(kTextLeft, top);
    return label;
}

} // namespace

Splash::Splash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_picture(art::splash())
{
    setFixedSize(kSize);
    // Showing the splash does not take activation from the window that has it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("Lich lumo phien ban 1.0"));
    addLine(this, "LI5CH LUMO D9IE65N TU73", tahomaFont(9.75, true), QColor(0, 0, 192), 12, kTitleWidth);
    addLine(this, "Phie6n ba3n 1.0", tahomaFont(), QColor(60, 60, 60), 52);
    addLine(this, "Na8m 1900 - 2199", tahomaFont(), QColor(60, 60, 60), 66);
    // The loading line sits 6 pixels below the rule that paintEvent draws at kLineY.
    addLine(this, "D9ang Na5p.Ca1c ba5n ha4y d9o75i......", tahomaFont(), QColor(128, 0, 0), kLineY + 6);
}

void Splash::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The 102-pixel picture is centred vertically, (135 - 102) / 2 = 16 pixels from the top. It
    // spans x 8 to 110, just left of kTextLeft.
    p.drawPixmap(QRect(8, (height() - 102) / 2, 102, 102), m_picture);
    p.fillRect(kTextLeft, kLineY, kTextWidth, 1, QColor(200, 170, 110));
    p.setPen(QColor(120, 120, 120));
    // A one-pixel pen outlines one pixel beyond the rectangle's size, so shrinking it by 1 keeps
    // the right and bottom lines inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace lumo
