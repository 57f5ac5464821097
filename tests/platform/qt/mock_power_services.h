#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace lumo {

struct RecordedCall {
    QString interface;
    QString method;
    QVariantList arguments;
    bool interactiveAuthorizationAllowed = false;
};

// Records calls made to it; with `holdReplies`, keeps callers waiting until
// refuseHeld() answers them with an access-denied error; with `refuseWith`,
// answers each call at once with that D-Bus error.
class MockService : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    MockService(QDBusConnection bus, QList<RecordedCall>& log);

    void refuseHeld();

    bool holdReplies = false;
    QString refuseWith;

signals:
    // Right after the call has been added to the log.
    void recorded(const RecordedCall& call);

protected:
    void record(const QString& method, const QVariantList& arguments);

private:
    QDBusConnection m_bus;
    QList<RecordedCall>& m_log;
    QList<QDBusMessage> m_held;
};

class MockLogind : public MockService {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    using MockService::MockService;

public slots:
    Q_SCRIPTABLE void PowerOff(bool interactive) { record(QStringLiteral("PowerOff"), {interactive}); }
    Q_SCRIPTABLE void Reboot(bool interactive) { record(QStringLiteral("Reboot"), {interactive}); }
    Q_SCRIPTABLE void TerminateSession(const QString& id) { record(QStringLiteral("TerminateSession"), {id}); }
};

class MockSystemd : public MockService {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Manager")
public:
    using MockService::MockService;

public slots:
    Q_SCRIPTABLE void PowerOff() { record(QStringLiteral("PowerOff"), {}); }
    Q_SCRIPTABLE void Reboot() { record(QStringLiteral("Reboot"), {}); }
};

} // namespace lumo
