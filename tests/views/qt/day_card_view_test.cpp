#include <array>
#include <functional>
#include <set>
#include <string>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRawFont>

#include <gtest/gtest.h>

#include "calendar/date_value.h"
#include "shell/qt/uni_label.h"
#include "support/qstring_print.h"
#include "support/view_frames.h"
#include "views/calendar_state.h"
#include "views/day_card_model.h"
#include "views/qt/day_card_view.h"

using namespace lumo;

namespace {

// A text line of the card and where the model puts its text.
struct CardLine {
    const char* name;
    std::function<QLabel*(const DayCardView&)> label;
    std::string DayCardTexts::*text;
    qreal pointSize; // as laid out
};

const CardLine kLines[] = {
    {"thanglich1", [](const DayCardView& c) { return c.thanglich1(); }, &DayCardTexts::thanglich1, 9.75},
    {"ngaylich", [](const DayCardView& c) { return c.ngaylich(); }, &DayCardTexts::ngaylich, 27.75},
    {"thulich1", [](const DayCardView& c) { return c.thulich1(); }, &DayCardTexts::thulich1, 9.75},
    {"namlich1", [](const DayCardView& c) { return c.namlich1(); }, &DayCardTexts::namlich1, 8.25},
    {"ngaythanglich1", [](const DayCardView& c) { return c.ngaythanglich1(); }, &DayCardTexts::ngaythanglich1, 9},
    {"tengayam1", [](const DayCardView& c) { return c.tengayam1(); }, &DayCardTexts::tengayam1, 8.25},
};

bool fits(const QFont& font, const QLabel& label)
{
    return QFontMetrics(font).horizontalAdvance(label.text()) <= label.contentsRect().width();
}

// Each line's every text over the lunar table (the header naming each date's
// own month and year, as after a jump there).
std::array<std::set<std::string>, std::size(kLines)> tableTexts()
{
    std::array<std::set<std::string>, std::size(kLines)> texts;
    const int first = serialFromCivil({1900, 1, 31});
    const int last = serialFromCivil({2200, 2, 14});
    for (int serial = first; serial <= last; ++serial) {
        const CivilDate c = civilFromSerial(serial);
        const DayCardTexts card = hienthilich(DateValue(serial), c.month, c.year, centuryOf(c.year));
        for (std::size_t i = 0; i < std::size(kLines); ++i)
            texts[i].insert(card.*kLines[i].text);
    }
    return texts;
}

// Where the label's text leaves ink (device pixels covered at least a
// quarter), drawn unclipped where the label lays it out: inside its indent
// from the edge it is aligned to.
QRectF inkOf(const QLabel& label)
{
    constexpr int kAround = 24;
    const qreal ratio = label.devicePixelRatioF();
    const QRect around = label.rect().adjusted(-kAround, -kAround, kAround, kAround);
    QImage image((QSizeF(around.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(label.font());
    painter.translate(-around.topLeft());
    const int indent = qMax(0, label.indent());
    const Qt::Alignment align = label.alignment();
    const QRect laidIn =
        label.contentsRect().adjusted(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                                      align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
    painter.drawText(laidIn, int(align) | Qt::TextDontClip | Qt::TextSingleLine, label.text());
    painter.end();
    QRect covered;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) >= 64)
                covered |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(QPointF(covered.topLeft()) / ratio, QSizeF(covered.size()) / ratio).translated(around.topLeft());
}

} // namespace

// Every text each line takes over the lunar table (the header naming each
// date's own month and year, as after a jump there), shown on the card: it
// fits the card's width in the face the label really uses, at the largest
// size that fits, and that face has every letter of it.
TEST(DayCardView, EveryLineOfEveryDateOfTheTableFitsTheCard)
{
    const auto texts = tableTexts();
    QWidget* frame = makeViewFrame();
    auto* view = new DayCardView(frame);
    for (std::size_t i = 0; i < std::size(kLines); ++i) {
        const CardLine& line = kLines[i];
        const QLabel* label = line.label(*view);
        QString letters;
        for (const std::string& text : texts[i]) {
            DayCardTexts card;
            card.*line.text = text;
            view->showTexts(card);
            const QFont font = label->font();
            ASSERT_TRUE(fits(font, *label)) << line.name << " " << label->text().toStdString();
            ASSERT_LE(font.pointSizeF(), line.pointSize) << line.name;
            if (font.pointSizeF() < line.pointSize) {
                QFont larger = font;
                larger.setPointSizeF(font.pointSizeF() + 0.25);
                EXPECT_FALSE(fits(larger, *label))
                    << line.name << " shrunk more than needed: " << label->text().toStdString();
            }
            letters += label->text();
        }
        const QRawFont face = QRawFont::fromFont(label->font());
        ASSERT_TRUE(face.isValid()) << line.name;
        for (const QChar letter : letters)
            EXPECT_TRUE(face.supportsCharacter(letter))
                << line.name << " lacks " << QString(letter).toStdString() << " in " << face.familyName().toStdString();
    }
    delete frame;
}

// The marks above and below the letters of every text each line takes over
// the lunar table ("Âm", "Ất", "Lịch") are drawn inside the line, not cut
// by its edges.
TEST(DayCardView, EveryLineOfEveryDateOfTheTableKeepsItsMarks)
{
    const auto texts = tableTexts();
    QWidget* frame = makeViewFrame();
    auto* view = new DayCardView(frame);
    for (std::size_t i = 0; i < std::size(kLines); ++i) {
        const CardLine& line = kLines[i];
        const QLabel* label = line.label(*view);
        for (const std::string& text : texts[i]) {
            DayCardTexts card;
            card.*line.text = text;
            view->showTexts(card);
            const QRectF ink = inkOf(*label);
            const QRectF area = QRectF(label->rect()).adjusted(-0.01, -0.01, 0.01, 0.01);
            EXPECT_TRUE(area.contains(ink))
                << line.name << " " << label->text().toStdString() << ": ink from " << ink.top() << " to "
                << ink.bottom() << " in " << label->height() << " at scale " << label->devicePixelRatioF();
        }
    }
    delete frame;
}
