// Start-up of the real window program: from process start to its main
// window mapped on the X server, and its resident memory once idle, side by
// side with two yardsticks of the same size started the same way in the
// same run, on a private session bus: an empty Qt window, and a fair floor
// (that window with one line of Vietnamese in a DejaVu face and a tray
// icon, bench/empty_window.cpp --text-and-tray). Needs an X server: uses
// $DISPLAY, or starts a private Xvfb with a trayer notification area.
// Each iteration starts the three in turns (the first one rotating), so a
// busy machine slows them alike. Reported time: the program's mean, process
// start to the window mapped; ms and rss_mb (after 1 s idle): the program's
// medians; empty_* and floor_*: the yardsticks'; time_ratio and rss_ratio
// (against the empty window, targets 1.5 and 1.3) and floor_time_ratio and
// floor_rss_ratio (against the floor, targets 1.25 and 1.2): the medians of
// the iterations' ratios, with the time ratios' quartiles in *_q1 and *_q3.

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kMainWidth = 514;
constexpr int kMainHeight = 421;

struct Xvfb {
    pid_t pid = 0;
    std::string display;
    Xvfb()
    {
        if (const char* existing = std::getenv("DISPLAY"); existing && *existing) {
            display = existing;
            return;
        }
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            dup2(fds[1], 3);
            execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // The number may come in pieces before its line feed.
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            display = ":" + number;
    }
    ~Xvfb()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

// A notification area on the private server, as a desktop has one: without
// any the program starts in its no-tray mode and shows a notice, which the
// idle memory would count. Missing trayer leaves it so.
struct TrayHost {
    pid_t pid = 0;
    explicit TrayHost(const std::string& display)
    {
        pid = fork();
        if (pid == 0) {
            setenv("DISPLAY", display.c_str(), 1);
            execlp("trayer", "trayer", "--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32",
                   "--SetDockType", "true", "--transparent", "false", static_cast<char*>(nullptr));
            _exit(127);
        }
        // Ready once it owns the tray selection (within 2 s, or never).
        xcb_connection_t* conn = xcb_connect(display.c_str(), nullptr);
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, 19, "_NET_SYSTEM_TRAY_S0"), nullptr);
        for (int i = 0; atom && i < 200; ++i) {
            xcb_get_selection_owner_reply_t* owner =
                xcb_get_selection_owner_reply(conn, xcb_get_selection_owner(conn, atom->atom), nullptr);
            const bool owned = owner && owner->owner != XCB_NONE;
            std::free(owner);
            if (owned)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::free(atom);
        xcb_disconnect(conn);
    }
    ~TrayHost()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

// A session bus of the benchmark's own, as every desktop session has one
// (without any, libdbus forks to try to start one, which a desktop never
// pays), configured as the tests' private buses.
struct SessionBus {
    pid_t pid = 0;
    std::string address;
    SessionBus()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            dup2(fds[1], 3);
            const std::string option = std::string("--config-file=") + LICHLUMO_BUS_CONFIG;
            execlp("dbus-daemon", "dbus-daemon", option.c_str(), "--nofork", "--nopidfile", "--print-address=3",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char buf[512] = {};
        const ssize_t n = read(fds[0], buf, sizeof buf - 1);
        close(fds[0]);
        if (n > 0)
            address = std::string(buf).substr(0, std::string(buf).find('\n'));
    }
    ~SessionBus()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

// `argument` may be null.
pid_t startProgram(const char* path, const char* argument, const std::string& display, const std::string& runtimeDir,
                   const std::string& busAddress)
{
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", busAddress.c_str(), 1);
        execl(path, path, argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Waits for a top-level window of the main window's size to be mapped.
bool waitForMainWindow(xcb_connection_t* conn)
{
    std::set<xcb_window_t> candidates;
    while (xcb_generic_event_t* event = xcb_wait_for_event(conn)) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> guard(event, &std::free);
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (created->width == kMainWidth && created->height == kMainHeight)
                candidates.insert(created->window);
            break;
        }
        case XCB_MAP_NOTIFY:
            if (candidates.count(reinterpret_cast<xcb_map_notify_event_t*>(event)->window))
                return true;
            break;
        }
    }
    return false;
}

double residentMb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

// The middle value; the mean of the two middle ones for an even count.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double quartile(std::vector<double> values, int which)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return which == 1 ? median({values.begin(), values.begin() + static_cast<long>(n / 2)})
                      : median({values.begin() + static_cast<long>((n + 1) / 2), values.end()});
}

