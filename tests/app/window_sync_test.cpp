#include "app/window_sync.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/application.h"
#include "app/fake_app_services.h"
#include "events/event_store.h"
#include "events/qt/events_window.h"
#include "platform/posix_file_system.h"
#include "support/caldav/radicale.h"
#include "support/modal.h"
#include "support/temp_folder.h"
#include "sync/fake_collection.h"
#include "sync/qt/fakes/fake_sync_backend.h"
#include "sync/qt/sync_service.h"
#include "sync/sync_problem.h"
#include "sync/sync_state.h"

using namespace lumo;
using lumo::test::FakeCollection;
using lumo::test::TempFolder;

namespace {

constexpr const char* kServer = "https://lich.example.org";
constexpr const char* kFingerprint = "AB:CD";

// An environment variable set for the object's life, then put back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// Non-overlapping occurrences of `part` in `text`.
std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// A password store in memory; with `failure`, every call fails so.
struct MemoryStore {
    std::map<std::pair<std::string, std::string>, std::string> kept;
    std::optional<PasswordStoreErrorKind> failure;
};

class StoreRef : public PasswordStore {
public:
    explicit StoreRef(MemoryStore& store) : m_store(store) {}
    std::optional<std::string> read(const std::string& s, const std::string& u) override
    {
        fail();
        const auto found = m_store.kept.find({s, u});
        return found == m_store.kept.end() ? std::nullopt : std::optional(found->second);
    }
    void store(const std::string& s, const std::string& u, const std::string& p) override
    {
        fail();
        m_store.kept[{s, u}] = p;
    }
    void remove(const std::string& s, const std::string& u) override
    {
        fail();
        m_store.kept.erase({s, u});
    }

private:
    void fail() const
    {
        if (m_store.failure)
            throw PasswordStoreError(*m_store.failure, "no such interface");
    }
    MemoryStore& m_store;
};

// Every request gets `answer`.
class FakeHttp : public HttpClient {
public:
    explicit FakeHttp(HttpResult answer) : m_answer(std::move(answer)) {}
    HttpResult send(const HttpRequest&) override { return m_answer; }

private:
    HttpResult m_answer;
};

SyncReport inStepSending(int sent)
{
    SyncReport report;
    report.inStep = true;
    report.sent = sent;
    return report;
}

// A server behind fakes: the transport's one answer, the calendars found,
// the password stores and what the engine was asked.
struct FakeServer {
    HttpResult answer;
    std::vector<CalendarInfo> calendars{{"https://lich.example.org/bo/gia-dinh/", "Gia đình", true, true}};
    MemoryStore secretService;
    MemoryStore fileStore;
    std::vector<std::string> clients; // "user password certificate" of each client made
    int syncs = 0;
    SyncReport report = inStepSending(2);
};

// Asks the transport once, as a CalDAV call does, and throws as it would.
void ask(HttpClient& http)
{
    const HttpResult result = http.send({"PROPFIND", kServer, {}, {}});
    if (result.failure != HttpFailure::None)
        throw DavError(DavErrorKind::Transport, 0, result.failure, result.detail);
}

struct WindowSyncTest : ::testing::Test {
    TempFolder home;
    std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>();
    std::shared_ptr<const WindowSyncServices> services = fakeServices(home.path(), server);
    SyncBackend backend = windowSyncBackend(services);
    PosixFileSystem files;

