#include "shell/qt/window_placement.h"

#include <QBitmap>
#include <QImage>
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

void SetLayeredColorKey(QWidget* window, QRgb key)
{
    QImage background(window->size(), QImage::Format_RGB32);
    background.fill(Qt::black);
    window->render(&background, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    window->setMask(QBitmap::fromImage(background.createMaskFromColor(key, Qt::MaskInColor)));
}

} // namespace lumo
