#pragma once

#include <QColor>
#include <QLabel>

namespace lumo {

// Static text with a VNI-typed caption, shown in Vietnamese. The shown text
// is the QLabel text, so screen readers announce exactly what is on screen.
// An optional bullet glyph is painted in its own colour left of the text.
class UniLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit UniLabel(QWidget* parent = nullptr);
    explicit UniLabel(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    QColor foreColor() const;
    void setForeColor(const QColor& color);

    // A null glyph means no bullet.
    void setBullet(QChar glyph, const QColor& color);
    QChar bulletGlyph() const { return m_bulletGlyph; }

signals:
    // A click on the label; only a label someone listens to takes the press.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_caption;
    QChar m_bulletGlyph;
    QColor m_bulletColor;
};

} // namespace lumo