    static std::shared_ptr<const WindowSyncServices> fakeServices(const std::string& folder,
                                                                  std::shared_ptr<FakeServer> server)
    {
        const auto files = std::make_shared<PosixFileSystem>();
        return std::make_shared<const WindowSyncServices>(WindowSyncServices{
            .files = files,
            .account = {
                .files = *files,
                .folder = folder,
                .makeHttp = [server](const std::string& user, const std::string& password,
                                     const std::string& cert) -> std::unique_ptr<HttpClient> {
                    server->clients.push_back(user + " " + password + " " + cert);
                    return std::make_unique<FakeHttp>(server->answer);
                },
                .findCalendars =
                    [server](HttpClient& http, const std::string&) {
                        ask(http);
                        return CalendarHome{"https://lich.example.org/bo/", "https://lich.example.org/bo/",
                                            server->calendars};
                    },
                .makeCalendar =
                    [server](HttpClient& http, const CalendarHome& home, const std::string& name) {
                        ask(http);
                        server->calendars.push_back({home.homeUrl + "moi/", name, true, true});
                        return server->calendars.back();
                    },
                .openCollection = [](HttpClient& http, const std::string&) -> std::unique_ptr<CalendarCollection> {
                    ask(http);
                    return std::make_unique<FakeCollection>();
                },
                .passwordStore = [server](bool inFile) -> std::unique_ptr<PasswordStore> {
                    return std::make_unique<StoreRef>(inFile ? server->fileStore : server->secretService);
                },
                .runSync =
                    [server](FileSystem&, EventStore&, CalendarCollection&, DateValue, std::int64_t,
                             const SyncProgress&) {
                        ++server->syncs;
                        return server->report;
                    },
                .now = [] { return std::int64_t{1765650000}; },
            },
            .today = [] { return DateValue::fromYmd(2025, 12, 13); },
        });
    }

