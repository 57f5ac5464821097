/*
 * Builds the desktop's sync services and the window's SyncBackend on top of them.
 * desktopSyncServices wires the file system, libcurl, CalDAV discovery and password-store
 * factories into one shared WindowSyncServices. windowSyncBackend returns lambdas that each
 * capture that shared pointer, so a call still running on a worker thread keeps the services
 * alive. The backend turns exceptions and partial results into values: a FileError becomes no
 * settings or a SetupProblem, a DavError becomes a failure field, and a stored sync run becomes a
 * SyncReport with at most one problem line.
 */
#include "app/window_sync.h"

#include <ctime>

#include "caldav/discovery.h"
#include "keyring/file_password_store.h"
#include "keyring/secret_service_password_store.h"
#include "net/curl_http_client.h"
#include "platform/file_error.h"
#include "platform/posix_file_system.h"
#include "sync/sync_problem.h"
#include "sync/sync_run.h"

namespace lumo {
namespace {

// The set-up kept; none when there is none or it cannot be read.
std::optional<SyncSettings> keptSettings(const SyncAccountServices& services)
{
    // A settings file that throws FileError while loading counts as no set-up, the same as having
    // no settings.
    try {
        return loadSyncSettings(services.files, services.folder).value;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

// A call to the server with `login`'s client: its answer, or what stopped it.
template <typename Result, typename Call>
Result asked(const SyncAccountServices& services, const SyncLogin& login, Call call)
{
    // Each call gets a fresh HTTP client built from the login's user, password and accepted
    // certificate. Result must be default-constructible and must have a failure member.
    WatchedHttp http(services.makeHttp(login.user, login.password, login.acceptedCertificate));
    Result result;
    try {
        call(http, result);
    } catch (const DavError& e) {
        // Only DavError is caught here. The client turns it into the stored failure, and anything
        // call wrote into result before the throw is kept.
        result.failure = http.failureOf(e);
    }
    return result;
}

std::optional<SetupProblem> saveSetup(const SyncAccountServices& services, const SyncSetup& setup)
{
    try {
        // The old settings are read before anything is written, because saveSyncSetup is given
        // them alongside the new ones.
        const std::optional<SyncSettings> old = loadSyncSettings(services.files, services.folder).value;
        const KeptPassword kept = keepSyncPassword(services, setup.login.server, setup.login.user, setup.login.password,
                                                   setup.passwordInFile);
        // If keeping the password fails, the save stops before any settings are written. The
        // message names the file when the file store was chosen. The flag is true only for a
        // NoService error.
        if (kept.error)
            return SetupProblem{(kept.inFile ? "Không cất được mật khẩu vào tệp: " : "Không cất được mật khẩu: ") +
                                    passwordStoreText(*kept.error),
                                kept.error->kind() == PasswordStoreErrorKind::NoService};
        const SyncSettings settings{setup.login.server,         setup.login.user, setup.calendar.url,
                                    setup.calendar.displayName, kept.inFile,      setup.login.acceptedCertificate};
        saveSyncSetup(services, settings, old);
        return std::nullopt;
    } catch (const FileError& e) {
        return SetupProblem{fileErrorMessage(e), false};
    }
}

// One sync with the set-up kept, told as the status line tells it.
SyncReport syncKept(const WindowSyncServices& services, const SyncProgress& progress)
{
    // When the run produced a report, that report is used with the last run's problem attached.
    // Otherwise the first matching reason, checked in the order below, becomes the problem line. A
    // run that matches none of them gives an empty report.
    const StoredSync run =
        syncWithStoredSettings(services.account, services.today(), "Danh sách và lịch chưa khớp hết", progress);
    SyncReport report;
    if (run.report) {
        report = *run.report;
        report.problem = run.last.problem;
    } else if (!run.settings.value) {
        // Settings with no value and no problem text are told as sync not being set up. A
        // non-empty problem is told as a damaged settings file that needs a new set-up.
        report.problem = run.settings.problem.empty()
                             ? "Chưa thiết lập đồng bộ"
                             : "Tệp cài đặt đồng bộ hỏng (" + run.settings.problem + "); hãy thiết lập lại";
    } else if (run.passwordError) {
        report.problem = "Không đọc được mật khẩu đã cất: " + passwordStoreText(*run.passwordError);
    } else if (run.noPassword) {
        report.problem = "Không có mật khẩu đã cất; hãy thiết lập lại đồng bộ";
    } else if (run.openFailure) {
        report.error = run.openFailure->kind;
        report.problem = syncProblemText(run.openFailure->kind, run.openFailure->failure, run.openFailure->detail);
    }
    return report;
}

DateValue localToday()
{
    // localtime_r uses the process's time zone. tm_year counts years since 1900 and tm_mon counts
    // months from 0, so both are shifted to calendar numbers.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateValue::fromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

} // namespace

std::shared_ptr<const WindowSyncServices> desktopSyncServices(const std::string& folder)
{
    // account.files refers to *files, and the password-store factory captures the pointer, so the
    // file system lives as long as the services and any copy of that factory.
    const auto files = std::make_shared<PosixFileSystem>();
    return std::make_shared<const WindowSyncServices>(WindowSyncServices{
        .files = files,
        .account = {
            .files = *files,
            .folder = folder,
            .makeHttp = [](const std::string& user, const std::string& password,
                           const std::string& acceptedCertificate) -> std::unique_ptr<HttpClient> {
                return std::make_unique<CurlHttpClient>(
                    HttpSettings{.user = user, .password = password, .acceptedCertificate = acceptedCertificate});
            },
            .findCalendars = findCalendars,
            .makeCalendar = makeCalendar,
            .openCollection = openCollection,
            .passwordStore = [files, folder](bool inFile) -> std::unique_ptr<PasswordStore> {
                // The file store keeps the password in the events' folder. Otherwise the desktop
                // Secret Service holds it.
                if (inFile)
                    return std::make_unique<FilePasswordStore>(*files, folder);
                return std::make_unique<SecretServicePasswordStore>();
            },
            .runSync = runSync,
            .now = [] { return static_cast<std::int64_t>(std::time(nullptr)); },
        },
        .today = localToday,
    });
}

SyncBackend windowSyncBackend(std::shared_ptr<const WindowSyncServices> services)
{
    return {
        .find =
            [services](const SyncLogin& login) {
                // The inner lambda captures login and services by reference. This holds because
                // asked runs it before the outer lambda returns.
                return asked<FoundCalendars>(services->account, login, [&](HttpClient& http, FoundCalendars& found) {
                    found.home = services->account.findCalendars(http, login.server);
                });
            },
        .makeCalendar =
            [services](const SyncLogin& login, const CalendarHome& home, const std::string& displayName) {
                return asked<MadeCalendar>(services->account, login, [&](HttpClient& http, MadeCalendar& made) {
                    made.calendar = services->account.makeCalendar(http, home, displayName);
                });
            },
        .saveSetup = [services](const SyncSetup& setup) { return saveSetup(services->account, setup); },
        .sync = [services](const SyncProgress& progress) { return syncKept(*services, progress); },
        .isSetUp = [services] { return keptSettings(services->account).has_value(); },
        .account = [services]() -> std::optional<SyncAccount> {
            // isSetUp and account each read the settings file again on every call; nothing is
            // cached between calls.
            const std::optional<SyncSettings> settings = keptSettings(services->account);
            if (!settings)
                return std::nullopt;
            return SyncAccount{settings->server, settings->user, settings->calendarName};
        },
        .turnOff =
            [services] {
                try {
                    turnSyncOff(services->account);
                } catch (const FileError&) {
                    // What stays is found by isSetUp, which the dialog reads next.
                }
            },
    };
}

} // namespace lumo
