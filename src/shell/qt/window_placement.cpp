#include "shell/qt/window_placement.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QImage keyToTransparent(const QImage& picture, QRgb key)
{
    // The conversion reads each format as it means (an RGB32 picture read
    // raw from a file may carry any byte as its alpha, and comes out
    // opaque). Opaque pixels are the same premultiplied, and no pixel with
    // less alpha can equal the opaque key.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb opaqueKey = key | 0xFF000000u;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        std::replace(line, line + result.width(), opaqueKey, QRgb{0});
    }
    return result;
}

void prepareSkinnedWindow(QWidget* window)
{
    // X11 keeps its cut-out opaque window: without a compositor an alpha
    // window would show black where the skin is transparent.
    if (onWayland())
        window->setAttribute(Qt::WA_TranslucentBackground);
}

bool windowsAreShaped()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QImage skinPicture(const QImage& picture, QRgb key, bool shaped)
{
    return shaped ? picture : keyToTransparent(picture, key);
}

} // namespace lumo