    SyncLogin login() const { return {kServer, "bo", "mat-khau", ""}; }
    std::optional<SyncSettings> settings() { return loadSyncSettings(files, home.path()).value; }
    CalendarInfo found() const { return server->calendars.front(); }
};

// The window's set-up writes the settings the command line reads, and
// keeps the password where the command line looks for it: the Secret
// Service, or the file only where none runs and the user chose it.
TEST_F(WindowSyncTest, SetupKeepsWhatTheCommandLineReads)
{
    struct Case {
        const char* name;
        std::optional<PasswordStoreErrorKind> secretService;
        bool fileChosen;
        bool saved;
        bool inFile;
        bool noPasswordStore; // the dialog offers the file
    };
    const Case cases[] = {
        {"secret service", std::nullopt, false, true, false, false},
        {"secret service though the file was allowed", std::nullopt, true, true, false, false},
        {"no secret service, file allowed", PasswordStoreErrorKind::NoService, true, true, true, false},
        {"no secret service, file not chosen", PasswordStoreErrorKind::NoService, false, false, false, true},
        {"keyring locked", PasswordStoreErrorKind::Locked, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(syncSettingsPath(home.path()));
        server->secretService = {{}, c.secretService};
        server->fileStore = {};
        SyncLogin withCertificate = login();
        withCertificate.acceptedCertificate = kFingerprint;
        const std::optional<SetupProblem> problem = backend.saveSetup({withCertificate, found(), c.fileChosen});
        EXPECT_EQ(!problem, c.saved);
        EXPECT_EQ(backend.isSetUp(), c.saved);
        if (problem) {
            EXPECT_EQ(problem->noPasswordStore, c.noPasswordStore);
            EXPECT_FALSE(settings());
            EXPECT_TRUE(server->fileStore.kept.empty());
            continue;
        }
        EXPECT_EQ(settings(), (SyncSettings{kServer, "bo", found().url, "Gia đình", c.inFile, kFingerprint}));
        EXPECT_EQ((c.inFile ? server->fileStore : server->secretService).kept.at({kServer, "bo"}), "mat-khau");
        EXPECT_EQ(backend.account()->calendarName, "Gia đình");
    }
}

// The engine's record belongs to one calendar: another calendar forgets
// it, the same one keeps it. Turning off forgets everything but the list.
TEST_F(WindowSyncTest, AnotherCalendarForgetsTheRecordAndOffForgetsAll)
{
    ASSERT_FALSE(backend.saveSetup({login(), found(), false}));
    SyncState state;
    state.syncToken = "token-1";
    saveSyncState(files, home.path(), state);
    ASSERT_FALSE(backend.saveSetup({login(), found(), false}));
    EXPECT_EQ(loadSyncState(files, home.path()).syncToken, "token-1") << "the same calendar";
    ASSERT_FALSE(backend.saveSetup({login(), {"https://lich.example.org/bo/khac/", "Khác", true, true}, false}));
    EXPECT_EQ(loadSyncState(files, home.path()).syncToken, "") << "another calendar";

    backend.turnOff();
    EXPECT_FALSE(backend.isSetUp());
    EXPECT_FALSE(backend.account());
    EXPECT_TRUE(server->secretService.kept.empty());
    EXPECT_FALSE(std::filesystem::exists(syncSettingsPath(home.path())));
    EXPECT_FALSE(std::filesystem::exists(syncStatePath(home.path())));
}

// Finding and making a calendar tell a certificate not trusted by its
// fingerprint, for the user to accept; the accepted one goes to the client.
TEST_F(WindowSyncTest, UntrustedCertificateIsToldByItsFingerprint)
{
    server->answer = {HttpFailure::UntrustedServer, "self-signed", kFingerprint, {}};
    const FoundCalendars refused = backend.find(login());
    EXPECT_FALSE(refused.home);
    EXPECT_EQ(refused.failure.failure, HttpFailure::UntrustedServer);
    EXPECT_EQ(refused.failure.certificateFingerprint, kFingerprint);

    server->answer = {};
    SyncLogin trusting = login();
    trusting.acceptedCertificate = kFingerprint;
    const FoundCalendars found = backend.find(trusting);
    ASSERT_TRUE(found.home);
    const MadeCalendar made = backend.makeCalendar(trusting, *found.home, kFamilyCalendarName);
    ASSERT_TRUE(made.calendar);
    EXPECT_EQ(made.calendar->displayName, kFamilyCalendarName);
    EXPECT_EQ(server->clients.back(), std::string("bo mat-khau ") + kFingerprint);
}

// Each way a sync with the kept set-up stops short is one line for the
// status, and a sync that ran is recorded for `lichlumo-cli sync status`.
TEST_F(WindowSyncTest, SyncStopsAreToldAndRunsRecorded)
{
    SyncReport report = backend.sync({});
    EXPECT_FALSE(report.inStep);
    EXPECT_EQ(report.problem, "Chưa thiết lập đồng bộ");

    ASSERT_FALSE(backend.saveSetup({login(), found(), false}));
    server->secretService.kept.clear();
    report = backend.sync({});
    EXPECT_EQ(report.problem, "Không có mật khẩu đã cất; hãy thiết lập lại đồng bộ");
    server->secretService.failure = PasswordStoreErrorKind::Locked;
    report = backend.sync({});
    EXPECT_EQ(report.problem, "Không đọc được mật khẩu đã cất: kho mật khẩu vẫn khóa");

    server->secretService = {{{{kServer, "bo"}, "mat-khau"}}, std::nullopt};
    server->answer = {HttpFailure::Unreachable, "Connection refused", "", {}};
    report = backend.sync({});
    EXPECT_EQ(report.error, DavErrorKind::Transport);
    EXPECT_EQ(report.problem, syncProblemText(DavErrorKind::Transport, HttpFailure::Unreachable, "Connection refused"));
    EXPECT_EQ(server->syncs, 0);
    EXPECT_FALSE(loadSyncLastResult(files, home.path()).value) << "nothing ran";
}

// A sync that ran is recorded as `lichlumo-cli sync` records it.
TEST_F(WindowSyncTest, ARunIsRecordedAsTheCommandLineRecordsIt)
{
    ASSERT_FALSE(backend.saveSetup({login(), found(), false}));

    SyncReport report = backend.sync({});
    EXPECT_TRUE(report.inStep);
    EXPECT_EQ(report.sent, 2);
    EXPECT_EQ(loadSyncLastResult(files, home.path()).value, (SyncLastResult{1765650000, true, "", 2, 0, 0, 0, 0}));

    server->report = {};
    report = backend.sync({});
    EXPECT_EQ(report.problem, "Danh sách và lịch chưa khớp hết") << "short without a fault";
    EXPECT_EQ(loadSyncLastResult(files, home.path()).value->problem, report.problem);
    EXPECT_EQ(server->syncs, 2);
}

// The application makes the service from the backend it is given: armed
// only when set up, woken by a jump of the system's time, shown in the
// events window.
TEST(ApplicationSync, ServiceStartsWakesAndShowsInTheEventsWindow)
{
    for (const bool setUp : {false, true}) {
        SCOPED_TRACE(setUp ? "set up" : "not set up");
        const TempFolder lockFolder;
        const TempFolder data;
        const ScopedVariable dataHome("XDG_DATA_HOME", data.path());
        const auto state = std::make_shared<FakeSyncState>();
        state->setUp = setUp;
        FakeAppServices fakes;
        AppServices services = fakes.services();
        services.sync = fakeBackend(state);
        Application app(services, testSettings(QString::fromStdString(lockFolder.path())));
        ASSERT_TRUE(app.start());
        SyncService* sync = app.syncService();
        ASSERT_TRUE(sync);
        if (!setUp) {
            EXPECT_FALSE(sync->gatherTimer().isActive());
            EXPECT_FALSE(sync->nextTimer().isActive());
            fakes.timeJumps.jump();
            EXPECT_FALSE(sync->gatherTimer().isActive()) << "nothing armed, so nothing wakes the program";
            EXPECT_EQ(state->read(&FakeSyncState::syncs), 0);
        } else {
            ASSERT_TRUE(waitUntil([&] { return sync->nextTimer().isActive(); }));
            EXPECT_EQ(state->read(&FakeSyncState::syncs), 1) << "a sync at the start";
            fakes.timeJumps.jump();
            EXPECT_TRUE(sync->gatherTimer().isActive()) << "a wake syncs shortly";
        }
        app.showEventsWindow();
        ASSERT_TRUE(app.eventsWindow());
        EXPECT_FALSE(app.eventsWindow()->syncButton()->isHidden());
        app.endSequence();
    }
}

// The program's own backend against radicale: set up as the dialog does,
// an event added to the list, and the service's sync puts its occurrences
// on the server with the event's id, as another reader sees them.
TEST(ApplicationSync, RealBackendSyncsAnAddedEventToRadicale)
{
    const test::RadicaleServer server;
    const TempFolder lockFolder;
    const TempFolder data;
    const ScopedVariable dataHome("XDG_DATA_HOME", data.path());
    // No Secret Service: the file store, as the user may choose.
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + data.path() + "/no-bus");
    const std::string folder = eventsFolder(data.path().c_str(), nullptr);
    const SyncBackend backend = windowSyncBackend(desktopSyncServices(folder));

    const SyncLogin login{server.url(), server.user(), server.password(), ""};
    const FoundCalendars found = backend.find(login);
    ASSERT_TRUE(found.home) << found.failure.detail;
    const MadeCalendar made = backend.makeCalendar(login, *found.home, kFamilyCalendarName);
    ASSERT_TRUE(made.calendar) << made.failure.detail;
    const std::optional<SetupProblem> notInFile = backend.saveSetup({login, *made.calendar, false});
    ASSERT_TRUE(notInFile);
    EXPECT_TRUE(notInFile->noPasswordStore);
    ASSERT_FALSE(backend.saveSetup({login, *made.calendar, true}));

    FakeAppServices fakes;
    AppServices services = fakes.services();
    services.sync = backend;
    Application app(services, testSettings(QString::fromStdString(lockFolder.path())));
    ASSERT_TRUE(app.start());
    app.showEventsWindow();
    SyncService& sync = *app.syncService();
    // The start's sync, of an empty list, is over.
    ASSERT_TRUE(waitUntil([&] { return sync.nextTimer().isActive(); }, 30000)) << sync.status().toStdString();
    PosixFileSystem files;
    EventStore(files, folder).update([](EventsFile& file) {
        file.events.push_back(
            {"aaaa0001", "Giỗ ông nội", EventKind::DeathAnniversary, {CalendarKind::Lunar, 10, 3, false, 1990}, 3, ""});
        return true;
    });
    // The window's watch of the file tells the service, whose sync is
    // recorded for `lichlumo-cli sync status`.
    EXPECT_TRUE(waitUntil(
        [&] {
            const std::optional<SyncLastResult> last = loadSyncLastResult(files, folder).value;
            return last && last->inStep && last->sent == 1;
        },
        60000))
        << sync.status().toStdString();
    const std::string calendar = server.readCalendar(made.calendar->url);
    // One resource a year from last year to ten years on, each carrying the event's id.
    EXPECT_GE(countOf(calendar, "\"uid\""), 10U) << calendar;
    EXPECT_EQ(countOf(calendar, "\"X-LICHLUMO-ID\": \"aaaa0001\""), countOf(calendar, "\"uid\""));
    EXPECT_NE(calendar.find("Giỗ ông nội"), std::string::npos);
    app.endSequence();
}

} // namespace
