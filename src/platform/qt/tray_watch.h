#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>

#include "platform/qt/tray_panel.h"

namespace lumo {

// Tells when the desktop's notification area comes, changes or goes, by
// signals only, so nothing runs while nothing changes: a
// StatusNotifierWatcher taking or leaving its name on the session bus or
// telling of a host, and on X11 an XEmbed tray taking the selection
// _NET_SYSTEM_TRAY_S<screen> (its MANAGER message on the root window,
// which Qt already listens to) or its window going away.
class TrayWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit TrayWatch(QObject* parent = nullptr);
    ~TrayWatch() override;

    TrayPanel panel() const { return m_panel; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void panelChanged(TrayPanel panel);

private slots:
    void recheck();

private:
    void watchTrayWindow();

    TrayPanel m_panel = TrayPanel::None;
    bool m_onX11 = false;
    std::uint32_t m_managerAtom = 0;
    std::uint32_t m_trayWindow = 0;
};

} // namespace lumo
