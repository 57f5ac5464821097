#pragma once

#include <QPalette>
#include <QWidget>

namespace lumo {

// A stand-in for one frame of the main window's tab strip: 6195 x 3075
// twips, the pale green of the views.
inline QWidget* makeViewFrame(QWidget* parent = nullptr)
{
    auto* frame = new QWidget(parent);
    frame->resize(413, 205);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, QColor(192, 255, 192));
    frame->setPalette(pal);
    frame->setAutoFillBackground(true);
    return frame;
}

} // namespace lumo
