#pragma once

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace lumo {

// Runs jobs on threads of their own and brings what they return back to
// the owner's thread. The owner may go first: it waits a bounded moment
// for the jobs under way, then leaves them to finish alone and drops what
// they return, so closing a window or quitting never waits for the network.
class BackgroundWork {
public:
    // `owner` holds this object; after `quitBound` its destruction stops
    // waiting for the jobs under way.
    BackgroundWork(QObject* owner, std::chrono::milliseconds quitBound);
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Runs `job` on a new thread, then `done` with its result on the
    // owner's thread unless the owner is gone. `job` must not throw, and
    // must not touch the owner: what it needs, it holds.
    template <typename T>
    void start(std::function<T()> job, std::function<void(T)> done)
    {
        launch([job = std::move(job), done = std::move(done)]() -> std::function<void()> {
            auto result = std::make_shared<T>(job());
            return [done, result] { done(std::move(*result)); };
        });
    }

    // For a job: a call that runs `call` on the owner's thread unless the
    // owner is gone. Safe from any thread, after the owner too.
    std::function<void(std::function<void()>)> poster() const;

    // The jobs not finished yet.
    int running() const;

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable idle;
        QObject* owner = nullptr; // null once the owner is going
        int running = 0;
    };

    void launch(std::function<std::function<void()>()> job);
    static void post(Shared& shared, std::function<void()> call);

    std::shared_ptr<Shared> m_shared;
    std::chrono::milliseconds m_quitBound;
};

} // namespace lumo
