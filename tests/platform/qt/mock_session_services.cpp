/*
 * Runs mock desktop services on a bus connection owned by a thread of its own: GNOME's display
 * configuration, KDE's shortcut component, a notification server and a StatusNotifierWatcher. The
 * constructor starts the thread and blocks until run() has registered every requested service or
 * given up, so ready() is settled when it returns. Each mock writes what it is asked into the
 * SessionLog. A mutex guards that log because the mocks write from the service thread while the
 * test reads from its own. The send methods emit signals through the same named connection the
 * thread opened, so they come from the mock services' side of the bus.
 */
#include "platform/qt/mock_session_services.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QUuid>
#include <QVariantMap>

namespace lumo {

namespace {

constexpr auto kNotifications = "org.freedesktop.Notifications";
constexpr auto kNotificationsPath = "/org/freedesktop/Notifications";
constexpr auto kWatcher = "org.kde.StatusNotifierWatcher";
constexpr auto kWatcherPath = "/StatusNotifierWatcher";

// Offers only the PowerSaveMode property; a write is kept and logged, so a later read returns the
// new mode.
class MockDisplayConfig : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.DisplayConfig")
    Q_PROPERTY(int PowerSaveMode READ powerSaveMode WRITE setPowerSaveMode)
public:
    MockDisplayConfig(int mode, SessionLog& log) : m_mode(mode), m_log(log) {}
    int powerSaveMode() const { return m_mode; }
    void setPowerSaveMode(int mode)
    {
        m_mode = mode;
        m_log.add(QStringLiteral("Set PowerSaveMode"), {mode});
    }

private:
    int m_mode;
    SessionLog& m_log;
};

class MockShortcutComponent : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.kglobalaccel.Component")
public:
    MockShortcutComponent(QStringList actions, SessionLog& log) : m_actions(std::move(actions)), m_log(log) {}

public slots:
    Q_SCRIPTABLE QStringList shortcutNames() { return m_actions; }
    Q_SCRIPTABLE void invokeShortcut(const QString& action) { m_log.add(QStringLiteral("invokeShortcut"), {action}); }

private:
    QStringList m_actions;
    SessionLog& m_log;
};

// Reads the host flag through a reference to an atomic that the test's thread may change, so the
// property always gives the latest value without a lock.
class MockStatusNotifierWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
public:
    explicit MockStatusNotifierWatcher(const std::atomic<bool>& host) : m_host(host) {}
    bool hostRegistered() const { return m_host; }

private:
    const std::atomic<bool>& m_host;
};

class MockNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    static constexpr uint kFirstId = 101; // unlike the program's own numbers

    MockNotificationServer(QStringList capabilities, SessionLog& log)
        : m_capabilities(std::move(capabilities)), m_log(log)
    {}

public slots:
    Q_SCRIPTABLE QStringList GetCapabilities() { return m_capabilities; }
    // The id handed back is logged as the ninth argument, so a test can learn the server's id for
    // a notice and send signals about it.
    Q_SCRIPTABLE uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
                             const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        m_log.add(QStringLiteral("Notify"),
                  {appName, replacesId, icon, summary, body, actions, hints, timeout, m_nextId});
        // Ids rise by one per notice, starting from kFirstId.
        return m_nextId++;
    }
    Q_SCRIPTABLE void CloseNotification(uint id) { m_log.add(QStringLiteral("CloseNotification"), {id}); }

private:
    QStringList m_capabilities;
    SessionLog& m_log;
    uint m_nextId = kFirstId;
};

} // namespace

void SessionLog::add(const QString& method, const QVariantList& arguments)
{
    const QMutexLocker lock(&m_mutex);
    m_calls.append({method, arguments});
}

QList<SessionCall> SessionLog::calls() const
{
    const QMutexLocker lock(&m_mutex);
    // Returns a copy taken under the lock, so the test can walk it while the mocks keep adding.
    return m_calls;
}

MockSessionServices::MockSessionServices(const QString& busAddress, const SessionSetup& setup)
    : m_address(busAddress), m_setup(setup),
      m_connectionName(QStringLiteral("mock-session-") + QUuid::createUuid().toString(QUuid::Id128))
{
    start();
    // Released by run() whether the services came up or not, so the constructor never waits
    // forever on a failed setup.
    m_started.acquire();
}

