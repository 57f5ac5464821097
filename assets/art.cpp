#include "art.h"

#include <QGuiApplication>

namespace {

// Picks the @2x file on screens scaled above 1.5.
QPixmap scaled(const QString& name)
{
    const bool large = qApp && qApp->devicePixelRatio() > 1.5;
    QPixmap pixmap(QStringLiteral(":/art/%1%2.png").arg(name, large ? QStringLiteral("@2x") : QString()));
    if (large)
        pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}

} // namespace

namespace lumo::art {

QPixmap skin()
{
    return scaled(QStringLiteral("skin"));
}

QPixmap splash()
{
    return scaled(QStringLiteral("splash"));
}

QIcon appIcon()
{
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/art/icon_%1.png").arg(side), QSize(side, side));
    return icon;
}

} // namespace lumo::art
