#pragma once

#include <atomic>
#include <optional>

#include <QList>
#include <QMutex>
#include <QSemaphore>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantList>

namespace lumo {

// Which desktop services the mock session offers.
struct SessionSetup {
    std::optional<int> powerSaveMode{};                    // GNOME's display configuration
    std::optional<QStringList> powerdevilActions{};        // KDE's shortcut service, powerdevil's actions
    std::optional<QStringList> notificationCapabilities{}; // a notification server
    std::optional<bool> statusNotifierHost{};              // a StatusNotifierWatcher, with a host or not yet
};

// One call a mock answered.
struct SessionCall {
    QString method;
    QVariantList arguments;
};

// What the mocks record, shared between their thread and the test's.
class SessionLog {
public:
    void add(const QString& method, const QVariantList& arguments);
    QList<SessionCall> calls() const;

private:
    mutable QMutex m_mutex;
    QList<SessionCall> m_calls;
};

// Mock desktop services on a session bus. They answer from a thread of their
// own, so the program's blocking calls get their answers while the test's
// thread waits in them.
class MockSessionServices : public QThread {
public:
    MockSessionServices(const QString& busAddress, const SessionSetup& setup);
    ~MockSessionServices() override;

    // True once every service is on the bus.
    bool ready() const { return m_ready; }
    QList<SessionCall> calls() const { return m_log.calls(); }
    // The notification server's signals, as a click on a notice or its
    // closing sends them.
    void sendActionInvoked(uint id, const QString& action);
    void sendNotificationClosed(uint id, uint reason);
    // The StatusNotifierWatcher's host registers: its property and signal.
    void registerStatusNotifierHost();

protected:
    void run() override;

private:
    QString m_address;
    SessionSetup m_setup;
    QString m_connectionName;
    SessionLog m_log;
    std::atomic<bool> m_hostRegistered = false;
    QSemaphore m_started;
    bool m_ready = false;
};

} // namespace lumo