MockSessionServices::~MockSessionServices()
{
    // quit() ends exec(); wait() then lets run() unregister its objects and drop the connection
    // before the members it uses are destroyed.
    quit();
    wait();
}

void MockSessionServices::run()
{
    // The connection is made inside the thread, so its objects answer from this thread's event
    // loop; the per-instance name keeps two instances from sharing one connection.
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, m_connectionName);
    const auto exported = QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportAllProperties;
    bool ok = bus.isConnected();
    // The mocks live on this stack frame, so they exist exactly as long as exec() runs and the
    // unregistering after it.
    std::optional<MockDisplayConfig> mutter;
    std::optional<MockShortcutComponent> shortcuts;
    std::optional<MockNotificationServer> notifications;
    std::optional<MockStatusNotifierWatcher> watcher;
    // A service is set up only when the setup asks for it and every earlier step has succeeded;
    // the first failure leaves the rest unregistered and ready() false.
    if (ok && m_setup.powerSaveMode) {
        mutter.emplace(*m_setup.powerSaveMode, m_log);
        ok = bus.registerObject(QStringLiteral("/org/gnome/Mutter/DisplayConfig"), &*mutter, exported) &&
             bus.registerService(QStringLiteral("org.gnome.Mutter.DisplayConfig"));
    }
    if (ok && m_setup.powerdevilActions) {
        shortcuts.emplace(*m_setup.powerdevilActions, m_log);
        ok = bus.registerObject(QStringLiteral("/component/org_kde_powerdevil"), &*shortcuts, exported) &&
             bus.registerService(QStringLiteral("org.kde.kglobalaccel"));
    }
    if (ok && m_setup.notificationCapabilities) {
        notifications.emplace(*m_setup.notificationCapabilities, m_log);
        ok = bus.registerObject(QString::fromLatin1(kNotificationsPath), &*notifications, exported) &&
             bus.registerService(QString::fromLatin1(kNotifications));
    }
    if (ok && m_setup.statusNotifierHost) {
        // The flag is set before the watcher is registered, so the first read of the property
        // already gives the setup's value.
        m_hostRegistered = *m_setup.statusNotifierHost;
        watcher.emplace(m_hostRegistered);
        ok = bus.registerObject(QString::fromLatin1(kWatcherPath), &*watcher, exported) &&
             bus.registerService(QString::fromLatin1(kWatcher));
    }
    m_ready = ok;
    m_started.release();
    // Without a working bus the event loop is skipped and the thread tidies up at once.
    if (ok)
        exec();
    // Every path is unregistered, whether or not it was registered, before the mocks on this frame
    // are destroyed.
    for (const QString& path :
         {QStringLiteral("/org/gnome/Mutter/DisplayConfig"), QStringLiteral("/component/org_kde_powerdevil"),
          QString::fromLatin1(kNotificationsPath), QString::fromLatin1(kWatcherPath)})
        bus.unregisterObject(path);
    QDBusConnection::disconnectFromBus(m_connectionName);
}

void MockSessionServices::sendActionInvoked(uint id, const QString& action)
{
    // Sent from the test's thread through the named connection, as if the notification server had
    // emitted it.
    QDBusMessage signal = QDBusMessage::createSignal(kNotificationsPath, kNotifications, "ActionInvoked");
    signal << id << action;
    QDBusConnection(m_connectionName).send(signal);
}

void MockSessionServices::sendNotificationClosed(uint id, uint reason)
{
    QDBusMessage signal = QDBusMessage::createSignal(kNotificationsPath, kNotifications, "NotificationClosed");
    signal << id << reason;
    QDBusConnection(m_connectionName).send(signal);
}

void MockSessionServices::registerStatusNotifierHost()
{
    // The property changes before the signal goes out, so a listener that reads it on hearing the
    // signal sees true.
    m_hostRegistered = true;
    QDBusConnection(m_connectionName)
        .send(QDBusMessage::createSignal(kWatcherPath, kWatcher, "StatusNotifierHostRegistered"));
}

} // namespace lumo

#include "mock_session_services.moc"
