/*
 * Shows a modal QMessageBox set up from one integer of flags: the low four bits choose the button
 * set and the next four the icon. Each standard button gets a Vietnamese label and is paired with
 * a result code. After exec the pressed button is looked up in those pairs to give the returned
 * code.
 */
#include "shell/qt/uni_msg_box.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace lumo {

namespace {

// Button set in the low bits; Question (49) gives 1, Ok/Cancel.
constexpr int kButtonMask = 0x0F;
// Icon in the next four bits; Question (49) gives 48, a warning icon.
constexpr int kIconMask = 0xF0;

const QString kYesLabel = QStringLiteral("&C\u00F3");
const QString kNoLabel = QStringLiteral("&Kh\u00F4ng");
const QString kCloseLabel = QStringLiteral("\u0110\u00F3ng");

QFont buttonFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    font.setWeight(QFont::Light);
    return font;
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int code;
};

QMessageBox::Icon iconOf(int flags)
{
    switch (flags & kIconMask) {
    // Flag values with no named constant in MsgBox still give a critical or question icon.
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case MsgBox::IconWarning: return QMessageBox::Warning;
    case MsgBox::IconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QList<ButtonChoice> buttonsOf(int flags)
{
    switch (flags & kButtonMask) {
    case MsgBox::OkCancel: return {{QMessageBox::Ok, MsgResult::Ok}, {QMessageBox::Cancel, MsgResult::Cancel}};
    case MsgBox::YesNoCancel:
        return {{QMessageBox::Yes, MsgResult::Yes},
                {QMessageBox::No, MsgResult::No},
                {QMessageBox::Cancel, MsgResult::Cancel}};
    case MsgBox::YesNo: return {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}};
    // The single Close button answers Ok, as the header's Close flag promises.
    case MsgBox::Close: return {{QMessageBox::Close, MsgResult::Ok}};
    default: return {{QMessageBox::Ok, MsgResult::Ok}};
    }
}

QString labelOf(QMessageBox::StandardButton button)
{
    if (button == QMessageBox::Close)
        return kCloseLabel;
    // Ok and Yes are labelled "&Có"; No and Cancel both get "&Không".
    return button == QMessageBox::Ok || button == QMessageBox::Yes ? kYesLabel : kNoLabel;
}

} // namespace

int UniMsgBox(QWidget* owner, const QString& text, const QString& title, int flags)
{
    QMessageBox box(owner);
    box.setIcon(iconOf(flags));
    box.setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);

    const QList<ButtonChoice> choices = buttonsOf(flags);
    for (const ButtonChoice& choice : choices) {
        QPushButton* button = box.addButton(choice.button);
        button->setText(labelOf(choice.button));
        button->setFont(buttonFont());
    }
    // DefaultButton2 is ignored in a one-button box, so the index stays in range.
    const bool second = (flags & MsgBox::DefaultButton2) && choices.size() > 1;
    box.setDefaultButton(choices[second ? 1 : 0].button);
    // A Cancel button always takes Esc; in a one-button box that button does.
    if (box.button(QMessageBox::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    else if (choices.size() == 1)
        box.setEscapeButton(choices.front().button);

    // Above the window that asks, even one kept on top, and with the keys.
    box.show();
    box.raise();
    box.activateWindow();
    box.exec();
    // Null when the box was closed without any button being pressed.
    const QAbstractButton* clicked = box.clickedButton();
    for (const ButtonChoice& choice : choices)
        if (box.button(choice.button) == clicked)
            return choice.code;
    // A press that matches no choice, such as a null clicked button, answers Cancel.
    return MsgResult::Cancel;
}

} // namespace lumo
