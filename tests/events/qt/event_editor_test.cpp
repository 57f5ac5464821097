/*
 * Drives the EventEditor dialog through its widget accessors and checks the results. Filling
 * fields and pressing save gives the Event returned by event(), and setEvent loads an existing
 * event for editing. A wrong field raises a message box and keeps the dialog open. The tests also
 * check that the kind and calendar choices enable, disable or clear dependent controls, and that a
 * solar day of death fills in the lunar date. Message boxes are answered by answerBox, which
 * reports what it saw. The last test checks accessible names and tab order.
 */
#include "events/qt/event_editor.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "support/modal.h"
#include "support/qstring_print.h"

using namespace lumo;

namespace {

struct Editor : ::testing::Test {
    EventEditor editor;

    // The editor is shown so that visibility and focus checks mean something. A name is preset so
    // each test starts with that field valid.
    Editor()
    {
        editor.show();
        editor.nameEdit()->setText(QStringLiteral("Giỗ ông nội"));
    }

    // Presses "Lưu" and answers the message it raises, if any.
    SeenBox save()
    {
        // A SeenBox count of 0 means saving raised no message box.
        return answerBox([&] { editor.saveButton()->click(); }, {}, 1000);
    }
};

} // namespace

TEST_F(Editor, KeepsTheFieldsAsTyped)
{
    QSignalSpy accepted(&editor, &QDialog::accepted);
    editor.kindList()->setCurrentIndex(1); // Sinh nhật
    editor.solarButton()->click();
    editor.daySpin()->setValue(29);
    editor.monthSpin()->setValue(2);
    // The year is trimmed of spaces, and the note is trimmed at both ends but keeps its inner
    // newline.
    editor.yearEdit()->setText(QStringLiteral(" 2004 "));
    editor.remindSpin()->setValue(30);
    editor.noteEdit()->setPlainText(QStringLiteral("  Mua bánh\nvà hoa  "));
    EXPECT_EQ(save().count, 0);
    EXPECT_EQ(accepted.count(), 1);
    const Event& e = editor.event();
    EXPECT_EQ(e.name, "Giỗ ông nội");
    EXPECT_EQ(e.kind, EventKind::Birthday);
    EXPECT_EQ(e.date, (YearlyDate{CalendarKind::Solar, 29, 2, false, 2004}));
    EXPECT_EQ(e.remindDays, 30);
    EXPECT_EQ(e.note, "Mua bánh\nvà hoa");
}

TEST_F(Editor, ShowsAnEventToChangeAndKeepsItsId)
{
    const Event event{"3f9a2c1b", "Sinh nhật mẹ", EventKind::Birthday, {CalendarKind::Lunar, 1, 2, true, 2004},
                      7,          "Nhà bà"};
    editor.setEvent(event);
    // Loading an event switches the window title to its editing form.
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Sửa ngày cần nhớ — Lịch Lumo"));
    EXPECT_EQ(editor.nameEdit()->text(), QStringLiteral("Sinh nhật mẹ"));
    EXPECT_EQ(editor.kindList()->currentText(), QStringLiteral("Sinh nhật"));
    EXPECT_TRUE(editor.lunarButton()->isChecked());
    EXPECT_TRUE(editor.leapBox()->isChecked());
    EXPECT_EQ(editor.yearEdit()->text(), QStringLiteral("2004"));
    EXPECT_EQ(editor.remindSpin()->value(), 7);
    EXPECT_EQ(save().count, 0);
    // Saving without changes returns the same event, id included.
    EXPECT_EQ(editor.event(), event);
}

