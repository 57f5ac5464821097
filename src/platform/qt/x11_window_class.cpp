/*
 * Sets the application name, then on X11 only creates a native window that is destroyed as the
 * function returns; off X11 only the name is set.
 */
#include "platform/qt/x11_window_class.h"

#include <QGuiApplication>
#include <QWindow>

namespace lumo {

void settleX11WindowClass(const QString& name)
{
    QCoreApplication::setApplicationName(name);
    if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return;
    QWindow first;
    first.create();
}

} // namespace lumo