struct Run {
    double seconds = -1;
    double rssMb = 0;
};

void BM_StartToMainWindowShown(benchmark::State& state)
{
    // One server (and its tray) for every repetition of the process.
    static const Xvfb server;
    static const std::unique_ptr<TrayHost> tray = server.pid > 0 ? std::make_unique<TrayHost>(server.display) : nullptr;
    xcb_connection_t* conn = xcb_connect(server.display.c_str(), nullptr);
    if (xcb_connection_has_error(conn)) {
        xcb_disconnect(conn);
        state.SkipWithError("no X server");
        return;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(conn, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(conn);
    const SessionBus bus;
    if (bus.address.empty()) {
        xcb_disconnect(conn);
        state.SkipWithError("no session bus");
        return;
    }

    // Start to the window mapped, then the memory after 1 s idle.
    const auto measure = [conn, &bus](const char* path, const char* argument) {
        // A session's runtime folder is a tmpfs (/run/user/UID): on a disk
        // folder the single-instance lock's sync alone would cost ~13 ms.
        char runtime[] = "/dev/shm/bench_shell.XXXXXX";
        if (!mkdtemp(runtime)) {
            std::snprintf(runtime, sizeof runtime, "/tmp/bsh.XXXXXX");
            mkdtemp(runtime);
        }
        Run run;
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = startProgram(path, argument, server.display, runtime, bus.address);
        if (waitForMainWindow(conn))
            run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        run.rssMb = residentMb(pid);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::system((std::string("rm -rf ") + runtime).c_str());
        return run;
    };

    std::vector<double> programMs, programMb, emptyMs, emptyMb, floorMs, floorMb;
    std::vector<double> timeRatios, rssRatios, floorTimeRatios, floorRssRatios;
    int first = 0;
    for (auto _ : state) {
        Run runs[3]; // the program, the empty window, the floor
        for (int k = 0; k < 3; ++k) {
            const int which = (first + k) % 3;
            runs[which] = which == 0 ? measure(LICHLUMO_PATH, nullptr)
                                     : measure(EMPTY_WINDOW_PATH, which == 2 ? "--text-and-tray" : nullptr);
        }
        first = (first + 1) % 3;
        const Run& one = runs[0];
        const Run& empty = runs[1];
        const Run& floor = runs[2];
        if (one.seconds < 0 || empty.seconds < 0 || floor.seconds < 0) {
            state.SkipWithError("a window was never shown");
            break;
        }
        state.SetIterationTime(one.seconds);
        programMs.push_back(one.seconds * 1000);
        programMb.push_back(one.rssMb);
        emptyMs.push_back(empty.seconds * 1000);
        emptyMb.push_back(empty.rssMb);
        floorMs.push_back(floor.seconds * 1000);
        floorMb.push_back(floor.rssMb);
        timeRatios.push_back(one.seconds / empty.seconds);
        rssRatios.push_back(one.rssMb / empty.rssMb);
        floorTimeRatios.push_back(one.seconds / floor.seconds);
        floorRssRatios.push_back(one.rssMb / floor.rssMb);
    }
    xcb_disconnect(conn);
    if (timeRatios.empty())
        return;
    state.counters["ms"] = median(programMs);
    state.counters["rss_mb"] = median(programMb);
    state.counters["empty_ms"] = median(emptyMs);
    state.counters["empty_rss_mb"] = median(emptyMb);
    state.counters["time_ratio"] = median(timeRatios);
    state.counters["time_ratio_q1"] = quartile(timeRatios, 1);
    state.counters["time_ratio_q3"] = quartile(timeRatios, 3);
    state.counters["rss_ratio"] = median(rssRatios);
    state.counters["floor_ms"] = median(floorMs);
    state.counters["floor_rss_mb"] = median(floorMb);
    state.counters["floor_time_ratio"] = median(floorTimeRatios);
    state.counters["floor_time_ratio_q1"] = quartile(floorTimeRatios, 1);
    state.counters["floor_time_ratio_q3"] = quartile(floorTimeRatios, 3);
    state.counters["floor_rss_ratio"] = median(floorRssRatios);
}
BENCHMARK(BM_StartToMainWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
