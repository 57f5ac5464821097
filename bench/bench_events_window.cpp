// Opening the events window with 1,000 events, on the offscreen platform:
// construction, showing, reading the list and the first paint. Target:
// under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <string>

#include "events/event_store.h"
#include "events/qt/events_window.h"
#include "platform/posix_file_system.h"
#include "platform/qt/clock.h"

using namespace lumo;

namespace {

// Lunar giỗ and solar birthdays spread over the year, half with a note.
void writeThousandEvents(EventStore& store)
{
    store.update([](EventsFile& file) {
        for (int i = 0; i < 1000; ++i) {
            Event e;
            e.id = std::to_string(10000000 + i);
            e.name = "Giỗ cụ " + std::to_string(i) + " (ông bà nội, họ Nguyễn Văn)";
            if (i % 4 == 3) {
                e.kind = EventKind::Birthday;
                // Days stay within 1..28 and months within 1..12, so each solar date exists in
                // every year. For example, i = 3 gives 4/4/1953.
                e.date = {CalendarKind::Solar, 1 + i % 28, 1 + i % 12, false, 1950 + i % 70};
            } else {
                e.kind = EventKind::DeathAnniversary;
                // Days 1..29 avoid day 30, which not every lunar month has, and these events have
                // no year.
                e.date = {CalendarKind::Lunar, 1 + i % 29, 1 + i % 12, false, {}};
            }
            e.remindDays = i % 4 == 0 ? 3 : 0;
            e.note = i % 2 ? "Làm mâm cơm ở nhà bác cả" : "";
            file.events.push_back(e);
        }
        return true;
    });
}

void BM_EventsWindowOpens(benchmark::State& state)
{
    QTemporaryDir data;
    // A temporary XDG_DATA_HOME, from which the events folder is derived, keeps these events apart
    // from any real ones. It is unset again at the end.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    PosixFileSystem files;
    EventStore store(files, eventsFolder(qgetenv("XDG_DATA_HOME").constData(), nullptr));
    writeThousandEvents(store);
    SystemClock clock;
    for (auto _ : state) {
        // Only construction, present() and one round of event processing are timed.
        auto* window = new EventsWindow(store, files, clock);
        window->present();
        QApplication::processEvents();
        // Deletion and the events it leaves queued are drained with timing paused, so the next
        // timed iteration starts without them.
        state.PauseTiming();
        delete window;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    qunsetenv("XDG_DATA_HOME");
}
BENCHMARK(BM_EventsWindowOpens)->Unit(benchmark::kMillisecond);

} // namespace
