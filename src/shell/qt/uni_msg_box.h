#pragma once

#include <QString>

class QWidget;

namespace lumo {

// Message-box flags: one button set plus one icon.
namespace MsgBox {
inline constexpr int Ok = 0;
inline constexpr int OkCancel = 1;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
// One button, "Đóng", for a box that only informs; it answers Ok.
inline constexpr int Close = 8;
inline constexpr int IconWarning = 48;
inline constexpr int IconInformation = 64;
// The second button is the default, the one Enter presses.
inline constexpr int DefaultButton2 = 256;

inline constexpr int Notice = IconInformation | Ok;     // 64
inline constexpr int Question = IconWarning | OkCancel; // 49
inline constexpr int Inform = IconInformation | Close;  // 72
} // namespace MsgBox

// Codes of the pressed button.
namespace MsgResult {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace MsgResult

// The one message box of the program: Vietnamese title, Unicode body, the
// buttons labelled "&Có" / "&Không" (or the one "Đóng" of Close) in Tahoma
// 13 px light. Blocks until the
// user answers and returns the code of the pressed button. Enter presses the
// first button, or the second with DefaultButton2. Esc and the close box
// give Cancel when there is one, OK in a box with one button, and No in a
// Yes/No box. An empty title falls back to the application's own name.
int UniMsgBox(QWidget* owner, const QString& text, const QString& title, int flags);

} // namespace lumo
