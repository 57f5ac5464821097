/*
 * Group box that keeps its typed caption, shows a converted title and can fill its background with
 * a colour.
 */
#pragma once

#include <QColor>
#include <QGroupBox>

namespace lumo {

// Captioned group box with a VNI-typed caption.
class UniFrame : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit UniFrame(QWidget* parent = nullptr);
    explicit UniFrame(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    void setBackColor(const QColor& color);

private:
    // The caption as given, before conversion; caption() returns it.
    QString m_caption;
};

} // namespace lumo
