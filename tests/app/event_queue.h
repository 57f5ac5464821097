#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

namespace lumo {

// Delivers every posted event, due timer and ready socket, and whatever they
// set off in turn, until nothing is left to deliver: all that an action
// already set going has happened. A test then asserts that something did
// not happen without waiting a fixed time for it. False when the queue never
// empties (a timer of 0 ms that restarts itself forever).
inline bool drainEvents()
{
    constexpr int kMaxRounds = 10000;
    QAbstractEventDispatcher* dispatcher = QThread::currentThread()->eventDispatcher();
    for (int round = 0; round < kMaxRounds; ++round) {
        QCoreApplication::sendPostedEvents();
        if (!dispatcher->processEvents(QEventLoop::AllEvents))
            return true;
    }
    return false;
}

} // namespace lumo
