#include "shell/qt/uni_button.h"

#include "shell/qt/display_text.h"
#include "shell/qt/ui_fonts.h"

namespace lumo {

UniButton::UniButton(QWidget* parent) : QPushButton(parent)
{
    setFont(tahomaFont());
    setCursor(Qt::PointingHandCursor);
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
