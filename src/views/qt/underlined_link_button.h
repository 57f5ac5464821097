#pragma once

#include <QPushButton>

namespace lumo {

// A flat blue link that acts as a button, underlined by a line below the
// letters' descent (a font's underline would cross the dots under "ự" and
// "ệ"); a focused one is marked by a yellow ground. It paints itself, so no
// style sheet engine is made for it.
class UnderlinedLinkButton : public QPushButton {
public:
    explicit UnderlinedLinkButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lumo
