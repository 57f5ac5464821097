#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace lumo {

// Processes events until `done()` holds or `ms` have passed; returns done().
template <typename Pred>
bool waitUntil(Pred done, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return done();
}

} // namespace lumo
