#pragma once

#include <QPushButton>

namespace lumo {

// Push button with a VNI-typed caption ("&" marks the access key) and a hand
// cursor, drawn by the application's style.
class UniButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit UniButton(QWidget* parent = nullptr);
    explicit UniButton(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

private:
    QString m_caption;
};

} // namespace lumo
