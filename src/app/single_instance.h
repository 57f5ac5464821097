#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;

namespace lumo {

// One running program per user. The guard is a lock file in the user's
// runtime folder: a lock left by a crashed or killed instance is taken over
// at once, a live holder keeps it. The holder also listens on an
// abstract-namespace socket (nothing left behind when killed) so a second
// start can tell it that someone is looking for it.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // `folder` empty: the runtime folder, else the temporary folder.
    explicit SingleInstance(const QString& folder = QString(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process now holds the guard.
    bool tryAcquire();
    // Gives the guard and the socket back, as at the program's end.
    void release();
    // From a second start: tell the holder. Waits at most `limitMs`.
    bool notifyRunning(int limitMs = 1000) const;

    QString lockPath() const { return m_lockPath; }
    QString serverName() const { return m_serverName; }

signals:
    // A second start happened while this process holds the guard.
    void secondStart();

private:
    void listen();

    QString m_lockPath;
    QString m_serverName;
    std::unique_ptr<QLockFile> m_lock;
    int m_serverFd = -1;
    QSocketNotifier* m_server = nullptr;
};

} // namespace lumo
