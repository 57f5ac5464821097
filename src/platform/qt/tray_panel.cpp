/*
 * Decides the tray protocol by asking directly. First comes the StatusNotifierWatcher's
 * IsStatusNotifierHostRegistered property on the session bus, then the owner of the XEmbed tray
 * selection.
 */
#include "platform/qt/tray_panel.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

#include "platform/qt/x11_selection.h"

namespace lumo {

bool statusNotifierHostRegistered()
{
    const QString watcher = QString::fromLatin1(kStatusNotifierWatcher);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // With no bus or no watcher name, the answer is false without any call.
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(watcher))
        return false;
    QDBusMessage get =
        QDBusMessage::createMethodCall(watcher, QString::fromLatin1(kStatusNotifierWatcherPath),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << watcher << QStringLiteral("IsStatusNotifierHostRegistered");
    // Blocks up to 2000 ms; an error, a timeout or an empty reply gives false.
    const QDBusMessage reply = bus.call(get, QDBus::Block, 2000);
    // Properties.Get wraps its value in a variant, so QDBusVariant is unwrapped first.
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

std::uint32_t xembedTrayWindow()
{
    return screenSelectionOwner("_NET_SYSTEM_TRAY_S");
}

TrayPanel detectTrayPanel()
{
    if (statusNotifierHostRegistered())
        return TrayPanel::StatusNotifier;
    return xembedTrayWindow() != 0 ? TrayPanel::XEmbed : TrayPanel::None;
}

} // namespace lumo
