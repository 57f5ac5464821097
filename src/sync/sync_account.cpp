/*
 * Account-level sync steps with no window involved; every file, network, password and engine
 * access goes through SyncAccountServices. WatchedHttp sits between the CalDAV calls and the real
 * client, remembering the last transport failure and any untrusted certificate's fingerprint so a
 * DavError can become a SyncFailure the user can act on. Around it, helpers pick the calendar to
 * use, keep or remove the password, save or forget the set-up, and run one sync from stored
 * settings. That run proceeds through settings, password, client, collection, engine and recorded
 * result, stopping at the first missing piece.
 */
#include "sync/sync_account.h"

#include <algorithm>
#include <string_view>

#include "sync/sync_state.h"

namespace lumo {

HttpResult WatchedHttp::send(const HttpRequest& request)
{
    HttpResult result = m_client->send(request);
    // Only failures overwrite the record, so a later successful request leaves the last failure
    // visible to failureOf and lastFailure.
    if (result.failure != HttpFailure::None)
        m_failure = result.failure;
    if (result.failure == HttpFailure::UntrustedServer)
        m_fingerprint = result.certificateFingerprint;
    return result;
}

SyncFailure WatchedHttp::failureOf(const DavError& error) const
{
    SyncFailure failure{error.kind(), HttpFailure::None, error.what(), {}};
    // Other kinds come from the server's answer, so the client's failure stays None for them.
    if (error.kind() == DavErrorKind::Transport) {
        failure.failure = m_failure;
        if (m_failure == HttpFailure::UntrustedServer)
            failure.certificateFingerprint = m_fingerprint;
    }
    return failure;
}

namespace {

// Between single quotes, a control character shown as U+FFFD: a store's
// message is one line.
std::string quoted(std::string_view text)
{
    std::string out = "'";
    for (const char c : text)
        out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? std::string("\uFFFD") : std::string(1, c);
    return out + "'";
}

} // namespace

std::string passwordStoreText(const PasswordStoreError& error)
{
    switch (error.kind()) {
    case PasswordStoreErrorKind::NoService: return "phiên làm việc không có Secret Service (kho mật khẩu)";
    case PasswordStoreErrorKind::Locked: return "kho mật khẩu vẫn khóa";
    // Failed has no fixed phrase; it falls through to the store's own message, quoted.
    case PasswordStoreErrorKind::Failed: break;
    }
    return "kho mật khẩu báo lỗi: " + quoted(error.what());
}

namespace {

const CalendarInfo* calendarNamed(const std::vector<CalendarInfo>& calendars, std::string_view name)
{
    // Exact match on displayName; with duplicate names, the first in the list is returned.
    const auto found = std::ranges::find(calendars, name, &CalendarInfo::displayName);
    return found == calendars.end() ? nullptr : &*found;
}

} // namespace

const CalendarInfo* chosenCalendar(const std::vector<CalendarInfo>& calendars, const std::string& wanted)
{
    // A named calendar is returned even if it holds no events.
    if (!wanted.empty())
        return calendarNamed(calendars, wanted);
    if (const CalendarInfo* family = calendarNamed(calendars, kFamilyCalendarName); family && family->holdsEvents)
        return family;
    const auto holdsEvents = [](const CalendarInfo& c) { return c.holdsEvents; };
    // Example: three calendars, two holding events and none named as the family's, gives nullptr,
    // and so a new calendar is made.
    if (std::ranges::count_if(calendars, holdsEvents) == 1)
        return &*std::ranges::find_if(calendars, holdsEvents);
    return nullptr;
}

KeptPassword keepSyncPassword(const SyncAccountServices& services, const std::string& server, const std::string& user,
                              const std::string& password, bool fileAllowed)
{
    try {
        services.passwordStore(false)->store(server, user, password);
        // An empty result means inFile is false and there is no error: the Secret Service kept it.
        return {};
    } catch (const PasswordStoreError& e) {
        // Only a missing Secret Service, with the user's consent, moves on to the file; Locked or
        // Failed come back with inFile false.
        if (e.kind() != PasswordStoreErrorKind::NoService || !fileAllowed)
            return {false, e};
    }
    try {
        services.passwordStore(true)->store(server, user, password);
    } catch (const PasswordStoreError& e) {
        return {true, e};
    }
    return {true, std::nullopt};
}

SetupWarnings saveSyncSetup(const SyncAccountServices& services, const SyncSettings& settings,
                            const std::optional<SyncSettings>& old)
{
    // The state goes before the new settings are written, so the engine's old record never sits
    // beside a new calendar address.
    if (!old || old->calendarUrl != settings.calendarUrl) {
        // The engine's record of the server belongs to one calendar.
        removeSyncState(services.files, services.folder);
        services.files.remove(syncLastResultPath(services.folder));
    }
    SetupWarnings warnings;
    warnings.unsynced = saveSyncSettings(services.files, services.folder, settings);
    // The old password is removed only after the new settings are saved; a FileError thrown above
    // leaves it in place.
    if (old && (old->server != settings.server || old->user != settings.user ||
                old->passwordInFile != settings.passwordInFile)) {
        try {
            services.passwordStore(old->passwordInFile)->remove(old->server, old->user);
        } catch (const PasswordStoreError& e) {
            // Where no Secret Service runs, it keeps nothing to remove.
            if (e.kind() != PasswordStoreErrorKind::NoService)
                warnings.oldPassword = e;
        }
    }
    return warnings;
}

SyncTurnedOff turnSyncOff(const SyncAccountServices& services)
{
    const SettingsReading<SyncSettings> reading = loadSyncSettings(services.files, services.folder);
    SyncTurnedOff off{reading.value.has_value(), !reading.problem.empty(), std::nullopt};
    if (reading.value) {
        try {
            // The store it came from, file or Secret Service, follows the kept setting. A failure
            // is recorded and the files are still removed.
            services.passwordStore(reading.value->passwordInFile)->remove(reading.value->server, reading.value->user);
        } catch (const PasswordStoreError& e) {
            off.passwordError = e;
        }
    }
    removeSyncState(services.files, services.folder);
    services.files.remove(syncLastResultPath(services.folder));
    services.files.remove(syncSettingsPath(services.folder));
    return off;
}

StoredSync syncWithStoredSettings(const SyncAccountServices& services, DateValue today, const std::string& unfinished,
                                  const SyncProgress& progress)
{
    StoredSync run;
    run.settings = loadSyncSettings(services.files, services.folder);
    if (!run.settings.value)
        return run;
    const SyncSettings& settings = *run.settings.value;
    std::optional<std::string> password;
    try {
        password = services.passwordStore(settings.passwordInFile)->read(settings.server, settings.user);
    } catch (const PasswordStoreError& e) {
        run.passwordError = e;
        return run;
    }
    run.noPassword = !password;
    if (!password)
        return run;
    WatchedHttp http(services.makeHttp(settings.user, *password, settings.acceptedCertificate));
    std::unique_ptr<CalendarCollection> calendar;
    try {
        // A failure here is described from what WatchedHttp saw during the attempt, including the
        // fingerprint of an untrusted certificate.
        calendar = services.openCollection(http, settings.calendarUrl);
    } catch (const DavError& e) {
        run.openFailure = http.failureOf(e);
    }
    // Without a collection the engine is skipped and nothing is written to sync-last.txt, but the
    // client's failure is still returned below.
    if (calendar) {
        EventStore events(services.files, services.folder);
        // Taken once so the engine and the recorded result share the same time.
        const std::int64_t now = services.now();
        const SyncReport& report =
            run.report.emplace(services.runSync(services.files, events, *calendar, today, now, progress));
        // In step: no problem. A fault: the engine's own text. Otherwise the caller's `unfinished`
        // advice.
        const std::string problem = report.inStep ? std::string() : report.error ? report.problem : unfinished;
        run.last = {now,
                    report.inStep,
                    problem,
                    report.sent,
                    report.received,
                    report.removedHere,
                    report.removedThere,
                    report.restored};
        run.unsynced = saveSyncLastResult(services.files, services.folder, run.last);
    }
    run.lastFailure = http.lastFailure();
    run.fingerprint = http.fingerprint();
    return run;
}

} // namespace lumo
