#pragma once

#include <QComboBox>
#include <QPalette>
#include <QWidget>

#include "shell/qt/win_colour.h"

namespace lumo {

// A stand-in for one frame of the main window's tab strip: 6195 x 3075
// twips, the pale green of the views.
inline QWidget* makeViewFrame(QWidget* parent = nullptr)
{
    auto* frame = new QWidget(parent);
    frame->resize(413, 205);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, winColour(kBoardGreen));
    frame->setPalette(pal);
    frame->setAutoFillBackground(true);
    return frame;
}

// Picks entry `index` of a list as the user does: only a choice made by the
// user (activated) acts, not a change of the current index alone.
inline void choose(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

} // namespace lumo
