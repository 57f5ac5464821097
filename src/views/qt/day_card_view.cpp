/*
 * Builds the day card as a white page frame over a grey frame shifted right, with six text lines
 * at fixed twips positions on the page. showTexts puts a DayCardTexts into the lines, shrinks any
 * line that overflows back down from the point size recorded for it, and colours every line for
 * weekends. showMarks swaps the page's tooltip and the view's accessible description for the day's
 * mark names.
 */
#include "views/qt/day_card_view.h"

#include <QFrame>
#include <QLabel>

#include "shell/qt/display_text.h"
#include "shell/qt/ui_fonts.h"
#include "shell/qt/uni_label.h"
#include "shell/qt/view_layout.h"

namespace lumo {

const QColor DayCardView::kWeekendColor{192, 0, 0};

namespace {

constexpr int kCardWidth = 2295; // twips
constexpr int kCardHeight = 2205;
// The grey edge starts this far right of the page and shows as a strip past the page's right side,
// which is why the widget is this much wider than the card.
constexpr int kEdgeOffset = 30;

const char* const kCardTip = "Lich lumo dien tu ban thu nghiem Beta 1.mong nhan y kien dong gop cua cac ban!";

QFrame* cardFrame(QWidget* parent, const QColor& color)
{
    auto* frame = new QFrame(parent);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, color);
    frame->setPalette(pal);
    frame->setAutoFillBackground(true);
    frame->setToolTip(QString::fromLatin1(kCardTip));
    return frame;
}

// Small enough for the widest line in our faces, day 30 of a leap month:
// "Ngày 30 Tháng 11(Nh) Âm Lịch".
constexpr qreal kSmallestPointSize = 6.5;

// The largest size up to `pointSize` at which the label's text fits its
// width ("Tháng Mười Hai- 2026" is too wide for the card at 9.75 points).
void fitWidth(QLabel* label, qreal pointSize)
{
    QFont font = label->font();
    // Steps down by 0.25 point from the line's own size; from 9.75 it tries 9.75, 9.5, … 6.5, and
    // when nothing fits it keeps 6.5, the last size tried.
    for (qreal size = pointSize; size >= kSmallestPointSize; size -= 0.25) {
        font.setPointSizeF(size);
        // Two pixels of the label's width are left as a margin.
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= label->width() - 2)
            break;
    }
    label->setFont(font);
}

void setTextColor(QLabel* label, const QColor& color)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}

} // namespace

DayCardView::DayCardView(QWidget* parent) : QWidget(parent)
{
    setGeometry(twipsRect(3720, 240, kCardWidth + kEdgeOffset, kCardHeight));
    QFrame* edge = cardFrame(this, QColor(224, 224, 224));
    edge->setObjectName(QStringLiteral("lichto0"));
    edge->setGeometry(twipsRect(kEdgeOffset, 0, kCardWidth, kCardHeight));
    // Made after the edge, so as the later sibling the page is drawn over it.
    m_page = cardFrame(this, Qt::white);
    m_page->setObjectName(QStringLiteral("lichto1"));
    m_page->setGeometry(twipsRect(0, 0, kCardWidth, kCardHeight));

    m_thanglich1 = addLine(0, 240, tahomaFont(9.75, true));
    m_ngaylich = new QLabel(m_page);
    m_ngaylich->setFont(tahomaFont(27.75, true));
    m_ngaylich->setAlignment(Qt::AlignCenter);
    // The day number fills the band from 240 to 960 twips, between the month header and the
    // weekday line.
    m_ngaylich->setGeometry(0, twips(240), twips(kCardWidth), twips(960 - 240));
    makeReadable(m_ngaylich);
    m_thulich1 = addLine(960, 300, tahomaFont(9.75, true));
    m_namlich1 = addLine(1260, 300, tahomaFont(8.25, true));
    m_ngaythanglich1 = addLine(1560, 300, tahomaFont(9.0));
    m_tengayam1 = addLine(1920, 285, tahomaFont(8.25, true));
    // The marks over capitals ("Âm", "Ất") rise above the face's ascent.
    m_namlich1->setIndent(2);
    m_ngaythanglich1->setIndent(1);
    m_tengayam1->setIndent(2);
    showReadableFocus(m_page);
    setAccessibleName(vniText(QStringLiteral("To72 li5ch")));
}

UniLabel* DayCardView::addLine(int top, int height, const QFont& font)
{
    auto* line = new UniLabel(m_page);
    line->setFont(font);
    line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    line->setGeometry(0, twips(top), twips(kCardWidth), twips(height));
    makeReadable(line);
    // The starting size is recorded so that each showTexts fits from it, letting a line grow back
    // after a shorter text.
    m_lines.push_back({line, font.pointSizeF()});
    return line;
}

void DayCardView::showTexts(const DayCardTexts& texts)
{
    // Kept for texts().
    m_texts = texts;
    m_thanglich1->setCaption(QString::fromStdString(texts.thanglich1));
    m_ngaylich->setText(QString::fromStdString(texts.ngaylich));
    m_thulich1->setCaption(QString::fromStdString(texts.thulich1));
    m_namlich1->setCaption(QString::fromStdString(texts.namlich1));
    m_ngaythanglich1->setCaption(QString::fromStdString(texts.ngaythanglich1));
    m_tengayam1->setCaption(QString::fromStdString(texts.tengayam1));
    // Fitted after the captions are set, since fitWidth measures the label's current text.
    for (const auto& [line, pointSize] : m_lines)
        fitWidth(line, pointSize);
    const QColor color = texts.weekend ? kWeekendColor : QColor(Qt::black);
    for (QLabel* line :
         {static_cast<QLabel*>(m_thanglich1), m_ngaylich, static_cast<QLabel*>(m_thulich1),
          static_cast<QLabel*>(m_namlich1), static_cast<QLabel*>(m_ngaythanglich1), static_cast<QLabel*>(m_tengayam1)})
        setTextColor(line, color);
}

void DayCardView::showMarks(const DayMarks& marks)
{
    // Without marks the page returns to its standing tooltip; with marks the names go one per
    // line.
    m_page->setToolTip(marks.empty() ? QString::fromLatin1(kCardTip) : QString::fromStdString(marksText(marks, "\n")));
    // The default separator "; " gives the names on one line.
    setAccessibleDescription(QString::fromStdString(marksText(marks)));
}

} // namespace lumo
