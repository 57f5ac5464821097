#include "shell/qt/uni_button.h"

#include "shell/qt/display_text.h"
#include "shell/qt/ui_fonts.h"

namespace lumo {

UniButton::UniButton(QWidget* parent)
    : QPushButton(parent), m_face(255, 236, 179), m_hover(255, 246, 214), m_pressed(240, 196, 92)
{
    setFont(tahomaFont());
    setCursor(Qt::PointingHandCursor);
    applyLook();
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

void UniButton::setColors(const QColor& face, const QColor& hover, const QColor& pressed)
{
    m_face = face;
    m_hover = hover;
    m_pressed = pressed;
    applyLook();
}

void UniButton::applyLook()
{
    const auto gradient = [](const QColor& c) {
        return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
            .arg(c.lighter(112).name(), c.darker(106).name());
    };
    setStyleSheet(QStringLiteral("UniButton { color: #5a1408; border: 1px solid #9a6a1c; border-radius: 4px;"
                                 " padding: 2px 8px; background: %1; }"
                                 "UniButton:hover { background: %2; border-color: #c0392b; }"
                                 "UniButton:pressed { background: %3; }"
                                 "UniButton:focus { border-color: #c0392b; }"
                                 "UniButton:disabled { color: #9c8f80; background: #eee6d8; border-color: #c8bca8; }")
                      .arg(gradient(m_face), gradient(m_hover), gradient(m_pressed)));
}

} // namespace lumo
