/*
 * Tests UniMsgBox by handing whenModal a callback that receives the QMessageBox while it is shown.
 * The callback records the title, text, icon, every button label and the first button's font, then
 * answers the way the case says. Once UniMsgBox returns, its code and the recorded values are
 * compared with the BoxCase. A separate test uses answerBox to check that an empty title is
 * replaced by the application's display name.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "shell/qt/uni_msg_box.h"
#include "support/modal.h"

using namespace lumo;

namespace {

// The callback's ways of answering. Yes, No and Close click the button with that label. Enter and
// Escape send a key press to the box. CloseBox calls close() on the box, as the window's close box
// would.
enum class Press { Yes, No, Close, Enter, Escape, CloseBox };

const QString kClose = QStringLiteral("\u0110\u00F3ng");

// One parameterised run: the flags given to UniMsgBox, the answer, the code expected back, how
// many buttons and which icon the box must show, and one label that must be among the buttons.
struct BoxCase {
    int flags;
    Press press;
    int expected;
    int buttonCount;
    QMessageBox::Icon icon;
    QString label = kYes; // of the first button
};

class MsgBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MsgBoxTest, ShowsVietnameseButtonsAndReturnsTheCode)
{
    const BoxCase c = GetParam();
    const QString title = QStringLiteral("Th\u00F4ng b\u00E1o");
    const QString text = QStringLiteral("D\u00F2ng m\u1ED9t\nD\u00F2ng hai");
    QString seenTitle;
    QString seenText;
    QStringList labels;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    QFont seenFont;

    // The callback runs while UniMsgBox is still waiting. Everything is read before answering,
    // because the answer ends the dialog. The captures are by reference, so the seen values are
    // filled only once UniMsgBox returns.
    const auto watch = whenModal<QMessageBox>([&](QMessageBox* box) {
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = box->icon();
        for (QAbstractButton* button : box->buttons())
            labels << button->text();
        // front() needs at least one button. Only this first button's font is checked, against
        // Tahoma, 13 pixels and Light weight.
        seenFont = box->buttons().front()->font();
        switch (c.press) {
        case Press::Yes: buttonWithText(box, kYes)->click(); break;
        case Press::No: buttonWithText(box, kNo)->click(); break;
        case Press::Close: buttonWithText(box, kClose)->click(); break;
        case Press::Enter:
        case Press::Escape: {
            // Enter goes out as Qt::Key_Return, which QMessageBox gives to its default button. So
            // with DefaultButton2, Enter yields Cancel just as Escape does.
            QKeyEvent key(QEvent::KeyPress, c.press == Press::Enter ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &key);
            break;
        }
        case Press::CloseBox: box->close(); break;
        }
    });
    // The parent is null and the flags pass through unchanged. The returned code is compared with
    // the MsgResult constant of the case.
    EXPECT_EQ(UniMsgBox(nullptr, text, title, c.flags), c.expected);

    EXPECT_EQ(seenTitle, title);
    EXPECT_EQ(seenText, text);
    EXPECT_EQ(seenIcon, c.icon);
    // ASSERT stops here, so the label checks below never run on a list of the wrong length.
    ASSERT_EQ(labels.size(), c.buttonCount);
    EXPECT_TRUE(labels.contains(c.label));
    // A two-button box must offer kNo as well as c.label. A one-button box is checked only for
    // c.label.
    if (c.buttonCount > 1) {
        EXPECT_TRUE(labels.contains(kNo));
    }
    EXPECT_EQ(seenFont.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(seenFont.pixelSize(), 13);
    EXPECT_EQ(seenFont.weight(), QFont::Light);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, MsgBoxTest,
    ::testing::Values(
        BoxCase{MsgBox::Notice, Press::Yes, MsgResult::Ok, 1, QMessageBox::Information},
        BoxCase{MsgBox::Notice, Press::Escape, MsgResult::Ok, 1, QMessageBox::Information},
        BoxCase{MsgBox::Question, Press::Yes, MsgResult::Ok, 2, QMessageBox::Warning},
        BoxCase{MsgBox::Question, Press::No, MsgResult::Cancel, 2, QMessageBox::Warning},
        BoxCase{MsgBox::Question, Press::Escape, MsgResult::Cancel, 2, QMessageBox::Warning},
        BoxCase{MsgBox::Question, Press::CloseBox, MsgResult::Cancel, 2, QMessageBox::Warning},
        BoxCase{MsgBox::Notice, Press::Enter, MsgResult::Ok, 1, QMessageBox::Information},
        BoxCase{MsgBox::Question, Press::Enter, MsgResult::Ok, 2, QMessageBox::Warning},
        // Enter and Esc both answer no when the second button is the default.
        BoxCase{MsgBox::Question | MsgBox::DefaultButton2, Press::Enter, MsgResult::Cancel, 2, QMessageBox::Warning},
        BoxCase{MsgBox::Question | MsgBox::DefaultButton2, Press::Escape, MsgResult::Cancel, 2, QMessageBox::Warning},
        BoxCase{MsgBox::Question | MsgBox::DefaultButton2, Press::Yes, MsgResult::Ok, 2, QMessageBox::Warning},
        BoxCase{MsgBox::YesNo, Press::Yes, MsgResult::Yes, 2, QMessageBox::NoIcon},
        BoxCase{MsgBox::YesNo, Press::No, MsgResult::No, 2, QMessageBox::NoIcon},
        BoxCase{MsgBox::Inform, Press::Close, MsgResult::Ok, 1, QMessageBox::Information, kClose},
        BoxCase{MsgBox::Inform, Press::Enter, MsgResult::Ok, 1, QMessageBox::Information, kClose},
        BoxCase{MsgBox::Inform, Press::Escape, MsgResult::Ok, 1, QMessageBox::Information, kClose},
        BoxCase{MsgBox::Inform, Press::CloseBox, MsgResult::Ok, 1, QMessageBox::Information, kClose}));

TEST(MsgBox, EmptyTitleShowsTheProgramNameNotAPlaceholder)
{
    // Sets a process-wide value, so it stays set for any test that runs after this one.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Lich lumo phien ban 1.0"));
    const SeenBox seen = answerBox([] { UniMsgBox(nullptr, QStringLiteral("x"), QString(), MsgBox::Notice); }, kYes);
    EXPECT_EQ(seen.title, QStringLiteral("Lich lumo phien ban 1.0"));
}

} // namespace
