#include "sync/qt/background_work.h"

#include <thread>

namespace lumo {

BackgroundWork::BackgroundWork(QObject* owner, std::chrono::milliseconds quitBound)
    : m_shared(std::make_shared<Shared>()), m_quitBound(quitBound)
{
    m_shared->owner = owner;
}

BackgroundWork::~BackgroundWork()
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->owner = nullptr;
    // A job about to end may still save its state; one that waits for the
    // network is left behind (the sync's files are written crash-safe).
    m_shared->idle.wait_for(lock, m_quitBound, [this] { return m_shared->running == 0; });
}

void BackgroundWork::post(Shared& shared, std::function<void()> call)
{
    // Under the lock, so the owner cannot begin to go in between; once it
    // is gone Qt drops what was posted to it.
    const std::lock_guard lock(shared.mutex);
    if (shared.owner)
        QMetaObject::invokeMethod(shared.owner, std::move(call), Qt::QueuedConnection);
}

std::function<void(std::function<void()>)> BackgroundWork::poster() const
{
    return [shared = m_shared](std::function<void()> call) { post(*shared, std::move(call)); };
}

int BackgroundWork::running() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->running;
}

void BackgroundWork::launch(std::function<std::function<void()>()> job)
{
    {
        const std::lock_guard lock(m_shared->mutex);
        ++m_shared->running;
    }
    std::thread([shared = m_shared, job = std::move(job)] {
        post(*shared, job());
        const std::lock_guard lock(shared->mutex);
        --shared->running;
        shared->idle.notify_all();
    }).detach();
}

} // namespace lumo
