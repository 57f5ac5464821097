#pragma once

#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace lumo {

// Polls until `done` holds or `limitMs` passes, processing events meanwhile.
inline bool waitUntil(const std::function<bool()>& done, int limitMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Runs `act` on the next modal widget once it is up (polled, time-limited),
// so a test can drive a box that blocks in exec().
inline void whenModal(std::function<void(QWidget*)> act, int limitMs = 5000)
{
    auto* poll = new QTimer;
    auto* started = new QElapsedTimer;
    started->start();
    QObject::connect(poll, &QTimer::timeout, [poll, started, act = std::move(act), limitMs] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool timedOut = started->elapsed() > limitMs;
        if (!modal && !timedOut)
            return;
        poll->stop();
        poll->deleteLater();
        delete started;
        if (modal)
            act(modal);
    });
    poll->start(10);
}

// The button of `box` whose text is `text`, or null.
inline QAbstractButton* buttonWithText(QWidget* box, const QString& text)
{
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace lumo
