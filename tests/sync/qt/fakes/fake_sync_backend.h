#pragma once

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/file_error.h"
#include "sync/qt/sync_backend.h"

namespace lumo {

// A sync backend that records what it was asked, on which thread, and
// answers from queues the test fills. A closed gate holds every call at
// its start until opened, as a slow server would. Shared by the functions
// it hands out, so a call left running outlives the test's scope safely.
struct FakeSyncState {
    std::mutex mutex;
    std::condition_variable changed;
    bool gateOpen = true;
    bool setUp = true;
    std::optional<SyncAccount> account; // with setUp
    int running = 0;                    // calls inside the backend now
    int mostAtOnce = 0;                 // the most calls inside at one time
    int syncs = 0;                      // syncs begun
    int finds = 0;
    int turnedOff = 0;
    std::vector<std::thread::id> threads; // of every call but isSetUp
    std::vector<SyncLogin> findLogins;
    std::vector<std::string> madeNames;
    std::vector<SyncSetup> saved;
    std::deque<SyncReport> reports; // empty: in step
    std::deque<FoundCalendars> found;
    std::deque<std::optional<SetupProblem>> saveAnswers; // empty: saved
    bool throwFileError = false;
    std::vector<std::size_t> progressTotals; // a sync reports 0..n of each

    // Holds the calls from now on, until open().
    void close()
    {
        const std::lock_guard lock(mutex);
        gateOpen = false;
    }
    void open()
    {
        const std::lock_guard lock(mutex);
        gateOpen = true;
        changed.notify_all();
    }
    int inside()
    {
        const std::lock_guard lock(mutex);
        return running;
    }
    template <typename T>
    T read(T FakeSyncState::*member)
    {
        const std::lock_guard lock(mutex);
        return this->*member;
    }

    // Enters a call: counts it and waits at the gate.
    void enter(std::unique_lock<std::mutex>& lock)
    {
        threads.push_back(std::this_thread::get_id());
        ++running;
        mostAtOnce = std::max(mostAtOnce, running);
        changed.notify_all();
        changed.wait(lock, [this] { return gateOpen; });
    }
    void leave()
    {
        --running;
        changed.notify_all();
    }
};

inline SyncBackend fakeBackend(const std::shared_ptr<FakeSyncState>& state)
{
    SyncBackend backend;
    backend.find = [state](const SyncLogin& login) {
        std::unique_lock lock(state->mutex);
        ++state->finds;
        state->enter(lock);
        state->findLogins.push_back(login);
        FoundCalendars answer;
        if (!state->found.empty()) {
            answer = state->found.front();
            state->found.pop_front();
        } else {
            answer.home = CalendarHome{};
        }
        state->leave();
        return answer;
    };
    backend.makeCalendar = [state](const SyncLogin&, const CalendarHome& home, const std::string& name) {
        std::unique_lock lock(state->mutex);
        state->enter(lock);
        state->madeNames.push_back(name);
        state->leave();
        return MadeCalendar{CalendarInfo{home.homeUrl + "lichlumo/", name, true, true}, {}};
    };
    backend.saveSetup = [state](const SyncSetup& setup) {
        std::unique_lock lock(state->mutex);
        state->enter(lock);
        state->saved.push_back(setup);
        std::optional<SetupProblem> answer;
        if (!state->saveAnswers.empty()) {
            answer = state->saveAnswers.front();
            state->saveAnswers.pop_front();
        }
        if (!answer)
            state->setUp = true;
        state->leave();
        return answer;
    };
    backend.sync = [state](const SyncProgress& progress) {
        std::unique_lock lock(state->mutex);
        ++state->syncs;
        state->enter(lock);
        const std::vector<std::size_t> totals = state->progressTotals;
        SyncReport report;
        report.inStep = true;
        if (!state->reports.empty()) {
            report = state->reports.front();
            state->reports.pop_front();
        }
        const bool fileError = state->throwFileError;
        state->leave();
        lock.unlock();
        for (const std::size_t total : totals)
            for (std::size_t done = 0; done <= total; ++done)
                progress(done, total);
        if (fileError)
            throw FileError("write", "/nowhere/events.txt", 28);
        return report;
    };
    backend.isSetUp = [state] {
        const std::lock_guard lock(state->mutex);
        return state->setUp;
    };
    backend.account = [state]() -> std::optional<SyncAccount> {
        const std::lock_guard lock(state->mutex);
        return state->setUp ? state->account : std::nullopt;
    };
    backend.turnOff = [state] {
        std::unique_lock lock(state->mutex);
        state->enter(lock);
        ++state->turnedOff;
        state->setUp = false;
        state->leave();
    };
    return backend;
}

} // namespace lumo
