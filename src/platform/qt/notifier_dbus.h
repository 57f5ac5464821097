#pragma once

#include <optional>

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QSet>

#include "platform/notifier.h"

namespace lumo {

// The desktop notification service (org.freedesktop.Notifications) on the
// given bus, or on the session bus, reached at the first call. Its
// capabilities are asked once: bodies are escaped where the server reads
// markup, and a click is asked for only where it offers actions.
class DBusNotifier : public QObject, public Notifier {
    Q_OBJECT
public:
    DBusNotifier() = default;
    explicit DBusNotifier(QDBusConnection bus);

    bool available() override;
    Id show(const Notice& notice, std::function<void()> activated) override;
    void withdraw(Id id) override;

private slots:
    void onActionInvoked(uint serverId, const QString& action);
    void onClosed(uint serverId, uint reason);

private:
    QDBusConnection& bus();
    void askCapabilities();
    void closeOnServer(uint serverId);

    std::optional<QDBusConnection> m_bus;
    bool m_asked = false;
    bool m_markup = false;
    bool m_actions = false;
    Id m_lastId = 0;
    QSet<Id> m_pending;          // handed over, the server's number not yet known
    QSet<Id> m_withdrawnEarly;   // withdrawn while pending
    QHash<Id, uint> m_serverIds; // notices the server has numbered
    QHash<uint, Id> m_ids;       // the same, by the server's number
    QHash<Id, std::function<void()>> m_activated;
};

} // namespace lumo
