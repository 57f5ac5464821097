/*
 * Turns SIGTERM, SIGHUP and SIGINT into a Qt signal. The constructor makes a nonblocking socket
 * pair and hands its write end to an async-signal handler through a global. A notifier watches the
 * read end, and each activation drains the queued signal numbers into received(). The destructor
 * restores the handlers saved at construction before it closes both ends.
 */
#include "app/termination_signals.h"

#include <QSocketNotifier>

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

namespace lumo {

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};

// The handler's end of the pair: a handler can reach no object.
volatile int g_writeEnd = -1;

extern "C" void onTerminationSignal(int number)
{
    // write may change errno, and the code this handler interrupted may still be reading errno, so
    // it is saved here and put back after.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    Q_ASSERT(g_writeEnd < 0);
    int ends[2];
    // When socketpair fails, m_readEnd stays -1 and no handler is installed. The destructor then
    // returns at once.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    m_readEnd = ends[0];
    g_writeEnd = ends[1];
    m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::drain);

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], nullptr, &m_previous[i]);
        // A signal that was ignored at start, as under nohup, keeps that disposition. m_previous
        // still records it, so the destructor puts it back unchanged.
        if (m_previous[i].sa_handler != SIG_IGN)
            sigaction(kSignals[i], &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals()
{
    if (m_readEnd < 0)
        return;
    for (size_t i = 0; i < kSignals.size(); ++i)
        sigaction(kSignals[i], &m_previous[i], nullptr);
    delete m_notifier;
    ::close(g_writeEnd);
    g_writeEnd = -1;
    ::close(m_readEnd);
}

void TerminationSignals::drain()
{
    unsigned char numbers[16];
    ssize_t count = 0;
    // The socket is nonblocking, so the loop ends when read finds no more bytes. Several signals
    // that arrived together come out of one read of up to 16 bytes, each as its own received().
    while ((count = ::read(m_readEnd, numbers, sizeof numbers)) > 0)
        for (ssize_t i = 0; i < count; ++i)
            emit received(numbers[i]);
}

} // namespace lumo
