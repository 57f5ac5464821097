#pragma once

#include <QRect>

class QComboBox;
class QWidget;

namespace lumo {

// The years every year list offers.
inline constexpr int kFirstListYear = 1900;
inline constexpr int kLastListYear = 2050;

// The views are laid out in twips, 15 to a pixel at 96 dots per inch.
constexpr int twips(int t)
{
    return (t + 7) / 15;
}

inline QRect twipsRect(int x, int y, int width, int height)
{
    return {twips(x), twips(y), twips(width), twips(height)};
}

// Lets the keyboard reach a text the user reads (a label or a value), so a
// screen reader announces it on focus; a focused one shows a dotted frame.
void makeReadable(QWidget* widget);

// A drop-down list narrow for its entries ("Muoi Hai" in 57 pixels): a
// smaller face and a slim arrow.
void makeCompact(QComboBox* list);
// Shows a compact list's text from its start, not scrolled to its end.
void showTextStart(QComboBox* list);

// The dotted frame of focused labels inside `root`.
void showReadableFocus(QWidget* root);

} // namespace lumo
