/*
 * Drives the command line's sync subcommands (setup, plain sync, status and off) through
 * cli::runCommandLine, with every outside effect replaced by a fake held in the fixture.
 * SyncCli::run builds a fresh SyncServices on each call. Its lambdas record into the fixture's
 * FakeServer which clients, calendars and collections were asked for, hand out FakeHttp transports
 * that give server.answer to every request, and route password stores to one of two in-memory
 * FakePasswordStore objects through StoreRef. A real PosixFileSystem writes under a TempFolder, so
 * the tests read back the settings, sync state and last result with the library's loaders to see
 * what each command left behind. Case loops reset the server and the stores themselves, because
 * fixture state carries over between runs inside one test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/command_line.h"
#include "cli/sync_services.h"
#include "cli/tool_commands.h"
#include "events/events_file.h"
#include "platform/posix_file_system.h"
#include "support/temp_folder.h"
#include "sync/sync_problem.h"
#include "sync/sync_settings.h"
#include "sync/sync_state.h"

using namespace lumo;

using lumo::cli::SyncServices;
using lumo::test::slurp;
using lumo::test::TempFolder;

namespace {

constexpr std::string_view kFamily = "Lịch Lumo – Gia đình";
// The password given on standard input in most runs; it holds spaces and non-ASCII letters, and
// one test searches every output and kept file for the whole string.
constexpr std::string_view kPassword = "mật-khẩu bí mật";
constexpr std::string_view kServer = "https://cloud.example.org";
// The calendar home that findCalendars reports: slug builds calendar URLs under it, and
// makeCalendar checks that it is the home it is given.
constexpr std::string_view kHome = "https://cloud.example.org/dav/calendars/an/";
// The fingerprint the transport reports for an untrusted server, in colon-separated uppercase
// form; AcceptedCertificate shows that the tool keeps it in this form even when it is typed
// another way.
const std::string kFingerprint =
    "AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89";

// A password store kept in memory, or one that fails every call.
class FakePasswordStore : public PasswordStore {
public:
    // Throws before the lookup when failure is set, so a failing store never gives back a kept
    // password; otherwise returns nullopt when nothing is kept for the (server, user) pair.
    std::optional<std::string> read(const std::string& server, const std::string& user) override
    {
        fail();
        const auto found = kept.find({server, user});
        return found == kept.end() ? std::nullopt : std::optional(found->second);
    }
    // Replaces any password already kept for the same pair; nothing is stored when failure is set,
    // because fail() throws first.
    void store(const std::string& server, const std::string& user, const std::string& password) override
    {
        fail();
        kept[{server, user}] = password;
    }
    // Erasing a pair that was never stored leaves the map as it was.
    void remove(const std::string& server, const std::string& user) override
    {
        fail();
        kept.erase({server, user});
    }

    // Keyed by (server, user); tests read and clear this map directly to see what the tool stored
    // or forgot.
    std::map<std::pair<std::string, std::string>, std::string> kept;
    // When set, every call throws a PasswordStoreError of this kind with the detail "no such
    // interface", which PasswordStoreChoice expects to see quoted for the Failed kind.
    std::optional<PasswordStoreErrorKind> failure;

private:
    void fail() const
    {
        if (failure)
            throw PasswordStoreError(*failure, "no such interface");
    }
};

// The services' stores are made anew for each use; these forward to the
// test's.
class StoreRef : public PasswordStore {
public:
    // Holds a reference, so the fixture's store must outlive it; the services' factory makes a new
    // StoreRef on each call, while the kept passwords stay in the fixture.
    explicit StoreRef(PasswordStore& store) : m_store(store) {}
    std::optional<std::string> read(const std::string& s, const std::string& u) override { return m_store.read(s, u); }
    void store(const std::string& s, const std::string& u, const std::string& p) override { m_store.store(s, u, p); }
    void remove(const std::string& s, const std::string& u) override { m_store.remove(s, u); }

private:
    PasswordStore& m_store;
};

// The transport: every request gets `answer`.
class FakeHttp : public HttpClient {
public:
    explicit FakeHttp(HttpResult answer) : m_answer(std::move(answer)) {}
    // The request is ignored, so no method, URL or body changes the outcome, and a failure in the
    // answer hits every call made through this transport.
    HttpResult send(const HttpRequest&) override { return m_answer; }

private:
    HttpResult m_answer;
};

// Asks the transport once, as a CalDAV call would, and throws what a call
// throws for a failure.
void ask(HttpClient& http, const std::string& url)
{
    // Only result.failure is checked; the DavError carries HTTP status 0 because no response
    // status exists for a transport failure.
    const HttpResult result = http.send({"PROPFIND", url, {}, {}});
    if (result.failure != HttpFailure::None)
        throw DavError(DavErrorKind::Transport, 0, result.failure, result.detail);
}

// A collection whose only contact with the transport is changesSince, so a transport failure
// surfaces when the sync engine first asks for changes; fetch, put and remove do nothing and
// return empty values.
class FakeCollection : public CalendarCollection {
public:
    explicit FakeCollection(HttpClient& http) : m_http(http) {}
    RemoteChanges changesSince(const std::string&) override
    {
        // The URL does not matter, since FakeHttp answers every request alike.
        ask(m_http, "https://cloud.example.org/");
        return {};
    }
    std::vector<RemoteObject> fetch(const std::vector<std::string>&) override { return {}; }
    std::string put(const std::string&, const std::string&, const std::string&) override { return {}; }
    void remove(const std::string&, const std::string&) override {}

private:
    HttpClient& m_http;
};

// The server as discovery and the engine see it, and what was asked of it.
struct FakeServer {
    HttpResult answer;                   // what the transport gives every request
    std::optional<DavError> davError;    // thrown by discovery and put in the sync's report
    std::vector<CalendarInfo> calendars; // found by discovery
    // runSync returns a copy of this unless a DavError replaces it; the default is in step with
    // zero counts and no notices, and SyncStatuses sets inStep to false on it.
    SyncReport report{true, {}, {}, 0, 0, 0, 0, 0, {}};

    // What was asked.
    std::vector<std::string> clients; // "user password certificate" of each client made
    std::vector<std::string> made;    // names of the calendars made
    std::vector<std::string> opened;  // URLs of the collections opened
    // The (today, now) pair of each runSync call; an empty list tells SyncStatuses that a run
    // stopped before reaching the engine.
    std::vector<std::pair<DateValue, std::int64_t>> syncs;
};

// Builds a calendar's URL by adding std::hash of its name to kHome; the number is whatever the
// hash gives, but one name yields the same URL throughout a run, and the tests only compare URLs
// made this way.
std::string slug(const std::string& name)
{
    return std::string(kHome) + std::to_string(std::hash<std::string>{}(name)) + "/";
}

// The exit status and the text written to standard output and standard error by one run.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

class SyncCli : public ::testing::Test {
protected:
    // Keeps any earlier TZ, then sets UTC so that the times printed by status follow the test's
    // clock; tzset makes the C library read TZ again.
    SyncCli()
    {
        // The status shows local times; the test's are in UTC.
        if (const char* tz = std::getenv("TZ"))
            m_oldTz = tz;
        setenv("TZ", "UTC0", 1);
        tzset();
    }
    ~SyncCli() override
    {
        // Puts back the earlier TZ, or removes it if there was none, so no other test runs in UTC.
        m_oldTz ? setenv("TZ", m_oldTz->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    // Builds the services anew on each call with lambdas that capture this, so every effect lands
    // in the fixture's public fields; today is a fixed day and input becomes standard input.
    Outcome run(const std::vector<std::string>& args, const std::string& input = "")
    {
        SyncServices services{
            .account = {
                .files = m_files,
                .folder = m_folder,
                .makeHttp =
                    [this](const std::string& user, const std::string& password, const std::string& cert) {
                        // An empty certificate leaves a trailing space, which the tests' expected
                        // strings keep.
                        server.clients.push_back(user + " " + password + " " + cert);
                        // The transport copies server.answer when the client is made, so a later
                        // change to server.answer only affects clients made afterwards.
                        return std::make_unique<FakeHttp>(server.answer);
                    },
                .findCalendars =
                    [this](HttpClient& http, const std::string& address) {
                        // The transport is asked first, so a transport failure is reported ahead
                        // of any davError the case sets.
                        ask(http, address);
                        if (server.davError)
                            throw *server.davError;
                        // The principal URL lies under the home; the calendars are the current
                        // list, which includes those made by earlier runs.
                        return CalendarHome{std::string(kHome) + "principal/", std::string(kHome), server.calendars};
                    },
                .makeCalendar =
                    [this](HttpClient& http, const CalendarHome& home, const std::string& name) {
                        // Checks that the tool makes the calendar in the home that discovery
                        // returned.
                        EXPECT_EQ(home.homeUrl, kHome);
                        ask(http, home.homeUrl);
                        server.made.push_back(name);
                        // The new calendar joins the list, so a later setup finds it; its URL is
                        // slug(name) and both flags are true, so it can hold events.
                        server.calendars.push_back({slug(name), name, true, true});
                        return server.calendars.back();
                    },
                .openCollection =
                    [this](HttpClient& http, const std::string& url) {
                        // The collection shares the client's transport, so server.answer also
                        // governs the engine's requests.
                        server.opened.push_back(url);
                        return std::make_unique<FakeCollection>(http);
                    },
                .passwordStore = [this](bool inFile) -> std::unique_ptr<PasswordStore> {
                    // inFile chooses fileStore, otherwise secretService; PasswordStoreChoice and
                    // SetupAgain check which map got the password.
                    return std::make_unique<StoreRef>(inFile ? fileStore : secretService);
                },
                .runSync =
                    [this](FileSystem&, EventStore& events, CalendarCollection& calendar, DateValue today,
                           std::int64_t now, const SyncProgress&) {
                        // Checks that the engine is given the event store of the sync folder
                        // itself.
                        EXPECT_EQ(events.folder(), m_folder);
                        server.syncs.emplace_back(today, now);
                        // Works on a copy, so a failure in this run does not change server.report
                        // for later runs.
                        SyncReport report = server.report;
                        try {
                            // A transport failure becomes a DavError of kind Transport inside
                            // changesSince, and then any davError the case sets is thrown; both
                            // end in the catch below.
                            calendar.changesSince("");
                            if (server.davError)
                                throw *server.davError;
                        } catch (const DavError& e) {
                            // A failed report is out of step with zero counts, and its problem
                            // text comes from syncProblemText; SyncStatuses expects the last
                            // result to keep this text and standard error to show it.
                            report = {false, e.kind(), syncProblemText(e.kind(), e.failure(), e.what()), 0, 0, 0, 0,
                                      0,     {}};
                        }
                        return report;
                    },
                .now = [] { return std::int64_t{1765650000}; }, // 2025-12-13 18:20 UTC
            },
            .askPassword =
                [this](std::string_view prompt) {
                    // Records every prompt; typed is what the terminal returns, with nullopt
                    // meaning there is no terminal.
                    prompts.emplace_back(prompt);
                    return typed;
                },
        };

        std::istringstream in(input);
        std::ostringstream out, err;
        // The fixed day matches the one SyncInStep expects the engine to receive; the services are
        // passed by pointer, and WrongRequests shows that passing none makes sync refuse.
        const int status =
            cli::runCommandLine(args, {in, out, err}, DateValue::fromYmd(2025, 12, 13), cli::toolCommands(), &services);
        return {status, out.str(), err.str()};
    }

    // A set-up that works, with the password given on standard input.
    void setUp(std::vector<std::string> more = {})
    {
        std::vector<std::string> args = {"sync", "setup", std::string(kServer), "--user", "an", "--password-stdin"};
        args.insert(args.end(), more.begin(), more.end());
        // The password and a newline go to standard input.
        const Outcome o = run(args, std::string(kPassword) + "\n");
        // A fatal assertion here returns only from setUp, so the calling test goes on and any
        // later failures follow from this one.
        ASSERT_EQ(o.status, 0) << o.err;
    }

    // Empty when no settings were saved, as after a setup that stopped.
    std::optional<SyncSettings> settings() { return loadSyncSettings(m_files, m_folder).value; }
    std::optional<SyncLastResult> lastResult() { return loadSyncLastResult(m_files, m_folder).value; }
    // file("") gives the folder itself with a trailing slash, which the tests pass to remove_all
    // to wipe everything the sync keeps.
    std::string file(std::string_view name) const { return m_folder + "/" + std::string(name); }
    bool exists(std::string_view name) const { return std::filesystem::exists(file(name)); }
    void putFile(std::string_view name, std::string_view text)
    {
        // The folder may not exist yet when a test writes a file before any command has run.
        std::filesystem::create_directories(m_folder);
        std::ofstream(file(name)) << text;
    }

    // Every file the sync keeps, for a search for the password.
    std::string everyFile() const
    {
        // Joins the contents of the folder's top-level entries only; subfolders are not searched.
        std::string all;
        if (std::filesystem::exists(m_folder))
            for (const auto& entry : std::filesystem::directory_iterator(m_folder))
                all += slurp(entry.path());
        return all;
    }

    FakeServer server;
    FakePasswordStore secretService;
    FakePasswordStore fileStore;
    std::optional<std::string> typed; // what the terminal gives, nothing for no terminal
    std::vector<std::string> prompts;

private:
    // Declared before m_folder, so it is built first, and m_folder's initializer can call
    // m_home.path().
    TempFolder m_home;
    PosixFileSystem m_files;
    const std::string m_folder = m_home.path() + "/lichlumo";
    std::optional<std::string> m_oldTz;
};

// The second field flag marks whether the calendar can hold events; the tests pass false for one
// that setup must pass over.
CalendarInfo calendar(const std::string& name, bool holdsEvents = true)
{
    return {slug(name), name, holdsEvents, true};
}

} // namespace

// Which calendar a set-up keeps the list in step with, among those found.
TEST_F(SyncCli, SetupChoosesOrMakesTheCalendar)
{
    struct Case {
        std::vector<CalendarInfo> found;
        std::string asked;  // --calendar, if any
        std::string chosen; // the calendar's name in sync.txt
        bool made;
    };
    const std::string family(kFamily);
    // Without --calendar: a single found calendar is used; one that cannot hold events is passed
    // over; kFamily wins when found; otherwise kFamily is made, even when a kFamily that cannot
    // hold events exists. With --calendar, the named calendar is used when found, or else made
    // under that name, even when kFamily exists.
    const Case cases[] = {
        {{calendar("Cá nhân")}, "", "Cá nhân", false},
        {{calendar("Cá nhân"), calendar("Việc", false)}, "", "Cá nhân", false},
        {{calendar("Cá nhân"), calendar(family)}, "", family, false},
        {{calendar("Cá nhân"), calendar("Công việc")}, "", family, true},
        {{}, "", family, true},
        {{calendar(family, false)}, "", family, true},
        {{calendar("Cá nhân"), calendar("Nhà")}, "Nhà", "Nhà", false},
        {{calendar("Cá nhân"), calendar(family)}, "Nhà", "Nhà", true},
    };
    for (const Case& c : cases) {
        // Only the server is reset; each setup overwrites the settings saved by the previous case.
        server = {};
        server.calendars = c.found;
        std::vector<std::string> args = {"sync", "setup", std::string(kServer), "--user", "an", "--password-stdin"};
        if (!c.asked.empty())
            args.insert(args.end(), {"--calendar", c.asked});
        const Outcome o = run(args, std::string(kPassword) + "\n");
        ASSERT_EQ(o.status, 0) << c.chosen << ": " << o.err;
        const std::optional<SyncSettings> s = settings();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->calendarName, c.chosen);
        // Both found calendars (built by calendar()) and made ones (built in makeCalendar) have
        // slug(name) as their URL.
        EXPECT_EQ(s->calendarUrl, slug(c.chosen));
        EXPECT_EQ(s->server, kServer);
        EXPECT_EQ(s->user, "an");
        // The Secret Service fake does not fail here, so the password is never put in the file.
        EXPECT_FALSE(s->passwordInFile);
        EXPECT_EQ(server.made, c.made ? std::vector<std::string>{c.chosen} : std::vector<std::string>{});
        // The output names the chosen calendar, with one message for a calendar that was made and
        // another for one that was found.
        EXPECT_NE(o.out.find((c.made ? "Đã tạo lịch '" : "Dùng lịch '") + c.chosen + "'"), std::string::npos) << o.out;
        EXPECT_NE(o.out.find("Đã thiết lập đồng bộ"), std::string::npos) << o.out;
    }

    // A named calendar that exists but cannot hold events is refused with status 2, and no
    // calendar is made in its place.
    server = {};
    server.calendars = {calendar("Việc", false)};
    const Outcome o =
        run({"sync", "setup", std::string(kServer), "--user", "an", "--password-stdin", "--calendar", "Việc"},
            std::string(kPassword) + "\n");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("không chứa được sự kiện"), std::string::npos) << o.err;
    EXPECT_TRUE(server.made.empty());
}

// The password comes from standard input or the terminal, never from the
// command line, and goes only to the password store and the transport.
TEST_F(SyncCli, PasswordNeverOnTheCommandLineNorInAFile)
{
    struct Case {
        std::vector<std::string> extra;
        std::string input;
        std::optional<std::string> typed;
        int status;
        std::string shown; // a part of the message
    };
    const std::string password(kPassword);
    // The first stdin line is the password, with CRLF stripped and later lines ignored, and a
    // missing final newline is accepted; with no flag the terminal is asked; empty input or a
    // blank line fails; stdin without the flag fails; every password option is unknown, even when
    // a terminal is there.
    const Case cases[] = {
        {{"--password-stdin"}, password + "\r\nsecond line\n", {}, 0, ""},
        {{"--password-stdin"}, password, {}, 0, ""},
        {{}, "", password, 0, ""},
        {{"--password-stdin"}, "", {}, 2, "đầu vào chuẩn không có dòng nào"},
        {{"--password-stdin"}, "\n", {}, 2, "mật khẩu trống"},
        {{}, password + "\n", {}, 2, "với --password-stdin"},
        {{"--password", password}, "", password, 2, "không có tùy chọn '--password'"},
        {{"--password=" + password}, "", password, 2, "không có tùy chọn '--password'"},
        {{"-p", password}, "", password, 2, "không có tùy chọn '-p'"},
    };
    for (const Case& c : cases) {
        server = {};
        secretService.kept.clear();
        prompts.clear();
        // typed set to nullopt means no terminal for this case.
        typed = c.typed;
        std::vector<std::string> args = {"sync", "setup", std::string(kServer), "--user", "an"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const Outcome o = run(args, c.input);
        EXPECT_EQ(o.status, c.status) << c.input << ": " << o.err;
        // An empty shown matches any text, because find of an empty string returns 0, so the
        // success cases pass this check.
        EXPECT_NE(o.err.find(c.shown), std::string::npos) << o.err;
        // Holds for rejected runs too, where the password was in an option that the tool names as
        // unknown.
        EXPECT_EQ((o.out + o.err + everyFile()).find(password), std::string::npos) << o.out << o.err;
        if (c.status != 0) {
            // No client is made when setup fails before it has a password.
            EXPECT_TRUE(server.clients.empty()) << "no server is asked without a password";
            continue;
        }
        // The single client got the user, the password and an empty certificate.
        EXPECT_EQ(server.clients, std::vector<std::string>{"an " + password + " "});
        EXPECT_EQ((secretService.kept[{std::string(kServer), "an"}]), password);
        // The terminal is asked once only when it supplied the password.
        EXPECT_EQ(prompts.size(), c.typed ? 1u : 0u);
        ASSERT_TRUE(settings());
    }
}

// Where no Secret Service runs, the password goes to the file only when
// the user said so; otherwise nothing is set up or made.
TEST_F(SyncCli, PasswordStoreChoice)
{
    struct Case {
        std::optional<PasswordStoreErrorKind> secretServiceFailure;
        bool fileAllowed;
        int status;
        std::string shown; // a part of the output or of the message
    };
    const Case cases[] = {
        {std::nullopt, true, 0, "cất trong kho mật khẩu của phiên làm việc (Secret Service)"},
        {PasswordStoreErrorKind::NoService, false, 5, "chạy lại với --store-password-in-file"},
        {PasswordStoreErrorKind::NoService, true, 0, "cất trong một tệp chỉ bạn đọc được"},
        {PasswordStoreErrorKind::Locked, true, 5, "kho mật khẩu vẫn khóa"},
        {PasswordStoreErrorKind::Failed, false, 5, "kho mật khẩu báo lỗi: 'no such interface'"},
    };
    for (const Case& c : cases) {
        server = {};
        // Assigning fresh stores clears both the kept passwords and the failure.
        secretService = {};
        fileStore = {};
        secretService.failure = c.secretServiceFailure;
        server.calendars = {calendar("Nhà")};
        // Removes what earlier cases saved, so settings() shows only this case's result.
        std::filesystem::remove_all(file(""));
        const Outcome o = run({"sync", "setup", std::string(kServer), "--user", "an", "--password-stdin",
                               c.fileAllowed ? "--store-password-in-file" : "--"},
                              std::string(kPassword) + "\n");
        EXPECT_EQ(o.status, c.status) << o.err;
        EXPECT_NE((o.out + o.err).find(c.shown), std::string::npos) << o.out << o.err;
        // The file store is used only when there is no Secret Service and setup went on; Locked
        // and Failed stop with status 5 even when the file was allowed.
        const bool inFile = c.secretServiceFailure == PasswordStoreErrorKind::NoService && c.status == 0;
        EXPECT_EQ(fileStore.kept.size(), inFile ? 1u : 0u);
        EXPECT_EQ(settings().has_value(), c.status == 0);
        // The calendar named in the list is found, so a setup that succeeds makes none either.
        EXPECT_TRUE(server.made.empty()) << "a set-up that stops makes no calendar";
        if (c.status == 0) {
            EXPECT_EQ(settings()->passwordInFile, inFile);
        }
    }
}

// Every way the server can stop a set-up has its status and one line; none
// leaves settings or a kept password behind.
TEST_F(SyncCli, SetupFailuresAndTheirStatuses)
{
    struct Case {
        HttpFailure failure;
        std::optional<DavErrorKind> davError;
        int status;
        std::string shown;
    };
    // Transport failures give status 6; an untrusted server gives 10 with its fingerprint and the
    // option to accept it; an insecure address gives 2; refused credentials or access give 7;
    // missing calendars, server errors, full storage and bad replies give 8.
    const Case cases[] = {
        {HttpFailure::Unreachable, {}, 6, "Không kết nối được máy chủ: Connection refused"},
        {HttpFailure::TimedOut, {}, 6, "Máy chủ không trả lời kịp"},
        {HttpFailure::Other, {}, 6, "Không kết nối được máy chủ"},
        {HttpFailure::UntrustedServer,
         {},
         10,
         "(dấu vân tay SHA-256 " + kFingerprint +
             "); nếu đúng là máy chủ của bạn, chạy lại lichlumo-cli sync setup "
             "URL --user TÊN với --accept-certificate " +
             kFingerprint},
        {HttpFailure::Insecure, {}, 2, "chỉ được dùng với máy này"},
        {HttpFailure::None, DavErrorKind::Unauthorized, 7, "Máy chủ từ chối tên hoặc mật khẩu"},
        {HttpFailure::None, DavErrorKind::Forbidden, 7, "Máy chủ không cho phép"},
        {HttpFailure::None, DavErrorKind::NotFound, 8, "Không tìm thấy lịch"},
        {HttpFailure::None, DavErrorKind::ServerError, 8, "Máy chủ gặp lỗi"},
        {HttpFailure::None, DavErrorKind::InsufficientStorage, 8, "hết chỗ"},
        {HttpFailure::None, DavErrorKind::BadResponse, 8, "không đúng giao thức CalDAV"},
    };
    for (const Case& c : cases) {
        server = {};
        secretService.kept.clear();
        server.answer.failure = c.failure;
        // Every case gets this detail, but only the Unreachable message is expected to quote it.
        server.answer.detail = "Connection refused";
        if (c.failure == HttpFailure::UntrustedServer)
            server.answer.certificateFingerprint = kFingerprint;
        if (c.davError)
            server.davError = DavError(*c.davError, 500, HttpFailure::None, "");
        const Outcome o =
            run({"sync", "setup", std::string(kServer), "--user", "an", "--password-stdin"}, std::string(kPassword));
        EXPECT_EQ(o.status, c.status) << c.shown;
        EXPECT_NE(o.err.find(c.shown), std::string::npos) << o.err;
        // Each failure is told in exactly one line on standard error.
        EXPECT_EQ(std::ranges::count(o.err, '\n'), 1) << o.err;
        EXPECT_FALSE(settings());
        EXPECT_TRUE(secretService.kept.empty());
    }
}

// A self-signed certificate accepted once is given to the transport and
// kept for the server; the fingerprint may be written in any case, with or
// without colons.
TEST_F(SyncCli, AcceptedCertificate)
{
    // The same fingerprint in lowercase without colons, which the tool must accept and keep in
    // colon-separated uppercase form.
    std::string bare = kFingerprint;
    std::erase(bare, ':');
    for (char& c : bare)
        c = static_cast<char>(std::tolower(c));
    setUp({"--accept-certificate", bare});
    EXPECT_EQ(server.clients.back(), "an " + std::string(kPassword) + " " + kFingerprint);
    EXPECT_EQ(settings()->acceptedCertificate, kFingerprint);

    // A setup without the option keeps the certificate accepted for the same server.
    setUp(); // the same server: still accepted
    EXPECT_EQ(server.clients.back(), "an " + std::string(kPassword) + " " + kFingerprint);
    EXPECT_EQ(settings()->acceptedCertificate, kFingerprint);

    // Another server drops the accepted certificate, which becomes an empty string.
    const Outcome other =
        run({"sync", "setup", "https://other.example.org", "--user", "an", "--password-stdin"}, std::string(kPassword));
    EXPECT_EQ(other.status, 0) << other.err;
    EXPECT_EQ(settings()->acceptedCertificate, "");

    // Too short, one byte too long, and non-hex digits are each refused with status 2.
    for (const std::string& bad :
         std::vector<std::string>{"AB:CD", kFingerprint + ":00", "ZZ" + kFingerprint.substr(2)}) {
        const Outcome o = run(
            {"sync", "setup", std::string(kServer), "--user", "an", "--password-stdin", "--accept-certificate", bad},
            std::string(kPassword));
        EXPECT_EQ(o.status, 2) << bad;
        EXPECT_NE(o.err.find("--accept-certificate cần dấu vân tay SHA-256"), std::string::npos) << o.err;
    }
}

// Another calendar starts without the old one's sync state; the password
// kept for another account goes.
TEST_F(SyncCli, SetupAgain)
{
    server.calendars = {calendar("Cá nhân"), calendar("Nhà")};
    setUp({"--calendar", "Nhà"});
    // Files whose survival shows whether the next setup started afresh.
    putFile("sync-state.txt", "state");
    putFile("sync-last.txt", formatSyncLastResult({1, true, "", 0, 0, 0, 0, 0}));

    // Setting up the same calendar again keeps the sync state and the last result.
    setUp({"--calendar", "Nhà"});
    EXPECT_TRUE(exists("sync-state.txt"));
    EXPECT_TRUE(exists("sync-last.txt"));

    // Another calendar removes both files, and the same account still keeps one password.
    setUp({"--calendar", "Cá nhân"});
    EXPECT_FALSE(exists("sync-state.txt"));
    EXPECT_FALSE(exists("sync-last.txt"));
    EXPECT_EQ(secretService.kept.size(), 1u);

    // Setting up another user forgets the earlier user's password, so only the new pair remains.
    const Outcome o = run({"sync", "setup", std::string(kServer), "--user", "binh", "--password-stdin"}, "khác\n");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(secretService.kept,
              (std::map<std::pair<std::string, std::string>, std::string>{{{std::string(kServer), "binh"}, "khác"}}));

    // The Secret Service gone, the password moves to the file without a
    // word about the one it can no longer reach.
    secretService.failure = PasswordStoreErrorKind::NoService;
    const Outcome moved =
        run({"sync", "setup", std::string(kServer), "--user", "binh", "--password-stdin", "--store-password-in-file"},
            "khác\n");
    EXPECT_EQ(moved.status, 0) << moved.err;
    // Nothing goes to standard error, even though the password in the old store could not be
    // reached.
    EXPECT_EQ(moved.err, "");
    EXPECT_EQ(fileStore.kept.size(), 1u);
    EXPECT_TRUE(settings()->passwordInFile);
}

// One sync: the stored password reaches the transport, the engine runs on
// the events' folder with today and now, its notices go to standard output
// and the result is kept for the status.
TEST_F(SyncCli, SyncInStep)
{
    server.calendars = {calendar("Nhà")};
    setUp();
    // Counts and one notice for the engine to report; the notice is printed before the summary
    // line.
    server.report = {true, {}, {}, 2, 1, 0, 3, 0, {"Giỗ ông nội: máy này sửa sau, giữ bản của máy này"}};
    const Outcome o = run({"sync"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "Giỗ ông nội: máy này sửa sau, giữ bản của máy này\n"
                     "Đã đồng bộ: gửi lên 2, nhận về 1, xóa trên máy chủ 3.\n");
    EXPECT_EQ(o.err, "");
    // The password stored by setup reaches the transport, with no certificate.
    EXPECT_EQ(server.clients.back(), "an " + std::string(kPassword) + " ");
    // The engine opens the calendar URL saved by setup.
    EXPECT_EQ(server.opened, std::vector<std::string>{slug("Nhà")});
    ASSERT_EQ(server.syncs.size(), 1u);
    EXPECT_EQ(server.syncs[0].first, DateValue::fromYmd(2025, 12, 13));
    EXPECT_EQ(server.syncs[0].second, 1765650000);
    // The last result keeps the fixed clock's time, the in-step flag and the report's counts.
    EXPECT_EQ(lastResult(), (SyncLastResult{1765650000, true, "", 2, 1, 0, 3, 0}));

    server.report = {true, {}, {}, 0, 0, 0, 0, 0, {}};
    // When every count is zero a different summary line is printed.
    EXPECT_EQ(run({"sync"}).out, "Đã đồng bộ; không có gì thay đổi.\n");
}

// The exit status of `sync` for every way it can stop short, with one
// Vietnamese line on standard error; the last result keeps that line.
TEST_F(SyncCli, SyncStatuses)
{
    struct Case {
        std::string name;
        std::function<void()> arrange;
        int status;
        std::string shown;
    };
    // Each case runs after a working setup: missing or broken settings give 4, a missing password
    // or no Secret Service give 5, transport failures give 6, an untrusted server gives 10,
    // refused credentials give 7, a missing calendar or full storage gives 8, and a precondition
    // failure or an out-of-step report gives 9.
    const Case cases[] = {
        {"not set up", [this] { std::filesystem::remove(file("sync.txt")); }, 4,
         "chưa thiết lập đồng bộ; hãy chạy lichlumo-cli sync setup URL --user TÊN"},
        {"broken settings", [this] { putFile("sync.txt", "lichlumo-sync-settings 1\nserver = x\n"); }, 4,
         "sync.txt hỏng (thiếu user); hãy thiết lập lại"},
        {"no password", [this] { secretService.kept.clear(); }, 5,
         "không có mật khẩu đã cất cho 'an' tại 'https://cloud.example.org'"},
        {"no Secret Service", [this] { secretService.failure = PasswordStoreErrorKind::NoService; }, 5,
         "không đọc được mật khẩu đã cất: phiên làm việc không có Secret Service"},
        {"unreachable",
         [this] {
             // Set after setup, so only the sync's own client gets this answer.
             server.answer = {HttpFailure::Unreachable, "No route to host", {}, {}};
         },
         6, "Không kết nối được máy chủ: No route to host"},
        {"timed out",
         [this] {
             server.answer = {HttpFailure::TimedOut, "", {}, {}};
         },
         6, "Máy chủ không trả lời kịp"},
        {"untrusted",
         [this] {
             server.answer = {HttpFailure::UntrustedServer, "", kFingerprint, {}};
         },
         10, "--accept-certificate " + kFingerprint},
        {"401", [this] { server.davError = DavError(DavErrorKind::Unauthorized, 401, {}, ""); }, 7,
         "Máy chủ từ chối tên hoặc mật khẩu"},
        {"404", [this] { server.davError = DavError(DavErrorKind::NotFound, 404, {}, ""); }, 8,
         "Không tìm thấy lịch trên máy chủ"},
        {"507", [this] { server.davError = DavError(DavErrorKind::InsufficientStorage, 507, {}, ""); }, 8,
         "Máy chủ đã hết chỗ lưu"},
        {"412", [this] { server.davError = DavError(DavErrorKind::PreconditionFailed, 412, {}, ""); }, 9,
         "Lịch trên máy chủ vừa thay đổi"},
        {"not in step", [this] { server.report.inStep = false; }, 9,
         "danh sách và lịch chưa khớp hết; hãy chạy lại lichlumo-cli sync"},
    };
    for (const Case& c : cases) {
        server = {};
        secretService = {};
        // Wipes the settings, state and last result left by the previous case before setting up
        // again.
        std::filesystem::remove_all(file(""));
        setUp();
        c.arrange();
        const Outcome o = run({"sync"});
        EXPECT_EQ(o.status, c.status) << c.name << ": " << o.err;
        EXPECT_NE(o.err.find(c.shown), std::string::npos) << c.name << ": " << o.err;
        EXPECT_EQ(std::ranges::count(o.err, '\n'), 1) << o.err;
        EXPECT_TRUE(o.err.starts_with("lichlumo-cli: ")) << o.err;
        // Reached the engine: the result is kept with the line told.
        const std::optional<SyncLastResult> last = lastResult();
        // A last result exists exactly when runSync was called; failures in the settings or the
        // password stop before the engine and keep nothing.
        EXPECT_EQ(last.has_value(), !server.syncs.empty()) << c.name;
        if (last) {
            EXPECT_FALSE(last->inStep);
            // The line on standard error contains the problem text that the last result keeps.
            EXPECT_NE(o.err.find(last->problem), std::string::npos) << c.name;
        }
    }
}

TEST_F(SyncCli, Status)
{
    // Before any setup, the text and JSON forms both report that nothing is set up, with null
    // fields in the JSON.
    Outcome o = run({"sync", "status"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "Đồng bộ: chưa thiết lập (lichlumo-cli sync setup URL --user TÊN)\n");
    EXPECT_EQ(run({"sync", "status", "--json"}).out, "{\"setUp\":false,\"lastSync\":null,\"inStep\":null,"
                                                     "\"problem\":null}\n");

    server.calendars = {calendar("Nhà")};
    setUp();
    o = run({"sync", "status"});
    EXPECT_EQ(o.out, "Đồng bộ: bật\nMáy chủ: 'https://cloud.example.org'\nNgười dùng: 'an'\nLịch: 'Nhà' ('" +
                         slug("Nhà") +
                         "')\nMật khẩu: trong Secret Service\nLần đồng bộ gần nhất: chưa có\n"
                         "Thay đổi ở máy này chưa đồng bộ: 0 sự kiện\n");

    // The time of the last sync is printed in UTC because of the TZ the fixture set.
    ASSERT_EQ(run({"sync"}).status, 0);
    o = run({"sync", "status"});
    EXPECT_NE(o.out.find("Lần đồng bộ gần nhất: 2025-12-13 18:20, đã khớp\n"), std::string::npos) << o.out;

    // A 503 server error gives status 8; the JSON status then holds the fixed clock's time, the
    // out-of-step flag and the problem text.
    server.davError = DavError(DavErrorKind::ServerError, 503, {}, "");
    ASSERT_EQ(run({"sync"}).status, 8);
    o = run({"sync", "status", "--json"});
    EXPECT_EQ(o.out, "{\"setUp\":true,\"server\":\"https://cloud.example.org\",\"user\":\"an\",\"calendar\":\"Nhà\","
                     "\"calendarUrl\":\"" +
                         slug("Nhà") +
                         "\",\"passwordStore\":\"secret-service\",\"acceptedCertificate\":null,\"pendingChanges\":0,"
                         "\"lastSync\":1765650000,\"inStep\":false,\"problem\":\"Máy chủ gặp lỗi; sẽ thử lại sau\"}\n");
    EXPECT_NE(run({"sync", "status"}).out.find("2025-12-13 18:20, chưa khớp: 'Máy chủ gặp lỗi; sẽ thử lại sau'"),
              std::string::npos);

    // Settings without a server are reported by status as broken, naming the missing field.
    putFile("sync.txt", "lichlumo-sync-settings 1\n");
    o = run({"sync", "status"});
    EXPECT_NE(o.out.find("sync.txt hỏng (thiếu server)"), std::string::npos) << o.out;
}

// The changes made here since the last sync: events added, changed or
// removed against the definitions both sides last held; an entry that
// could not be read is left out.
TEST_F(SyncCli, StatusCountsChangesNotSyncedYet)
{
    setUp();
    const Event kept{"0000000a", "Giỗ ông", EventKind::DeathAnniversary, {CalendarKind::Lunar, 10, 3, false, {}},
                     0,          ""};
    Event changed{"0000000b", "Sinh nhật mẹ", EventKind::Birthday, {CalendarKind::Solar, 5, 6, false, {}}, 0, ""};
    const Event added{"0000000c", "Ngày cưới", EventKind::Other, {CalendarKind::Solar, 1, 9, false, {}}, 0, ""};
    // The bases are the definitions both sides last held: a is unchanged, b changes below, d is
    // gone here, and e's entry cannot be read.
    SyncState state;
    state.bases["0000000a"] = {kept, 1, 100};
    state.bases["0000000b"] = {changed, 1, 100};
    state.bases["0000000d"] = {added, 1, 100}; // removed here since
    state.bases["0000000e"] = {added, 1, 100}; // here, but unreadable
    // Changed after its base was recorded, so b now differs from what both sides held.
    changed.remindDays = 3;
    // c has no base and counts as added; the raw entry for e is unreadable and is left out, so b,
    // c and d give a count of 3.
    putFile("events.txt", formatEventsFile({{kept, changed, added}, {}, {}}) + "[event 0000000e]\nname = x\n");
    putFile("sync-state.txt", formatSyncState(state));

    EXPECT_NE(run({"sync", "status"}).out.find("\nThay đổi ở máy này chưa đồng bộ: 3 sự kiện\n"), std::string::npos);
    EXPECT_NE(run({"sync", "status", "--json"}).out.find("\"pendingChanges\":3,"), std::string::npos);
}

// Off removes what this computer keeps for the sync, the password too,
// and asks nothing of the server.
TEST_F(SyncCli, Off)
{
    setUp();
    putFile("sync-state.txt", "state");
    ASSERT_EQ(run({"sync"}).status, 0);
    putFile("events.txt", "lichlumo-events 1\n");
    // The number of clients before off, which off must not raise.
    const std::size_t clients = server.clients.size();

    Outcome o = run({"sync", "off"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "Đã tắt đồng bộ: đã xóa cài đặt, trạng thái đồng bộ và mật khẩu đã cất. Lịch trên máy chủ vẫn "
                     "giữ các sự kiện đã có; danh sách sự kiện ở máy này không đổi.\n");
    for (const std::string_view name : {"sync.txt", "sync-state.txt", "sync-last.txt"})
        EXPECT_FALSE(exists(name)) << name;
    EXPECT_TRUE(exists("events.txt"));
    EXPECT_TRUE(secretService.kept.empty());
    EXPECT_EQ(server.clients.size(), clients);

    // A second off finds nothing set up and still exits with 0.
    o = run({"sync", "off"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "Đồng bộ chưa được thiết lập; không có gì để tắt.\n");

    // A store that cannot forget the password: everything else still goes.
    setUp();
    // The store cannot forget the password: off exits with 5, yet the settings and state files are
    // still removed, and the output names only those.
    secretService.failure = PasswordStoreErrorKind::Locked;
    o = run({"sync", "off"});
    EXPECT_EQ(o.status, 5);
    EXPECT_EQ(o.err, "lichlumo-cli: không xóa được mật khẩu đã cất: kho mật khẩu vẫn khóa\n");
    EXPECT_TRUE(o.out.starts_with("Đã tắt đồng bộ: đã xóa cài đặt và trạng thái đồng bộ. ")) << o.out;
    EXPECT_FALSE(exists("sync.txt"));
}

TEST_F(SyncCli, WrongRequests)
{
    // Each of these requests is refused with status 2 before any server is asked.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"sync", "now"}, "sync không có lệnh 'now' (chỉ có setup, status, off)"},
        {{"sync", "setup", "--user", "an"}, "cần đúng dạng: lichlumo-cli sync setup URL --user TÊN"},
        {{"sync", "setup", std::string(kServer)}, "cần đúng dạng"},
        {{"sync", "setup", std::string(kServer), "--user", ""}, "--user không được trống"},
        {{"sync", "setup", std::string(kServer), "--user", "a\nb"}, "--user không được trống hay có ký tự điều khiển"},
        {{"sync", "setup", "a", "b", "--user", "an"}, "cần đúng dạng"},
        {{"sync", "status", "x"}, "sync status không nhận đối số 'x'"},
        {{"sync", "off", "--json"}, "không có tùy chọn '--json'"},
        {{"sync", "--json"}, "không có tùy chọn '--json'"},
    };
    for (const auto& [args, shown] : cases) {
        // A password on standard input does not lead any of these requests to make a client.
        const Outcome o = run(args, std::string(kPassword));
        EXPECT_EQ(o.status, 2) << shown;
        EXPECT_NE(o.err.find(shown), std::string::npos) << o.err;
        EXPECT_TRUE(server.clients.empty());
    }
    // Help exits with 0, and both the sync and the setup help describe the option for storing the
    // password in the file.
    for (const std::vector<std::string>& help : {std::vector<std::string>{"sync", "--help"}, {"sync", "setup", "-h"}}) {
        const Outcome o = run(help);
        EXPECT_EQ(o.status, 0);
        EXPECT_NE(o.out.find("--store-password-in-file"), std::string::npos);
    }

    // A tool given no sync services refuses rather than reaching anything.
    std::istringstream in;
    std::ostringstream out, err;
    // With no services pointer, sync is refused with status 2.
    EXPECT_EQ(cli::runCommandLine(std::vector<std::string>{"sync"}, {in, out, err}, DateValue::fromYmd(2025, 1, 1),
                                  cli::toolCommands()),
              2);
}

// The tool itself, with its real services, as far as it goes without a
// server, a password store or a terminal: only the loopback address is
// asked, and nothing reaches a password store.
TEST(SyncTool, AnswersWithoutAServer)
{
    TempFolder home;
    // The tool's data goes to a temporary XDG_DATA_HOME, so its real services never touch the
    // user's own files.
    const std::vector<std::string> environment = {"XDG_DATA_HOME=" + home.path()};
    const auto run = [&](const std::vector<std::string>& args, const std::string& input = "") {
        return lumo::test::runCli(args, input, environment);
    };
    // Without settings, sync gives 4 while status and off give 0; on the loopback, setup without
    // the flag gives 2 and a refused connection gives 6; a plain-http address off the loopback is
    // refused with 2 and a message about https.
    const struct {
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string shown;
    } cases[] = {
        {{"sync"}, "", 4, "chưa thiết lập đồng bộ"},
        {{"sync", "status"}, "", 0, "Đồng bộ: chưa thiết lập"},
        {{"sync", "off"}, "", 0, "không có gì để tắt"},
        {{"sync", "setup", "http://127.0.0.1:1/", "--user", "an"}, "pw\n", 2, "với --password-stdin"},
        {{"sync", "setup", "http://127.0.0.1:1/", "--user", "an", "--password-stdin"},
         "pw\n",
         6,
         "Không kết nối được máy chủ"},
        {{"sync", "setup", "http://192.0.2.1/", "--user", "an", "--password-stdin"}, "pw\n", 2, "https://"},
    };
    for (const auto& c : cases) {
        const lumo::test::CliRun r = run(c.args, c.input);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE((r.out + r.err).find(c.shown), std::string::npos) << r.out << r.err;
    }
    // None of these runs leaves sync settings behind.
    EXPECT_FALSE(std::filesystem::exists(home.path() + "/lichlumo/sync.txt"));
}
