#pragma once

#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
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

// Acts once on the next modal widget of type T, polled every 10 ms for at
// most `limitMs`, so a test can drive a box that blocks in exec(). The poll
// ends with the watch: `act` never runs after the scope that owns the watch
// (and whatever `act` captured) is gone.
template <typename T>
class ModalWatch {
public:
    ModalWatch(std::function<void(T*)> act, int limitMs) : m_act(std::move(act)), m_limitMs(limitMs)
    {
        m_started.start();
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_poll.start(10);
    }
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

private:
    void poll()
    {
        T* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!modal && m_started.elapsed() <= m_limitMs)
            return;
        m_poll.stop();
        if (modal)
            m_act(modal);
    }

    QTimer m_poll;
    QElapsedTimer m_started;
    std::function<void(T*)> m_act;
    int m_limitMs;
};

// Keep the result alive until the modal widget has been handled.
template <typename T = QWidget>
[[nodiscard]] std::unique_ptr<ModalWatch<T>> whenModal(std::function<void(T*)> act, int limitMs = 5000)
{
    return std::make_unique<ModalWatch<T>>(std::move(act), limitMs);
}

// The button of `box` whose text is `text`, or null.
inline QAbstractButton* buttonWithText(QWidget* box, const QString& text)
{
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// The program's captions of the message box buttons.
inline const QString kYes = QStringLiteral("&C\u00F3");
inline const QString kNo = QStringLiteral("&Kh\u00F4ng");

// What the message boxes raised by an action showed.
struct SeenBox {
    QString title;
    QString text;
    int count = 0; // boxes answered
};

// Runs `action` and answers the message box it raises (if any, within
// `limitMs`) with the button captioned `answer`, or with its first button
// when `answer` is empty.
inline SeenBox answerBox(const std::function<void()>& action, const QString& answer = {}, int limitMs = 5000)
{
    SeenBox seen;
    const auto watch = whenModal<QMessageBox>(
        [&](QMessageBox* box) {
            ++seen.count;
            seen.title = box->windowTitle();
            seen.text = box->text();
            QAbstractButton* button = answer.isEmpty() ? box->buttons().front() : buttonWithText(box, answer);
            if (button)
                button->click();
            else
                box->reject();
        },
        limitMs);
    action();
    return seen;
}

} // namespace lumo
