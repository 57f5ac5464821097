#pragma once

#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

namespace lumo {

// SIGTERM (the session's end), SIGHUP (the terminal or session gone) and
// SIGINT (Ctrl+C) delivered on the event loop instead of killing the
// process. The handler only writes the signal's number into a socket pair;
// a notifier reads it and raises received(). A signal the process was told
// to ignore (nohup) stays ignored. One instance at a time; the previous
// handlers come back when it goes.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void drain();

    int m_readEnd = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::array<struct sigaction, 3> m_previous{};
};

} // namespace lumo
