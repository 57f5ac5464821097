#include "shell/qt/window_placement.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QRegion>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "platform/qt/x11_selection.h"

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

void SetLayeredColorKey(QWidget* window, const QBitmap& keyPixels, SkinEdge edge)
{
    if (edge == SkinEdge::Cut) {
        window->setMask(keyPixels);
        return;
    }
    // On X11 the mask is the window's shape too: cut exactly, it would step
    // the edge again at a fractional scale.
    const QRegion shape(keyPixels);
    const QRegion wider = shape | shape.translated(1, 0) | shape.translated(-1, 0);
    window->setMask(wider | wider.translated(0, 1) | wider.translated(0, -1));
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

SkinEdge desktopSkinEdge(double artScale)
{
    const bool wayland = onWayland();
    return skinEdge(wayland, !wayland && compositingManagerRuns(), artScale);
}

void prepareSkinnedWindow(QWidget* window, SkinEdge edge)
{
    if (edge == SkinEdge::Blended)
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
