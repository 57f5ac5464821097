#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace lumo {

// Container with a gradient header strip and body, a line under the header,
// a frame, an optional caption centred in the header and an optional small
// picture at the header's left. Mouse and key events it does not use reach
// the parent as usual.
class GradientPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeaderHeight = 18;  // pixels
    static constexpr int kPictureInset = 2;   // pixels from the left and top
    static constexpr int kPictureSide = 15;   // longer side of the shown picture
    static constexpr int kPictureLineGap = 2; // picture to its separator

    explicit GradientPanel(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QColor colorTop() const { return m_colorTop; }
    void setColorTop(const QColor& color);
    QColor colorBottom() const { return m_colorBottom; }
    void setColorBottom(const QColor& color);
    void setForeColor(const QColor& color);
    void setBorderColor(const QColor& color);
    // A null picture, or one that failed to load, shows none.
    void setPicture(const QPixmap& picture);
    bool hasPicture() const { return !m_picture.isNull(); }
    // Where the picture is shown, scaled to fit kPictureSide.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    QColor m_colorTop{255, 255, 255};
    QColor m_colorBottom{218, 233, 243};
    QColor m_foreColor;
    QColor m_borderColor;
    QPixmap m_picture;
};

} // namespace lumo
