#pragma once

#include <QColor>
#include <QPushButton>

namespace lumo {

// Push button with a VNI-typed caption ("&" marks the access key), drawn in
// the flat XP look of the window skins: hand cursor, its own hover and
// pressed colours.
class UniButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit UniButton(QWidget* parent = nullptr);
    explicit UniButton(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    void setColors(const QColor& face, const QColor& hover, const QColor& pressed);

private:
    void applyLook();

    QString m_caption;
    QColor m_face;
    QColor m_hover;
    QColor m_pressed;
};

} // namespace lumo
