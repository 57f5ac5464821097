#include "platform/qt/tray_watch.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace lumo {

TrayWatch::TrayWatch(QObject* parent) : QObject(parent)
{
    const QString watcher = QString::fromLatin1(kStatusNotifierWatcher);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        auto* owner = new QDBusServiceWatcher(watcher, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this, &TrayWatch::recheck);
        // A watcher may take its name before a panel registers as its host.
        for (const char* signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
            bus.connect(watcher, QString::fromLatin1(kStatusNotifierWatcherPath), watcher, QString::fromLatin1(signal),
                        this, SLOT(recheck()));
    }
    // qGuiApp would cast a plain QCoreApplication (the D-Bus tests') blindly.
    const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const auto* x11 = gui ? gui->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The offscreen platform answers as X11 with no connection.
    if (xcb_connection_t* c = x11 ? x11->connection() : nullptr) {
        m_onX11 = true;
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> manager(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 7, "MANAGER"), nullptr), &std::free);
        m_managerAtom = manager ? manager->atom : 0;
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    m_panel = detectTrayPanel();
    watchTrayWindow();
}

TrayWatch::~TrayWatch()
{
    if (m_onX11)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void TrayWatch::watchTrayWindow()
{
    m_trayWindow = m_onX11 ? xembedTrayWindow() : 0;
    if (m_trayWindow == 0)
        return;
    // Its destruction is the tray's end (a panel restarting or quitting).
    xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, m_trayWindow, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
}

bool TrayWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    bool changed = false;
    switch (event->response_type & 0x7f) {
    case XCB_CLIENT_MESSAGE:
        // Any selection's new manager (a tray, XSETTINGS): asking the
        // tray's owner again is cheap.
        changed = reinterpret_cast<const xcb_client_message_event_t*>(event)->type == m_managerAtom;
        break;
    case XCB_DESTROY_NOTIFY:
        changed =
            m_trayWindow != 0 && reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == m_trayWindow;
        break;
    default: break;
    }
    // Asked once the event is through, not in the middle of Qt's reading.
    if (changed)
        QMetaObject::invokeMethod(this, &TrayWatch::recheck, Qt::QueuedConnection);
    return false;
}

void TrayWatch::recheck()
{
    watchTrayWindow();
    const TrayPanel panel = detectTrayPanel();
    if (panel == m_panel)
        return;
    m_panel = panel;
    emit panelChanged(panel);
}

} // namespace lumo
