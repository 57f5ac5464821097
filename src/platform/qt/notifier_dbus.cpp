/*
 * Sends desktop notices over D-Bus and maps each one between the program's own id, handed out at
 * once, and the server's number, which arrives asynchronously. A notice sits in m_pending until
 * Notify answers, then in m_serverIds and m_ids. A withdraw() during that wait is noted in
 * m_withdrawnEarly and carried out when the answer comes. Click handlers stay in m_activated until
 * the notice is withdrawn or the server reports it closed.
 */
#include "platform/qt/notifier_dbus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace lumo {
namespace {

constexpr auto kService = "org.freedesktop.Notifications";
constexpr auto kPath = "/org/freedesktop/Notifications";
constexpr auto kInterface = "org.freedesktop.Notifications";
constexpr auto kDefaultAction = "default";
constexpr auto kAppName = u"Lịch Lumo";
constexpr auto kAppIcon = "lichlumo";
constexpr auto kDesktopEntry = "vn.lichlumo.LichLumo";
// Showing a notice waits at most this long for the server's capabilities.
constexpr int kAnswerMs = 1000;
constexpr int kServerDefaultTimeout = -1;
constexpr int kNeverExpire = 0;

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

DBusNotifier::DBusNotifier(QDBusConnection bus) : m_bus(std::move(bus))
{}

QDBusConnection& DBusNotifier::bus()
{
    // The session bus is reached only on first use; the default constructor leaves m_bus empty.
    if (!m_bus)
        m_bus.emplace(QDBusConnection::sessionBus());
    return *m_bus;
}

bool DBusNotifier::available()
{
    QDBusConnectionInterface* daemon = bus().interface();
    if (!daemon)
        return false;
    const QString service = QString::fromLatin1(kService);
    // Activatable names cover a server the bus starts on demand; activatableServiceNames() waits
    // for its reply.
    return daemon->isServiceRegistered(service) || daemon->activatableServiceNames().value().contains(service);
}

void DBusNotifier::askCapabilities()
{
    // Asked once per object: the first answer's capabilities are kept for its whole life.
    if (m_asked)
        return;
    m_asked = true;
    // The click and close signals are connected here, once, alongside the first notice.
    bus().connect(kService, kPath, kInterface, "ActionInvoked", this, SLOT(onActionInvoked(uint, QString)));
    bus().connect(kService, kPath, kInterface, "NotificationClosed", this, SLOT(onClosed(uint, uint)));
    const QDBusMessage reply = bus().call(
        QDBusMessage::createMethodCall(kService, kPath, kInterface, "GetCapabilities"), QDBus::Block, kAnswerMs);
    // A failed or timed-out call has no arguments, so both flags stay false: the body goes plain
    // and no actions are offered.
    const QStringList capabilities =
        reply.arguments().isEmpty() ? QStringList() : reply.arguments().constFirst().toStringList();
    m_markup = capabilities.contains(QStringLiteral("body-markup"));
    m_actions = capabilities.contains(QStringLiteral("actions"));
}

Notifier::Id DBusNotifier::show(const Notice& notice, std::function<void()> activated)
{
    if (!available())
        return 0;
    askCapabilities();
    // Ids start at 1, since 0 is the failure answer of show().
    const Id id = ++m_lastId;
    QStringList actions;
    // Without the actions capability the handler is dropped, never stored, so a click can reach
    // nothing.
    if (activated && m_actions) {
        // The default action is the click on the notice; its label is shown
        // only by servers that draw it as a button.
        actions << QString::fromLatin1(kDefaultAction) << QStringLiteral("Mở");
        m_activated.insert(id, std::move(activated));
    }
    const bool critical = notice.urgency == NoticeUrgency::Critical;
    // The urgency byte follows the notification spec: 2 for critical, 1 for normal.
    const QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue<uchar>(critical ? 2 : 1)},
                            {QStringLiteral("desktop-entry"), QString::fromLatin1(kDesktopEntry)}};
    const QString body = fromUtf8(notice.body);
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Notify");
    // Notify's argument order: app name, replaces-id 0 (a new notice), icon, summary, body,
    // actions, hints, timeout. A critical notice stays until dismissed.
    call << QString::fromUtf16(kAppName) << uint(0)
         << (notice.iconName.empty() ? QString::fromLatin1(kAppIcon) : fromUtf8(notice.iconName))
         << fromUtf8(notice.summary) << (m_markup ? body.toHtmlEscaped() : body) << actions << hints
         << (critical ? kNeverExpire : kServerDefaultTimeout);

    m_pending.insert(id);
    // The watcher is parented to this object and deleted after its answer.
    auto* watcher = new QDBusPendingCallWatcher(bus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, id, watcher] {
        watcher->deleteLater();
        m_pending.remove(id);
        const QDBusPendingReply<uint> reply = *watcher;
        // remove() reports whether the id had been withdrawn while pending.
        const bool withdrawn = m_withdrawnEarly.remove(id);
        if (reply.isError() || withdrawn) {
            m_activated.remove(id);
            if (!reply.isError())
                closeOnServer(reply.value());
            return;
        }
        m_serverIds.insert(id, reply.value());
        m_ids.insert(reply.value(), id);
    });
    return id;
}

void DBusNotifier::withdraw(Id id)
{
    m_activated.remove(id);
    // Example: show() returns 5 and withdraw(5) comes before Notify answers; 5 is marked here, and
    // the answer handler then closes the server's notice and stores nothing.
    if (m_pending.contains(id)) {
        m_withdrawnEarly.insert(id);
        return;
    }
    if (const auto serverId = m_serverIds.constFind(id); serverId != m_serverIds.cend()) {
        closeOnServer(*serverId);
        m_ids.remove(*serverId);
        m_serverIds.erase(serverId);
    }
}

void DBusNotifier::closeOnServer(uint serverId)
{
    QDBusMessage close = QDBusMessage::createMethodCall(kService, kPath, kInterface, "CloseNotification");
    close << serverId;
    // Sent without waiting for a reply.
    bus().send(close);
}

void DBusNotifier::onActionInvoked(uint serverId, const QString& action)
{
    const auto id = m_ids.constFind(serverId);
    // Only the default action, the click on the notice, runs the handler.
    if (id == m_ids.cend() || action != QLatin1String(kDefaultAction))
        return;
    // A copy: the handler may withdraw its own notice.
    if (const std::function<void()> activated = m_activated.value(*id))
        activated();
}

void DBusNotifier::onClosed(uint serverId, uint)
{
    const auto id = m_ids.constFind(serverId);
    if (id == m_ids.cend())
        return;
    // The server closed it (user, timeout), so both mappings and the handler go, and a later
    // withdraw() finds nothing.
    m_activated.remove(*id);
    m_serverIds.remove(*id);
    m_ids.erase(id);
}

} // namespace lumo
