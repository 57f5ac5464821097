#include "shell/qt/uni_button.h"

#include <QApplication>

#include "shell/qt/display_text.h"
#include "shell/qt/ui_fonts.h"

namespace lumo {

UniButton::UniButton(QWidget* parent) : QPushButton(parent)
{
    setFont(tahomaFont());
    setCursor(Qt::PointingHandCursor);
    // The style draws the frame from the window colour: the skin's key colour
    // or a board's green around the button must not tint it.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    setPalette(pal);
}

UniButton::UniButton(const QString& caption, QWidget* parent) : UniButton(parent)
{
    setCaption(caption);
}

void UniButton::setCaption(const QString& caption)
{
    m_caption = caption;
    setText(vniText(caption));
}

} // namespace lumo
