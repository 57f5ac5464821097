/*
 * Implements the sync command and its setup, status and off verbs. runSyncCommand sends the first
 * word to one verb, and the bare form runs a sync. Each verb parses its own options with
 * CommandArgs and gets the account services through servicesOf. It then calls the account-level
 * functions that load, save, run or clear the sync. Problems are thrown either as UsageError or as
 * SyncFailure with a SyncStatus, and failureOf turns DAV errors and HTTP failures into those
 * statuses.
 */
#include "cli/sync_command.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <istream>
#include <ostream>
#include <set>

#include "cli/command_args.h"
#include "cli/command_line.h"
#include "cli/json_object.h"
#include "cli/sync_services.h"
#include "sync/sync_account.h"
#include "sync/sync_problem.h"
#include "sync/sync_settings.h"
#include "sync/sync_state.h"

namespace lumo::cli {
namespace {

// The setup form shared by usage errors and by the hints in failures, so every message points to
// the same command.
constexpr std::string_view kSetupForm = "lichlumo-cli sync setup URL --user TÊN";

// The exit statuses this text lists are the SyncStatus values thrown in this file, so it must
// change whenever that mapping changes.
constexpr std::string_view kDetails =
    "  lichlumo-cli sync setup URL --user TÊN [--calendar TÊN_LỊCH] [--password-stdin]\n"
    "                      [--store-password-in-file] [--accept-certificate DẤU_VÂN_TAY]\n"
    "  lichlumo-cli sync status [--json]\n"
    "  lichlumo-cli sync off\n"
    "\n"
    "Giữ danh sách sự kiện (lichlumo-cli events) khớp với một lịch CalDAV (Nextcloud, Radicale,\n"
    "Baïkal, ...), để mọi máy tính và điện thoại của gia đình cùng thấy các ngày giỗ, sinh nhật.\n"
    "Mỗi lần của mỗi sự kiện, từ năm ngoái đến mười năm tới, là một sự kiện cả ngày trên lịch ấy.\n"
    "\n"
    "  sync               đồng bộ ngay một lần; in ra các xung đột đã giải quyết và các lần\n"
    "                     bị sửa ở chương trình khác đã được đặt lại\n"
    "  setup URL          tìm các lịch của người dùng trên máy chủ URL (địa chỉ máy chủ, như\n"
    "                     https://cloud.example.org, hay địa chỉ của chính lịch) và chọn một\n"
    "    --user TÊN       tên người dùng trên máy chủ (bắt buộc)\n"
    "    --calendar TÊN_LỊCH  dùng lịch có tên ấy, tạo mới khi chưa có; không có tùy chọn này:\n"
    "                     lịch \"Lịch Lumo – Gia đình\", hay lịch duy nhất chứa được sự kiện,\n"
    "                     nếu không thì tạo lịch \"Lịch Lumo – Gia đình\"\n"
    "    --password-stdin đọc mật khẩu từ dòng đầu của đầu vào chuẩn; không có tùy chọn này,\n"
    "                     mật khẩu được hỏi trên terminal (không hiện chữ). Mật khẩu không bao\n"
    "                     giờ được cho trên dòng lệnh\n"
    "    --store-password-in-file  khi phiên làm việc không có Secret Service (kho mật khẩu),\n"
    "                     cất mật khẩu trong một tệp chỉ bạn đọc được\n"
    "    --accept-certificate DẤU_VÂN_TAY  tin chứng chỉ tự ký có dấu vân tay SHA-256 ấy\n"
    "                     (lệnh in ra dấu vân tay khi gặp chứng chỉ không được tin cậy)\n"
    "  status             đã thiết lập chưa, máy chủ, người dùng, lịch, lần đồng bộ gần nhất,\n"
    "                     số sự kiện đã thêm, sửa, xóa ở máy này mà chưa đồng bộ\n"
    "    --json           các điều ấy trên một dòng JSON\n"
    "  off                tắt đồng bộ: xóa cài đặt, trạng thái đồng bộ và mật khẩu đã cất;\n"
    "                     lịch trên máy chủ và danh sách ở máy này vẫn giữ nguyên\n"
    "\n"
    "Cài đặt ở $XDG_DATA_HOME/lichlumo/sync.txt (không có mật khẩu), lần đồng bộ gần nhất ở\n"
    "sync-last.txt cùng thư mục. Chỉ dùng http:// với máy này (127.0.0.1); máy khác cần https://.\n"
    "\n"
    "Trạng thái thoát: 0 khi danh sách và lịch đã khớp; 4 khi chưa thiết lập (hay tệp cài đặt\n"
    "hỏng); 5 khi không có mật khẩu đã cất hay không dùng được kho mật khẩu; 6 khi không kết nối\n"
    "được máy chủ hay máy chủ không trả lời kịp; 7 khi máy chủ từ chối tên hay mật khẩu; 8 khi\n"
    "lịch không còn trên máy chủ, máy chủ gặp lỗi hay trả lời sai; 9 khi chưa khớp vì lý do khác\n"
    "(chạy lại sync); 10 khi chứng chỉ của máy chủ không được tin cậy; 2 khi yêu cầu sai; 1 khi\n"
    "không đọc ghi được tệp. Mỗi lỗi là một dòng trên đầu ra lỗi chuẩn.\n";

// Declared early because kSync names it, while its definition comes after the verbs it dispatches
// to, which use kSync through helped.
void runSyncCommand(const CommandInput& input);

// The one Command object: syncCommand returns it and helped prints its help for every verb.
constexpr Command kSync = {"sync",
                           "[setup URL ... | status | off]",
                           "Đồng bộ sự kiện với lịch CalDAV: ngay, thiết lập (setup), xem (status), tắt (off)",
                           kDetails,
                           {},
                           runSyncCommand,
                           true};

// Prints the help and returns true when it was asked for.
bool helped(const CommandArgs& args, const CommandInput& input)
{
    if (args.wantsHelp())
        printCommandHelp(input.out, kSync);
    return args.wantsHelp();
}

const SyncAccountServices& servicesOf(const CommandInput& input)
{
    // A null input.sync means the caller supplied no sync services. An empty folder means no
    // events folder could be found, which the message puts down to HOME and XDG_DATA_HOME both
    // being unset.
    if (!input.sync)
        throw UsageError{"bản lichlumo-cli này không có đồng bộ"};
    if (input.sync->account.folder.empty())
        throw UsageError{"không biết lưu sự kiện ở đâu: hãy đặt biến môi trường HOME hoặc XDG_DATA_HOME"};
    return input.sync->account;
}

// What stopped a call to the server, as the exit status and the one line.
// Plain http:// to another machine is a wrong request.
SyncFailure failureOf(DavErrorKind kind, HttpFailure lastFailure, const std::string& fingerprint,
                      const std::string& problem)
{
    // Transport errors are split by the last HTTP failure: Insecure becomes a usage error,
    // UntrustedServer becomes UntrustedCertificate, and any other transport failure becomes
    // Unreachable.
    switch (kind) {
    case DavErrorKind::Transport:
        if (lastFailure == HttpFailure::Insecure)
            throw UsageError{problem};
        if (lastFailure == HttpFailure::UntrustedServer) {
            if (fingerprint.empty())
                return {SyncStatus::UntrustedCertificate, problem};
            // When the fingerprint is known, the message gives it and the full setup form with
            // --accept-certificate, so the user can copy it after checking the server.
            return {SyncStatus::UntrustedCertificate,
                    problem + " (dấu vân tay SHA-256 " + fingerprint + "); nếu đúng là máy chủ của bạn, chạy lại " +
                        std::string(kSetupForm) + " với --accept-certificate " + fingerprint};
        }
        return {SyncStatus::Unreachable, problem};
    case DavErrorKind::Unauthorized:
    case DavErrorKind::Forbidden: return {SyncStatus::Refused, problem};
    // A failed precondition means the server changed under the run, so it is reported as not in
    // step and a rerun of sync can settle it.
    case DavErrorKind::PreconditionFailed: return {SyncStatus::NotInStep, problem};
    case DavErrorKind::NotFound:
    case DavErrorKind::ServerError:
    case DavErrorKind::InsufficientStorage:
    // These kinds, and any kind not named in the switch, fall through to ServerFault.
    case DavErrorKind::BadResponse: break;
    }
    return {SyncStatus::ServerFault, problem};
}

// Adapts the engine's failure record, turning its kind, HTTP failure and detail into the one
// message line with syncProblemText.
SyncFailure failureOf(const lumo::SyncFailure& failure)
{
    return failureOf(failure.kind, failure.failure, failure.certificateFingerprint,
                     syncProblemText(failure.kind, failure.failure, failure.detail));
}

// A file that was written but not synced to disk only gets a warning; the command still succeeds.
void warnUnsynced(const CommandInput& input, const std::optional<FileError>& unsynced, const std::string& path)
{
    if (unsynced)
        input.err << "lichlumo-cli: " << unsyncedMessage(*unsynced, path) << '\n';
}

// Why there are no settings, as a failure.
[[noreturn]] void settingsOrFail(const SettingsReading<SyncSettings>& reading, const std::string& folder)
{
    // A broken settings file and a missing one both give NotSetUp, but a broken file also names
    // its path and the problem found.
    if (!reading.problem.empty())
        throw SyncFailure{SyncStatus::NotSetUp, "tệp cài đặt đồng bộ " + syncSettingsPath(folder) + " hỏng (" +
                                                    reading.problem +
                                                    "); hãy thiết lập lại: " + std::string(kSetupForm)};
    throw SyncFailure{SyncStatus::NotSetUp, "chưa thiết lập đồng bộ; hãy chạy " + std::string(kSetupForm)};
}

// --- sync setup ---------------------------------------------------------

// A name given for the server or shown in a message: not empty, one line.
std::string nameArgument(const std::string& text, std::string_view what)
{
    // Any byte below 0x20, including tab and newline, is rejected, which keeps these values on one
    // line in the settings and in messages.
    if (text.empty() || std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        throw UsageError{std::string(what) + " không được trống hay có ký tự điều khiển: " + quotedWord(text)};
    return text;
}

// A SHA-256 fingerprint, with or without colons, in either case: as
// "AB:CD:…".
std::string fingerprintArgument(const std::string& text)
{
    // Colons are dropped wherever they stand and letters are uppercased, so "ab:cd…" and "ABCD…"
    // are the same input; 64 hex digits must then remain.
    std::string hex;
    for (const char c : text)
        if (c != ':')
            hex += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (hex.size() != 64 || !std::ranges::all_of(hex, [](char c) { return std::isxdigit(c); }))
        throw UsageError{"--accept-certificate cần dấu vân tay SHA-256 (64 chữ số thập lục phân, có thể cách "
                         "nhau bằng dấu :), không phải " +
                         quotedWord(text)};
    std::string out;
    // Regroups the digits in pairs with colons: 32 pairs make 95 characters, "AB:CD:…".
    for (std::size_t i = 0; i < hex.size(); i += 2)
        out += (i ? ":" : "") + hex.substr(i, 2);
    return out;
}

std::string passwordOf(const CommandInput& input, bool fromStdin, const std::string& user)
{
    std::string password;
    if (fromStdin) {
        // Only the first line of standard input is read, and a trailing CR is dropped so CRLF
        // input gives the same password.
        if (!std::getline(input.in, password))
            throw UsageError{"--password-stdin: đầu vào chuẩn không có dòng nào"};
        if (password.ends_with('\r'))
            password.pop_back();
    } else {
        // askPassword returns nothing when there is no terminal to ask on, and the error then
        // points to --password-stdin.
        std::optional<std::string> asked = input.sync->askPassword("Mật khẩu của " + user + ": ");
        if (!asked)
            throw UsageError{"cần mật khẩu: đầu vào chuẩn không phải terminal để hỏi; hãy cho mật khẩu qua đầu vào "
                             "chuẩn với --password-stdin"};
        password = std::move(*asked);
    }
    // An empty password is refused whichever way it was given.
    if (password.empty())
        throw UsageError{"mật khẩu trống"};
    return password;
}

// Keeps the password in the Secret Service or, where none runs and the user
// allowed it, in the file. Returns true for the file.
bool keepPassword(const CommandInput& input, const SyncAccountServices& services, const SyncSettings& settings,
                  const std::string& password, bool fileAllowed)
{
    const KeptPassword kept = keepSyncPassword(services, settings.server, settings.user, password, fileAllowed);
    // Three failures, checked in order: writing the file failed; no Secret Service is running,
    // where the hint offers --store-password-in-file; any other store error. All give NoPassword.
    if (kept.error && kept.inFile)
        throw SyncFailure{SyncStatus::NoPassword, "không cất được mật khẩu vào tệp: " + passwordStoreText(*kept.error)};
    if (kept.error && kept.error->kind() == PasswordStoreErrorKind::NoService)
        throw SyncFailure{SyncStatus::NoPassword,
                          "không cất được mật khẩu: " + passwordStoreText(*kept.error) +
                              "; để cất nó trong một tệp chỉ bạn đọc được, chạy lại với --store-password-in-file"};
    if (kept.error)
        throw SyncFailure{SyncStatus::NoPassword, "không cất được mật khẩu: " + passwordStoreText(*kept.error)};
    input.out << (kept.inFile ? "Không có Secret Service: mật khẩu được cất trong một tệp chỉ bạn đọc được.\n"
                              : "Mật khẩu được cất trong kho mật khẩu của phiên làm việc (Secret Service).\n");
    return kept.inFile;
}

void printCalendars(const CommandInput& input, const CalendarHome& home)
{
    // An empty home is not an error here: a calendar is then created below.
    if (home.calendars.empty()) {
        input.out << "Máy chủ chưa có lịch nào của người dùng này.\n";
        return;
    }
    input.out << "Các lịch tìm thấy:\n";
    // Calendars that cannot hold events are still listed, with a note, so the user sees why one
    // was not chosen.
    for (const CalendarInfo& c : home.calendars)
        input.out << "  " << quotedWord(c.displayName) << "  " << quotedWord(c.url)
                  << (c.holdsEvents ? "" : "  (không chứa được sự kiện)") << '\n';
}

void setup(const CommandInput& input, std::span<const std::string> words)
{
    static constexpr OptionForm kOptions[] = {{"--user", 1},
                                              {"--calendar", 1},
                                              {"--password-stdin", 0},
                                              {"--store-password-in-file", 0},
                                              {"--accept-certificate", 1}};
    const CommandArgs args(words, kOptions);
    if (helped(args, input))
        return;
    // Exactly one positional, the URL, is required, and --user must be present.
    if (args.positionals().size() != 1 || !args.has("--user"))
        throw UsageError{"cần đúng dạng: " + std::string(kSetupForm) + " (xem lichlumo-cli sync --help)"};
    const SyncAccountServices& services = servicesOf(input);
    SyncSettings settings;
    settings.server = nameArgument(args.positionals()[0], "URL");
    settings.user = nameArgument(args.values("--user")[0], "--user");
    // An empty wanted name lets chosenCalendar apply its default choice and makes makeCalendar use
    // kFamilyCalendarName.
    const std::string wanted = args.has("--calendar") ? nameArgument(args.values("--calendar")[0], "--calendar") : "";
    const SettingsReading<SyncSettings> old = loadSyncSettings(services.files, services.folder);
    // A certificate given on the command line wins. Otherwise the one accepted before is kept only
    // if the server text is unchanged, so a new server must have its certificate accepted again.
    if (args.has("--accept-certificate"))
        settings.acceptedCertificate = fingerprintArgument(args.values("--accept-certificate")[0]);
    else if (old.value && old.value->server == settings.server)
        settings.acceptedCertificate = old.value->acceptedCertificate;
    // The password is read before any network call, so a missing password fails without touching
    // the server.
    const std::string password = passwordOf(input, args.has("--password-stdin"), settings.user);

    // WatchedHttp records the last HTTP failure and certificate fingerprint, which http.failureOf
    // adds to a DavError below.
    WatchedHttp http(services.makeHttp(settings.user, password, settings.acceptedCertificate));
    try {
        const CalendarHome home = services.findCalendars(http, settings.server);
        printCalendars(input, home);
        // Kept before a calendar is made: a store that cannot keep it stops
        // the set-up with nothing changed on the server.
        settings.passwordInFile =
            keepPassword(input, services, settings, password, args.has("--store-password-in-file"));
        CalendarInfo calendar;
        // When no calendar matches, one is created with the wanted name or the family name, and
        // the message gives its URL.
        if (const CalendarInfo* found = chosenCalendar(home.calendars, wanted)) {
            if (!found->holdsEvents)
                throw UsageError{"lịch " + quotedWord(wanted) +
                                 " trên máy chủ không chứa được sự kiện; hãy chọn lịch khác"};
            calendar = *found;
            input.out << "Dùng lịch " << quotedWord(calendar.displayName) << ".\n";
        } else {
            calendar = services.makeCalendar(http, home, wanted.empty() ? std::string(kFamilyCalendarName) : wanted);
            input.out << "Đã tạo lịch " << quotedWord(calendar.displayName) << " (" << quotedWord(calendar.url)
                      << ").\n";
        }
        settings.calendarUrl = calendar.url;
        settings.calendarName = calendar.displayName;
    } catch (const DavError& e) {
        throw failureOf(http.failureOf(e));
    }

    // Settings are saved only after the server steps and password storage have succeeded. The old
    // settings are passed along so the old password can be removed, and failing to remove it is
    // only a warning.
    const SetupWarnings warnings = saveSyncSetup(services, settings, old.value);
    warnUnsynced(input, warnings.unsynced, syncSettingsPath(services.folder));
    if (warnings.oldPassword)
        input.err << "lichlumo-cli: không xóa được mật khẩu cũ của " << quotedWord(old.value->user) << ": "
                  << passwordStoreText(*warnings.oldPassword) << '\n';
    input.out << "Đã thiết lập đồng bộ. Đồng bộ ngay: lichlumo-cli sync\n";
}

// --- sync ----------------------------------------------------------------

// "Đã đồng bộ: gửi lên 2, nhận về 1." with only what happened.
std::string summaryOf(const SyncReport& report)
{
    // The parts always appear in this order and zero counts are left out. For example, sent 2 and
    // received 1 gives "Đã đồng bộ: gửi lên 2, nhận về 1.", while all zeros gives the "không có gì
    // thay đổi" ending.
    const std::pair<int, std::string_view> parts[] = {{report.sent, "gửi lên "},
                                                      {report.received, "nhận về "},
                                                      {report.removedHere, "xóa ở máy này (đã xóa ở nơi khác) "},
                                                      {report.removedThere, "xóa trên máy chủ "},
                                                      {report.restored, "đặt lại "}};
    std::string text;
    for (const auto& [count, words] : parts)
        if (count > 0)
            text += (text.empty() ? ": " : ", ") + std::string(words) + std::to_string(count);
    return "Đã đồng bộ" + (text.empty() ? std::string("; không có gì thay đổi") : text) + ".\n";
}

void syncNow(const CommandInput& input)
{
    const SyncAccountServices& services = servicesOf(input);
    // The text passed in is the problem recorded when the run ends out of step. The checks below
    // go in order: settings, password read error, no stored password, failure to open the
    // calendar, then the report.
    const StoredSync run = syncWithStoredSettings(services, input.today,
                                                  "danh sách và lịch chưa khớp hết; hãy chạy lại lichlumo-cli sync");
    // settingsOrFail never returns, so the dereference on the next line only runs when settings
    // exist.
    if (!run.settings.value)
        settingsOrFail(run.settings, services.folder);
    const SyncSettings& settings = *run.settings.value;
    if (run.passwordError)
        throw SyncFailure{SyncStatus::NoPassword,
                          "không đọc được mật khẩu đã cất: " + passwordStoreText(*run.passwordError)};
    if (run.noPassword)
        throw SyncFailure{SyncStatus::NoPassword, "không có mật khẩu đã cất cho " + quotedWord(settings.user) +
                                                      " tại " + quotedWord(settings.server) + "; hãy chạy lại " +
                                                      std::string(kSetupForm)};
    if (run.openFailure)
        throw failureOf(*run.openFailure);
    const SyncReport& report = *run.report;
    // Notices are printed before the in-step check, so resolved conflicts and reset items show
    // even when the run then fails.
    for (const std::string& notice : report.notices)
        input.out << notice << '\n';
    warnUnsynced(input, run.unsynced, syncLastResultPath(services.folder));
    // An engine error is mapped along with the run's last HTTP failure and fingerprint. Without
    // one, the run just ended out of step and gives NotInStep with the recorded problem.
    if (!report.inStep)
        throw report.error ? failureOf(*report.error, run.lastFailure, run.fingerprint, run.last.problem)
                           : SyncFailure{SyncStatus::NotInStep, run.last.problem};
    input.out << summaryOf(report);
}

// --- sync status ---------------------------------------------------------

// Local time, "2026-12-13 18:55".
std::string localTimeText(std::int64_t seconds)
{
    // Converted to the local time zone with localtime_r; the format needs 16 characters, well
    // inside the buffer.
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// The events added, changed or removed here since the last sync, counted
// as the engine tells them: unlike the definition both sides last held.
// An entry that could not be read is not counted.
long pendingChanges(const SyncAccountServices& services)
{
    // Counts each event with no base or with a definition that differs from its base, plus each
    // base whose event is gone. Example: bases {a, b}, file {a changed, c} counts a, c and b,
    // giving 3. Unread ids are skipped on both sides.
    const SyncState state = loadSyncState(services.files, services.folder);
    const EventsFile file = EventStore(services.files, services.folder).load().file;
    std::set<std::string> unread;
    for (const UnreadEntry& entry : file.unread)
        unread.insert(entry.id);
    long count = 0;
    for (const Event& event : file.events) {
        const auto base = state.bases.find(event.id);
        count += !unread.contains(event.id) && (base == state.bases.end() || base->second.event != event);
    }
    for (const auto& [id, base] : state.bases)
        count += !unread.contains(id) && !findEvent(file, id);
    return count;
}

void status(const CommandInput& input, std::span<const std::string> words)
{
    static constexpr OptionForm kOptions[] = {{"--json", 0}};
    const CommandArgs args(words, kOptions);
    if (helped(args, input))
        return;
    if (!args.positionals().empty())
        throw UsageError{"sync status không nhận đối số " + quotedWord(args.positionals()[0])};
    const SyncAccountServices& services = servicesOf(input);
    const SettingsReading<SyncSettings> reading = loadSyncSettings(services.files, services.folder);
    const SettingsReading<SyncLastResult> lastReading = loadSyncLastResult(services.files, services.folder);
    const std::optional<SyncLastResult>& last = lastReading.value;

    std::string out;
    if (args.has("--json")) {
        // The object closes its brace when this block ends, before out is written to input.out.
        JsonObject o(out);
        o.boolean("setUp", reading.value.has_value());
        if (const std::optional<SyncSettings>& s = reading.value) {
            o.text("server", s->server);
            o.text("user", s->user);
            o.text("calendar", s->calendarName);
            o.text("calendarUrl", s->calendarUrl);
            o.text("passwordStore", s->passwordInFile ? "file" : "secret-service");
            s->acceptedCertificate.empty() ? o.null("acceptedCertificate")
                                           : o.text("acceptedCertificate", s->acceptedCertificate);
            // Only present when set up; it reads the state and events files each time.
            o.number("pendingChanges", pendingChanges(services));
        }
        if (!reading.problem.empty())
            o.text("settingsProblem", reading.problem);
        // lastSync, inStep and problem are always present: null when there is no last result, and
        // problem is also null when the run was in step.
        last ? o.number("lastSync", static_cast<long>(last->time)) : o.null("lastSync");
        last ? o.boolean("inStep", last->inStep) : o.null("inStep");
        last && !last->inStep ? o.text("problem", last->problem) : o.null("problem");
    } else if (const std::optional<SyncSettings>& s = reading.value) {
        out += "Đồng bộ: bật\nMáy chủ: " + quotedWord(s->server) + "\nNgười dùng: " + quotedWord(s->user) +
               "\nLịch: " + quotedWord(s->calendarName) + " (" + quotedWord(s->calendarUrl) +
               ")\nMật khẩu: " + (s->passwordInFile ? "trong một tệp chỉ bạn đọc được" : "trong Secret Service") + "\n";
        if (!s->acceptedCertificate.empty())
            out += "Chứng chỉ đã chấp nhận: " + s->acceptedCertificate + "\n";
        out += "Lần đồng bộ gần nhất: ";
        if (!last)
            out += "chưa có\n";
        else
            out += localTimeText(last->time) +
                   (last->inStep ? std::string(", đã khớp\n") : ", chưa khớp: " + quotedWord(last->problem) + "\n");
        out += "Thay đổi ở máy này chưa đồng bộ: " + std::to_string(pendingChanges(services)) + " sự kiện\n";
    } else if (!reading.problem.empty()) {
        // A broken settings file is reported with its path and problem, not as simply unset.
        out += "Đồng bộ: tệp cài đặt " + syncSettingsPath(services.folder) + " hỏng (" + reading.problem +
               "); hãy thiết lập lại: " + std::string(kSetupForm) + "\n";
    } else {
        out += "Đồng bộ: chưa thiết lập (" + std::string(kSetupForm) + ")\n";
    }
    input.out << out;
}

// --- sync off ------------------------------------------------------------

void off(const CommandInput& input, std::span<const std::string> words)
{
    const CommandArgs args(words, {});
    if (helped(args, input))
        return;
    if (!args.positionals().empty())
        throw UsageError{"sync off không nhận đối số " + quotedWord(args.positionals()[0])};
    const SyncTurnedOff done = turnSyncOff(servicesOf(input));
    // Neither set up nor broken means nothing was removed, and the command ends with status 0.
    if (!done.wasSetUp && !done.settingsBroken) {
        input.out << "Đồng bộ chưa được thiết lập; không có gì để tắt.\n";
        return;
    }
    // The message mentions removing the stored password only when sync was set up and removing it
    // succeeded. A broken settings file never claims it.
    input.out << (done.wasSetUp && !done.passwordError
                      ? "Đã tắt đồng bộ: đã xóa cài đặt, trạng thái đồng bộ và mật khẩu đã cất"
                      : "Đã tắt đồng bộ: đã xóa cài đặt và trạng thái đồng bộ")
              << ". Lịch trên máy chủ vẫn giữ các sự kiện đã có; danh sách sự kiện ở máy này không đổi.\n";
    // Thrown after the message because the settings and state are already gone; only the password
    // is left behind.
    if (done.passwordError)
        throw SyncFailure{SyncStatus::NoPassword,
                          "không xóa được mật khẩu đã cất: " + passwordStoreText(*done.passwordError)};
}

void runSyncCommand(const CommandInput& input)
{
    const std::span<const std::string> words = input.words;
    // Only the first word is compared, so options placed before a verb leave the verb unmatched
    // and go to the bare sync parsing.
    const std::string_view verb = words.empty() ? std::string_view() : std::string_view(words[0]);
    if (verb == "setup")
        return setup(input, words.subspan(1));
    if (verb == "status")
        return status(input, words.subspan(1));
    if (verb == "off")
        return off(input, words.subspan(1));
    const CommandArgs args(words, {});
    if (helped(args, input))
        return;
    // Bare sync takes no positionals, so an unknown verb lands here as a usage error.
    if (!args.positionals().empty())
        throw UsageError{"sync không có lệnh " + quotedWord(args.positionals()[0]) + " (chỉ có setup, status, off)"};
    syncNow(input);
}

} // namespace

const Command& syncCommand()
{
    return kSync;
}

} // namespace lumo::cli
