#include <functional>
#include <set>
#include <string>

#include <QFontMetrics>
#include <QLabel>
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

} // namespace

// Every text each line takes over the lunar table (the header naming each
// date's own month and year, as after a jump there), shown on the card: it
// fits the card's width in the face the label really uses, at the largest
// size that fits, and that face has every letter of it.
TEST(DayCardView, EveryLineOfEveryDateOfTheTableFitsTheCard)
{
    std::set<std::string> texts[std::size(kLines)];
    const int first = serialFromCivil({1900, 1, 31});
    const int last = serialFromCivil({2200, 2, 14});
    for (int serial = first; serial <= last; ++serial) {
        const CivilDate c = civilFromSerial(serial);
        const DayCardTexts card = hienthilich(DateValue(serial), c.month, c.year, centuryOf(c.year));
        for (std::size_t i = 0; i < std::size(kLines); ++i)
            texts[i].insert(card.*kLines[i].text);
    }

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
