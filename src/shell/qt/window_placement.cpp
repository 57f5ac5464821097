#include "shell/qt/window_placement.h"

#include <QBitmap>
#include <QWidget>
#include <QWindow>

namespace lumo {

void SetTopMost(QWidget* window, bool topMost)
{
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topMost);
    // Change the native window in place: QWidget::setWindowFlags would hide
    // and re-create it.
    window->overrideWindowFlags(flags);
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(flags);
    if (!window->isVisible()) {
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->show();
    }
    if (topMost)
        window->raise();
}

void SetLayeredColorKey(QWidget* window, const QBitmap& keyPixels)
{
    window->setMask(keyPixels);
}

} // namespace lumo
