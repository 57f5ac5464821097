#pragma once

#include <QColor>
#include <QRadioButton>

namespace lumo {

// Option button of a group with a VNI-typed caption. value() tells whether
// it is the chosen one; picked() follows a choice by the user only.
class UniOption : public QRadioButton {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(bool value READ value WRITE setValue)

public:
    explicit UniOption(QWidget* parent = nullptr);
    explicit UniOption(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    bool value() const { return isChecked(); }
    // True chooses this option and clears its siblings; false clears it
    // even when it is the chosen one.
    void setValue(bool value);

    void setBackColor(const QColor& color);

signals:
    void picked();

private:
    QString m_caption;
};

} // namespace lumo
