/*
 * A radio button that stores its caption apart from the vniText form it shows, and emits picked()
 * after a user click that leaves it checked. setValue(false) clears even the chosen button of an
 * exclusive group by lifting auto-exclusivity around that single setChecked call.
 */
#include "shell/qt/uni_option.h"

#include "shell/qt/display_text.h"
#include "shell/qt/ui_fonts.h"

namespace lumo {

UniOption::UniOption(QWidget* parent) : QRadioButton(parent)
{
    setFont(tahomaFont());
    setCursor(Qt::PointingHandCursor);
    // setChecked does not emit clicked, so setValue never raises picked().
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (isChecked())
            emit picked();
    });
}

UniOption::UniOption(const QString& caption, QWidget* parent) : UniOption(parent)
{
    setCaption(caption);
}

void UniOption::setCaption(const QString& caption)
{
    m_caption = caption;
    setText(vniText(caption));
}

void UniOption::setValue(bool value)
{
    if (value || !isChecked()) {
        setChecked(value);
        return;
    }
    // An exclusive group never lets its chosen button be cleared directly.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
}

void UniOption::setBackColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    setAutoFillBackground(true);
}

} // namespace lumo
