/*
 * Draws a progress bar from child widgets: a white box, a navy box inside it that grows from the
 * left edge with a width following value over max, and two captions at one spot. The white caption
 * is a child of the bar, so it shows only where the bar covers the black one. layoutParts
 * recentres the captions and gives the bar the box's height after each resize or caption change;
 * only setValue changes the bar's width.
 */
#include "tools/qt/release_progress_bar.h"

#include <QLabel>

#include "shell/qt/ui_fonts.h"
#include "shell/qt/win_colour.h"

namespace lumo {
namespace {

constexpr std::uint32_t kBarColour = 8388608; // navy
constexpr int kCaptionLeft = 3;               // 50 twips
constexpr int kCaptionRaise = 2;              // 30 twips

QWidget* filledBox(const QColor& colour, QWidget* parent)
{
    auto* box = new QWidget(parent);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, colour);
    box->setPalette(pal);
    box->setAutoFillBackground(true);
    return box;
}

QLabel* captionLabel(const QString& text, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(tahomaFont());
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    // The label is sized to its text now because layoutParts centres it by its height.
    label->adjustSize();
    return label;
}

} // namespace

ReleaseProgressBar::ReleaseProgressBar(QWidget* parent) : QWidget(parent)
{
    m_mainBox = filledBox(Qt::white, this);
    m_stat1 = captionLabel(QStringLiteral("Giai Phong RAM......"), Qt::black, m_mainBox);
    m_progress = filledBox(winColour(kBarColour), m_mainBox);
    m_stat2 = captionLabel(QStringLiteral("Status"), Qt::white, m_progress);
    m_progress->resize(0, 0);
    m_progress->hide();
    layoutParts();
}

void ReleaseProgressBar::setValue(int value)
{
    m_progress->setVisible(value != 0);
    m_value = static_cast<std::int16_t>(value);
    // With max 100 and a box 200 wide, value 50 gives a bar 100 wide.
    if (m_max != 0)
        m_progress->resize(m_mainBox->width() * value / m_max, m_progress->height());
    // repaint paints at once instead of waiting for the event loop.
    repaint();
}

QString ReleaseProgressBar::caption() const
{
    return m_stat1->text();
}

void ReleaseProgressBar::setCaption(const QString& caption)
{
    m_stat1->setText(caption);
    m_stat2->setText(caption);
    m_stat1->adjustSize();
    m_stat2->adjustSize();
    layoutParts();
}

void ReleaseProgressBar::resizeEvent(QResizeEvent*)
{
    layoutParts();
}

void ReleaseProgressBar::layoutParts()
{
    m_mainBox->setGeometry(rect());
    // A box 20 high with a label 14 high puts the caption at 20/2 - 14/2 - 2 = 1.
    const int top = m_mainBox->height() / 2 - m_stat1->height() / 2 - kCaptionRaise;
    m_stat1->move(kCaptionLeft, top);
    m_stat2->move(kCaptionLeft, top);
    m_progress->resize(m_progress->width(), m_mainBox->height());
}

} // namespace lumo