// A refusal keeps the editor open, names the field in its message and puts
// the focus on that field.
TEST_F(Editor, RefusesAWrongFieldAndFocusesIt)
{
    // spoil breaks one field; messageStart names that field before the colon; field gives the
    // widget that should end up with focus.
    const struct Case {
        const char* what;
        void (*spoil)(EventEditor&);
        const char16_t* messageStart;
        QWidget* (*field)(const EventEditor&);
    } cases[] = {
        {"blank name", [](EventEditor& e) { e.nameEdit()->setText(QStringLiteral("   ")); }, u"Tên: ",
         [](const EventEditor& e) -> QWidget* { return e.nameEdit(); }},
        {"giỗ by the solar calendar",
         [](EventEditor& e) {
             e.kindList()->setCurrentIndex(0);
             e.solarButton()->click();
         },
         u"Lịch: ngày giỗ tính theo âm lịch", [](const EventEditor& e) -> QWidget* { return e.solarButton(); }},
        {"lunar day 31", [](EventEditor& e) { e.daySpin()->setValue(31); }, u"Ngày: ngày âm lịch chỉ từ 1 đến 30",
         [](const EventEditor& e) -> QWidget* { return e.daySpin(); }},
        {"30/1 of 2024, a month of 29 days",
         [](EventEditor& e) {
             e.daySpin()->setValue(30);
             e.yearEdit()->setText(QStringLiteral("2024"));
         },
         u"Ngày: tháng 1 năm 2024 âm lịch chỉ có 29 ngày",
         [](const EventEditor& e) -> QWidget* { return e.daySpin(); }},
        {"leap 1 where 2024 has none",
         [](EventEditor& e) {
             e.leapBox()->setChecked(true);
             e.yearEdit()->setText(QStringLiteral("2024"));
         },
         u"Tháng nhuận: năm 2024 âm lịch không có tháng 1 nhuận",
         [](const EventEditor& e) -> QWidget* { return e.leapBox(); }},
        {"a year that is no number", [](EventEditor& e) { e.yearEdit()->setText(QStringLiteral("85a")); },
         u"Năm: “85a” không phải là một năm", [](const EventEditor& e) -> QWidget* { return e.yearEdit(); }},
        {"a year outside the table", [](EventEditor& e) { e.yearEdit()->setText(QStringLiteral("1899")); },
         u"Năm: năm 1899 nằm ngoài bảng âm lịch", [](const EventEditor& e) -> QWidget* { return e.yearEdit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case resets the editor and the name, so one case's broken field cannot affect the
        // next.
        editor.setEvent(Event{});
        editor.nameEdit()->setText(QStringLiteral("Giỗ ông nội"));
        c.spoil(editor);
        QSignalSpy accepted(&editor, &QDialog::accepted);
        const SeenBox seen = save();
        EXPECT_EQ(seen.count, 1);
        EXPECT_EQ(seen.title, QStringLiteral("Thông báo — Lịch Lumo"));
        EXPECT_TRUE(seen.text.startsWith(QString::fromUtf16(c.messageStart))) << seen.text.toStdString();
        EXPECT_EQ(accepted.count(), 0);
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(editor.focusWidget(), c.field(editor)); // focused once the editor is active again
    }
}

TEST_F(Editor, AGioIsLunarAndOnlyALunarDateHasALeapMonth)
{
    editor.solarButton()->click();
    EXPECT_FALSE(editor.leapBox()->isEnabled());
    editor.kindList()->setCurrentIndex(0);
    // activated is emitted by hand because setCurrentIndex does not emit it, and the editor reacts
    // only to the user's choice.
    emit editor.kindList()->activated(0); // "Ngày giỗ (âm lịch)" chosen by the user
    EXPECT_TRUE(editor.lunarButton()->isChecked());
    EXPECT_TRUE(editor.leapBox()->isEnabled());
    editor.leapBox()->setChecked(true);
    editor.kindList()->setCurrentIndex(2);
    editor.solarButton()->click();
    // Switching to the solar calendar also clears the leap flag, not just disables it.
    EXPECT_FALSE(editor.leapBox()->isChecked());
}

// The day of death fills the lunar date and year as it is typed, and says
// what it converted to; a text that is no day yet changes nothing.
TEST_F(Editor, TheDayOfDeathFillsTheLunarDate)
{
    // The editor starts on the solar calendar to show that typing a day of death switches it to
    // lunar.
    editor.solarButton()->click();
    const struct {
        const char* typed;
        const char* preview;
        int day, month;
        bool leap;
        const char* year;
    } cases[] = {
        {"14/4/2025", "tức 17/3 Ất Tị âm lịch", 17, 3, false, "2025"},
        {"14/4/202", "chưa phải một ngày (gõ ngày/tháng/năm, như 14/4/2025)", 17, 3, false, "2025"},
        {"22/3/2023", "tức 1/2 nhuận Quý Mão âm lịch", 1, 2, true, "2023"},
        {"28/1/2025", "tức 29/12 Giáp Thìn âm lịch", 29, 12, false, "2024"},
        {"30/1/1900", "ngoài bảng âm lịch (31/1/1900 đến 14/2/2200)", 29, 12, false, "2024"},
    };
    for (const auto& c : cases) {
        // Selecting everything first makes each typed case replace the previous text.
        editor.diedEdit()->selectAll();
        QTest::keyClicks(editor.diedEdit(), QString::fromUtf8(c.typed));
        EXPECT_EQ(editor.diedPreview()->text(), QString::fromUtf8(c.preview));
        EXPECT_TRUE(editor.lunarButton()->isChecked()) << c.typed;
        EXPECT_EQ(editor.daySpin()->value(), c.day) << c.typed;
        EXPECT_EQ(editor.monthSpin()->value(), c.month) << c.typed;
        EXPECT_EQ(editor.leapBox()->isChecked(), c.leap) << c.typed;
        EXPECT_EQ(editor.yearEdit()->text(), QString::fromUtf8(c.year)) << c.typed;
    }
    editor.diedEdit()->selectAll();
    QTest::keyClicks(editor.diedEdit(), QStringLiteral("14/4/2025"));
    ASSERT_TRUE(save().text.isEmpty());
    EXPECT_EQ(editor.event().date, (YearlyDate{CalendarKind::Lunar, 17, 3, false, 2025}));
    EXPECT_EQ(editor.event().kind, EventKind::DeathAnniversary);

    // Only a giỗ has a day of death; the year's hint names its calendar.
    editor.kindList()->setCurrentIndex(1);
    // activated is emitted by hand again. Choosing a kind other than giỗ disables the day-of-death
    // field and clears both it and its preview.
    emit editor.kindList()->activated(1);
    EXPECT_FALSE(editor.diedEdit()->isEnabled());
    EXPECT_TRUE(editor.diedEdit()->text().isEmpty());
    EXPECT_TRUE(editor.diedPreview()->text().isEmpty());
    EXPECT_TRUE(editor.yearHint()->text().startsWith(QStringLiteral("(năm âm lịch")));
    editor.solarButton()->click();
    EXPECT_TRUE(editor.yearHint()->text().startsWith(QStringLiteral("(năm dương lịch")));
}

// Every control a screen reader reaches has a name, and Tab walks the
// fields from top to bottom.
TEST_F(Editor, LabelledAndInTabOrder)
{
    // The fields are listed in their expected tab order, top to bottom.
    const QList<QWidget*> fields = {editor.nameEdit(),    editor.kindList(),   editor.diedEdit(),  editor.lunarButton(),
                                    editor.solarButton(), editor.daySpin(),    editor.monthSpin(), editor.leapBox(),
                                    editor.yearEdit(),    editor.remindSpin(), editor.noteEdit(),  editor.saveButton()};
    for (QWidget* field : fields) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << field->metaObject()->className();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(editor.daySpin())->text(QAccessible::Name), QStringLiteral("Ngày"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(editor.yearEdit())->text(QAccessible::Name),
              QStringLiteral("Năm gốc"));
    // The inner parts of a field (a spin box's text) are not stops of their own.
    const auto isStop = [&](QWidget* w) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled())
            return false;
        return std::none_of(fields.begin(), fields.end(), [&](QWidget* f) { return f != w && f->isAncestorOf(w); });
    };
    // Starting at the name field, the test walks the focus chain and skips widgets that are not
    // stops. Each stop reached must be the next listed field.
    QWidget* w = fields.front();
    for (qsizetype i = 1; i < fields.size(); ++i) {
        w = w->nextInFocusChain();
        while (!isStop(w))
            w = w->nextInFocusChain();
        EXPECT_EQ(w, fields[i]) << "after field " << i - 1;
    }
}
