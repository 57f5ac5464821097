/*
 * Group box that keeps the VNI-typed caption it was given and shows its Vietnamese form as the
 * title, in Tahoma.
 */
#include "shell/qt/uni_frame.h"

#include "shell/qt/display_text.h"
#include "shell/qt/ui_fonts.h"

namespace lumo {

UniFrame::UniFrame(QWidget* parent) : QGroupBox(parent)
{
    setFont(tahomaFont());
}

UniFrame::UniFrame(const QString& caption, QWidget* parent) : UniFrame(parent)
{
    setCaption(caption);
}

void UniFrame::setCaption(const QString& caption)
{
    m_caption = caption;
    setTitle(vniText(caption));
}

void UniFrame::setBackColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    // Without auto-fill the widget does not paint its Window colour, so the new colour would not
    // show.
    setAutoFillBackground(true);
}

} // namespace lumo
