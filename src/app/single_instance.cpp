/*
 * Keeps one instance per user with a QLockFile whose name carries the user id, and lets later
 * starts reach the holder over an abstract Unix socket. The socket is named from the same uid and
 * a hash of the lock path. tryAcquire takes the lock and only then opens the listening socket.
 * notifyRunning is the second start's side: it sends a fixed hello line that the holder reads,
 * matches and turns into secondStart. release closes the socket and drops the lock; the destructor
 * calls it.
 */
#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace lumo {

namespace {

const QByteArray kHello = QByteArrayLiteral("second-start\n");

QString defaultFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

// The socket's address in the abstract namespace: a leading zero byte, then
// the name, no terminator.
socklen_t abstractAddress(const QString& name, sockaddr_un& address)
{
    // The name is cut to leave room for the leading zero byte in sun_path.
    const QByteArray bytes = name.toUtf8().left(sizeof address.sun_path - 1);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, bytes.constData(), static_cast<size_t>(bytes.size()));
    // The length covers the family field, the zero byte and the name only, since any further byte
    // would become part of an abstract name.
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<size_t>(bytes.size()));
}

} // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent) : QObject(parent)
{
    const QString uid = QString::number(::getuid());
    m_lockPath =
        QDir(folder.isEmpty() ? defaultFolder() : folder).filePath(QStringLiteral("lichlumo-%1.lock").arg(uid));
    // The socket belongs to the lock: another lock folder, another socket.
    const QByteArray tag = QCryptographicHash::hash(m_lockPath.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    m_serverName = QStringLiteral("lichlumo-%1-%2").arg(uid, QString::fromLatin1(tag));
}

SingleInstance::~SingleInstance()
{
    release();
}

bool SingleInstance::tryAcquire()
{
    // Already held: no second lock and no second socket.
    if (m_lock)
        return true;
    auto lock = std::make_unique<QLockFile>(m_lockPath);
    lock->setStaleLockTime(0); // only a dead holder makes the lock stale
    // A zero wait makes a live holder's lock fail this call at once.
    if (!lock->tryLock(0))
        return false;
    m_lock = std::move(lock);
    // A socket that cannot be opened or bound leaves the lock held; the guard still stands, but
    // second starts are not heard.
    listen();
    return true;
}

// A plain Unix socket rather than QLocalServer: QtNetwork and the Kerberos
// and proxy libraries behind it cost every start more than this whole class.
void SingleInstance::listen()
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    sockaddr_un address{};
    const socklen_t length = abstractAddress(m_serverName, address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return;
    }
    m_serverFd = fd;
    m_server = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_server, &QSocketNotifier::activated, this, [this] {
        // One activation can stand for several waiting connections, so accept runs until it would
        // block.
        for (;;) {
            const int peer = ::accept4(m_serverFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (peer < 0)
                return;
            // Each peer gets its own notifier, whose lambda keeps the bytes read so far across
            // wake-ups.
            auto* reader = new QSocketNotifier(peer, QSocketNotifier::Read, this);
            connect(reader, &QSocketNotifier::activated, this, [this, reader, peer, heard = QByteArray()]() mutable {
                char buffer[64];
                const ssize_t n = ::recv(peer, buffer, sizeof buffer, MSG_DONTWAIT);
                if (n > 0) {
                    heard.append(buffer, n);
                    // Waits for at least the hello minus its newline (12 of its 13 bytes) before
                    // deciding; the match is on the trimmed text, so the newline need not have
                    // arrived.
                    if (heard.size() < kHello.size() - 1)
                        return;
                    if (heard.startsWith(kHello.trimmed()))
                        emit secondStart();
                } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
                    return;
                }
                // Reached once the message is decided, at end of stream (n is 0) or on a hard
                // error. The notifier is disabled before its deferred deletion, so it fires no
                // more, and then the peer is closed.
                reader->setEnabled(false);
                reader->deleteLater();
                ::close(peer);
            });
        }
    });
}

void SingleInstance::release()
{
    // The notifier is deleted before its descriptor is closed, so it never watches a closed fd.
    delete m_server;
    m_server = nullptr;
    if (m_serverFd >= 0)
        ::close(m_serverFd);
    m_serverFd = -1;
    m_lock.reset();
}

bool SingleInstance::notifyRunning(int limitMs) const
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Example: limitMs 1500 becomes 1 s and 500000 µs.
    const timeval limit{limitMs / 1000, (limitMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    sockaddr_un address{};
    const socklen_t length = abstractAddress(m_serverName, address);
    // Connect fails at once when nothing listens on the name; the send counts only when every byte
    // of the hello went out.
    bool told = ::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
    if (told)
        told = ::send(fd, kHello.constData(), static_cast<size_t>(kHello.size()), MSG_NOSIGNAL) == kHello.size();
    ::close(fd);
    return told;
}

} // namespace lumo
