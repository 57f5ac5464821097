#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "caldav/discovery.h"
#include "events/event_store.h"
#include "net/curl_http_client.h"
#include "platform/posix_file_system.h"
#include "support/caldav/fault_proxy.h"
#include "support/caldav/radicale.h"
#include "support/temp_folder.h"
#include "sync/sync_run.h"

using namespace lumo;

namespace {

const DateValue kToday = DateValue::fromYmd(2026, 12, 13);
constexpr std::int64_t kNoon = 1797163200; // 2026-12-13 12:00 UTC

// 200 events, lunar and solar, with and without a year: about 2,400
// occurrences in the window of twelve years.
std::vector<Event> twoHundredEvents()
{
    std::vector<Event> events;
    for (int i = 0; i < 200; ++i) {
        const bool lunar = i % 3 != 0;
        events.push_back({std::to_string(20000000 + i),
                          (lunar ? "Giỗ cụ " : "Sinh nhật cháu ") + std::to_string(i),
                          lunar ? EventKind::DeathAnniversary : EventKind::Birthday,
                          {lunar ? CalendarKind::Lunar : CalendarKind::Solar, 1 + i % 28, 1 + i % 12, false,
                           i % 2 ? std::optional<int>(1940 + i % 60) : std::nullopt},
                          i % 4 == 0 ? 3 : 0,
                          i % 2 ? "Làm mâm cơm ở nhà bác cả" : ""});
    }
    return events;
}

// One computer's events folder holding the 200 events, never synced.
class Home {
public:
    Home()
    {
        m_store.update([](EventsFile& file) {
            file.events = twoHundredEvents();
            return true;
        });
    }
    SyncReport sync(HttpClient& http, const std::string& calendarUrl)
    {
        const std::unique_ptr<CalendarCollection> calendar = openCollection(http, calendarUrl);
        return runSync(m_files, m_store, *calendar, kToday, kNoon);
    }

private:
    test::TempFolder m_folder;
    PosixFileSystem m_files;
    EventStore m_store{m_files, m_folder.path()};
};

// Radicale behind the fault proxy, which counts the requests, with a fresh
// calendar of its own for each call of newCalendar.
class Server {
public:
    Server() : m_proxy(m_radicale.url()), m_http({m_radicale.user(), m_radicale.password(), {}, 30}) {}
    HttpClient& http() { return m_http; }
    int requests() const { return m_proxy.requests(); }
    std::string newCalendar()
    {
        const CalendarHome home = findCalendars(m_http, m_proxy.url());
        return makeCalendar(m_http, home, "Lịch đo " + std::to_string(++m_made)).url;
    }

private:
    test::RadicaleServer m_radicale;
    test::FaultProxy m_proxy;
    CurlHttpClient m_http;
    int m_made = 0;
};

void failUnlessInStep(benchmark::State& state, const SyncReport& report)
{
    if (!report.inStep)
        state.SkipWithError(("the sync stopped short: " + report.problem).c_str());
}

// The server, the home and the calendar of the first sync, kept for the
// sync with nothing to do after it: a first sync of 2,400 resources takes
// minutes on radicale, so it runs once.
struct Synced {
    Server server;
    Home home;
    std::string calendar = server.newCalendar();
    bool done = false;
};

Synced& synced()
{
    static Synced s;
    return s;
}

} // namespace

// The first sync of 200 events to an empty calendar: every occurrence
// written with its own PUT.
static void BM_FirstSync(benchmark::State& state)
{
    Synced& s = synced();
    const int before = s.server.requests();
    for (auto _ : state) {
        failUnlessInStep(state, s.home.sync(s.server.http(), s.calendar));
        s.done = true;
    }
    state.counters["requests"] = s.server.requests() - before;
}
BENCHMARK(BM_FirstSync)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// A sync with nothing to do after the first: one sync-collection report
// with the token, answered with no change.
static void BM_NothingToDo(benchmark::State& state)
{
    Synced& s = synced();
    if (!s.done)
        failUnlessInStep(state, s.home.sync(s.server.http(), s.calendar));
    // The first after the writes takes them back by their ETags, unfetched.
    const int first = s.server.requests();
    failUnlessInStep(state, s.home.sync(s.server.http(), s.calendar));
    state.counters["requests_first"] = s.server.requests() - first;
    const int before = s.server.requests();
    for (auto _ : state)
        failUnlessInStep(state, s.home.sync(s.server.http(), s.calendar));
    state.counters["requests"] = benchmark::Counter(s.server.requests() - before, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NothingToDo)->Unit(benchmark::kMillisecond)->UseRealTime();
