#include "sync/sync_run.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "events/yearly_rule.h"
#include "sync/sync_plan.h"
#include "sync/sync_problem.h"
#include "sync/sync_resource.h"
#include "sync/sync_state.h"

namespace lumo {
namespace {

// A 412 sends the run back to the calendar's changes this many times in all.
constexpr int kMaxRounds = 3;

// The state is saved after this many events pushed: a first sync of
// hundreds of events does not flush the file hundreds of times, and a kill
// loses the record of a few, which the next run adopts by their content.
constexpr int kEventsPerSave = 8;

// "14:05 ngày 12/12/2026", local time.
std::string localTimeText(std::int64_t seconds)
{
    const auto t = static_cast<time_t>(seconds);
    tm local{};
    localtime_r(&t, &local);
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d ngày %d/%d/%d", local.tm_hour, local.tm_min, local.tm_mday,
                  local.tm_mon + 1, local.tm_year + 1900);
    return text;
}

std::string dayText(DateValue day)
{
    const CivilDate c = day.civil();
    return std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + std::to_string(c.year);
}

std::string conflictNotice(const SyncStep& step)
{
    return "«" + step.result->event.name + "» đã sửa ở cả hai nơi; giữ bản sửa lúc " +
           localTimeText(step.result->changed) + (step.localWon ? " trên máy này" : " trên máy khác");
}

std::string restoredNotice(const Event& event, DateValue day)
{
    return "Đã khôi phục «" + event.name + "» ngày " + dayText(day) + ": " +
           (event.date.calendar == CalendarKind::Lunar ? "lịch âm là gốc" : "danh sách sự kiện là gốc") +
           ", không lấy sửa đổi từ chương trình khác";
}

// The calendar's side after reading its changes.
struct RemoteView {
    std::string syncToken;
    std::map<std::string, KnownResource> resources;    // ours, by name
    std::map<std::string, SyncDefinition> definitions; // by id: the newest read whole
};

// A write of the push: a put when `ics` is given, a remove otherwise.
struct PushOp {
    std::string name;
    std::optional<std::string> ics;
    bool restore = false;
    DateValue day;
};

class SyncRun {
public:
    SyncRun(FileSystem& files, EventStore& events, CalendarCollection& calendar, DateValue today, std::int64_t now,
            const SyncProgress& progress)
        : m_files(files), m_events(events), m_calendar(calendar), m_window(syncWindow(today)), m_now(now),
          m_progress(progress)
    {}

    SyncReport run()
    {
        m_files.makeFolders(m_events.folder());
        const FileLock lock(m_files, syncLockPath(m_events.folder()));
        m_state = loadSyncState(m_files, m_events.folder());
        m_saved = m_state;
        m_stampedBefore = m_state.pending;
        try {
            for (int round = 1;; ++round) {
                if (!readList())
                    return m_report;
                m_again = false;
                m_knownBefore = m_state.resources;
                const RemoteView remote = readRemote();
                plan(remote);
                applyHere(remote);
                push(remote);
                if (!m_again) {
                    m_state.syncToken = remote.syncToken;
                    save();
                    m_report.inStep = true;
                    return m_report;
                }
                if (round == kMaxRounds)
                    throw DavError(DavErrorKind::PreconditionFailed, 412, HttpFailure::None, "");
            }
        } catch (const DavError& error) {
            m_report.error = error.kind();
            m_report.problem = syncProblemText(error.kind(), error.failure(), error.what());
        }
        return m_report;
    }

private:
    // (a) The list as it is, its changes since the base stamped.
    bool readList()
    {
        const StoreReading reading = m_events.load();
        if (reading.outcome == LoadOutcome::NotAList) {
            // Never read as an empty list: that would remove every event there.
            const std::vector<std::string> notices = readingNotices(reading, m_events.filePath());
            m_report.problem = notices.empty() ? std::string() : notices.front();
            return false;
        }
        m_local.clear();
        m_unread.clear();
        for (const Event& e : reading.file.events)
            m_local.emplace(e.id, e);
        for (const UnreadEntry& entry : reading.file.unread)
            if (!entry.id.empty())
                m_unread.insert(entry.id);
        for (const std::string& id : localIds())
            stamp(id);
        save(); // before any call: the stamps are when this side changed
        return true;
    }

    std::set<std::string> localIds() const
    {
        std::set<std::string> ids;
        for (const auto& [id, e] : m_local)
            ids.insert(id);
        for (const auto& [id, base] : m_state.bases)
            ids.insert(id);
        return ids;
    }

    std::optional<Event> localOf(const std::string& id) const
    {
        const auto found = m_local.find(id);
        return found == m_local.end() ? std::nullopt : std::optional<Event>(found->second);
    }

    std::optional<SyncDefinition> baseOf(const std::string& id) const
    {
        const auto found = m_state.bases.find(id);
        return found == m_state.bases.end() ? std::nullopt : std::optional<SyncDefinition>(found->second);
    }

    // Marks when the list here departed from the base, once; an event
    // changed back to its base is no change.
    void stamp(const std::string& id)
    {
        if (m_unread.contains(id))
            return;
        const std::optional<SyncDefinition> base = baseOf(id);
        if (localOf(id) != (base ? std::optional<Event>(base->event) : std::nullopt))
            m_state.pending.emplace(id, m_now);
        else
            m_state.pending.erase(id);
    }

    // (b) What the calendar holds of ours now, reading only what changed.
    RemoteView readRemote()
    {
        const RemoteChanges changes = m_calendar.changesSince(m_state.syncToken);
        RemoteView view;
        view.syncToken = changes.syncToken;
        if (!changes.full) {
            view.resources = m_state.resources;
            for (const std::string& name : changes.removed)
                view.resources.erase(name);
        }
        std::vector<std::string> toFetch;
        for (const RemoteTag& tag : changes.changed) {
            if (syncIdOfName(tag.name).empty())
                continue; // never ours
            const auto known = m_state.resources.find(tag.name);
            if (known != m_state.resources.end() && known->second.etag == tag.etag && !tag.etag.empty())
                view.resources[tag.name] = known->second;
            else {
                view.resources.erase(tag.name);
                toFetch.push_back(tag.name);
            }
        }
        m_total = toFetch.size();
        m_done = 0;
        if (!toFetch.empty()) {
            for (const RemoteObject& object : m_calendar.fetch(toFetch))
                read(view, object);
            m_done = toFetch.size();
            progress();
        }
        return view;
    }

    void read(RemoteView& view, const RemoteObject& object)
    {
        const std::string id = syncIdOfName(object.name);
        const std::optional<SyncDefinition> d = syncDefinitionOf(object.data);
        if (d && d->event.id == id) {
            const bool whole = holdsAsWritten(*d, object);
            view.resources[object.name] = {object.etag, whole ? d->revision : -1};
            if (!whole)
                return;
            const auto [at, added] = view.definitions.emplace(id, *d);
            if (!added && std::tie(d->revision, d->changed, d->event) >
                              std::tie(at->second.revision, at->second.changed, at->second.event))
                at->second = *d;
        } else if (m_state.resources.contains(object.name))
            view.resources[object.name] = {object.etag, -1}; // ours, changed past reading
    }

    // The resource holds what we write for its definition, however the
    // server folded or ordered its lines.
    static bool holdsAsWritten(const SyncDefinition& d, const RemoteObject& object)
    {
        const int year = std::stoi(object.name.substr(object.name.rfind('-') + 1));
        if (year < kFirstEventYear || year > kLastEventYear)
            return false;
        const SyncWindow around{DateValue::fromYmd(year - 1, 1, 1), DateValue::fromYmd(year + 1, 12, 31)};
        for (const SyncResource& r : syncResources(d, around))
            if (r.name == object.name)
                return syncContent(r.ics) == syncContent(object.data);
        return false;
    }

    // The calendar's definition of `id`: a newer one read, else the base
    // while any resource of it is left, else none (removed there).
    std::optional<SyncDefinition> remoteOf(const RemoteView& view, const std::string& id) const
    {
        const std::optional<SyncDefinition> base = baseOf(id);
        const auto read = view.definitions.find(id);
        if (read != view.definitions.end() && (!base || read->second.revision > base->revision ||
                                               (read->second.revision == base->revision && read->second != *base)))
            return read->second;
        if (!namesOf(view.resources, id).empty())
            return base;
        return namesOf(m_state.resources, id).empty() ? base : std::nullopt;
    }

    static std::vector<std::string> namesOf(const std::map<std::string, KnownResource>& resources,
                                            const std::string& id)
    {
        // They sort together after "lichlumo-<id>-", among those of ids
        // that go on past it ("<id>-2").
        std::string prefix = syncResourceName(id, 0);
        prefix.resize(prefix.size() - std::string_view("0.ics").size());
        std::vector<std::string> names;
        for (auto at = resources.lower_bound(prefix); at != resources.end() && at->first.starts_with(prefix); ++at)
            if (syncIdOfName(at->first) == id)
                names.push_back(at->first);
        return names;
    }

    // (c) The step of every event.
    void plan(const RemoteView& view)
    {
        m_steps.clear();
        std::set<std::string> ids = localIds();
        for (const auto& [id, d] : view.definitions)
            ids.insert(id);
        for (const auto& [name, known] : view.resources)
            ids.insert(syncIdOfName(name));
        for (const std::string& id : ids) {
            if (m_unread.contains(id))
                continue; // unreadable here: neither taken nor removed
            m_steps[id] = planOf(view, id);
        }
    }

    SyncStep planOf(const RemoteView& view, const std::string& id) const
    {
        const auto pending = m_state.pending.find(id);
        const bool stamped = pending != m_state.pending.end();
        std::optional<SyncDefinition> base = baseOf(id);
        const std::optional<Event> local = localOf(id);
        const std::optional<SyncDefinition> remote = remoteOf(view, id);
        // Sent from here by an earlier run cut short before the base moved,
        // and changed here again since (edited, removed): the calendar holds
        // our own write, stamped with the change time that run left. That
        // write is the base the list departs from, not another computer's
        // change. A stamp of this run's own is never taken for it: another
        // computer's sync in the same second carries the same time.
        const auto before = m_stampedBefore.find(id);
        if (stamped && before != m_stampedBefore.end() && before->second == pending->second && remote &&
            remote->changed == pending->second)
            base = remote;
        return planSync({base, local, stamped ? pending->second : m_now, remote});
    }

    // (d) The list takes what the calendar has; an event edited here during
    // the sync is planned again with that edit.
    void applyHere(const RemoteView& view)
    {
        const auto here = [](SyncAction a) { return a == SyncAction::TakeRemote || a == SyncAction::RemoveHere; };
        if (std::ranges::any_of(m_steps, [&](const auto& s) { return here(s.second.action); })) {
            m_events.update([&](EventsFile& file) {
                for (const UnreadEntry& entry : file.unread)
                    if (!entry.id.empty() && !m_unread.contains(entry.id)) {
                        m_unread.insert(entry.id);
                        m_steps.erase(entry.id);
                    }
                bool changed = false;
                for (auto& [id, step] : m_steps) {
                    const Event* now = findEvent(file, id);
                    const std::optional<Event> current = now ? std::optional<Event>(*now) : std::nullopt;
                    if (current != localOf(id)) {
                        m_local.erase(id);
                        if (current)
                            m_local.emplace(id, *current);
                        m_state.pending.erase(id);
                        stamp(id);
                        step = planOf(view, id);
                    }
                    if (step.action == SyncAction::TakeRemote) {
                        if (!replaceEvent(file, step.result->event))
                            file.events.push_back(step.result->event);
                        changed = true;
                    } else if (step.action == SyncAction::RemoveHere)
                        changed |= removeEvent(file, id);
                }
                return changed;
            });
        }
        for (auto& [id, step] : m_steps) {
            if (step.conflict)
                notice(conflictNotice(step));
            if (step.action == SyncAction::TakeRemote)
                ++m_report.received;
            if (step.action == SyncAction::RemoveHere)
                ++m_report.removedHere;
            if (step.action != SyncAction::SendLocal && step.action != SyncAction::RemoveThere)
                settle(view.resources, id, step.result);
        }
        save();
    }

    // The event is where both sides agree: its base, and what we know of
    // its resources, move on.
    void settle(const std::map<std::string, KnownResource>& resources, const std::string& id,
                const std::optional<SyncDefinition>& result)
    {
        if (result)
            m_state.bases[id] = *result;
        else
            m_state.bases.erase(id);
        m_state.pending.erase(id);
        for (const std::string& name : namesOf(m_state.resources, id))
            m_state.resources.erase(name);
        for (const std::string& name : namesOf(resources, id))
            m_state.resources[name] = resources.at(name);
    }

    // (e) The calendar takes each event's resources as the result says.
    void push(const RemoteView& view)
    {
        std::map<std::string, std::vector<PushOp>> ops;
        std::size_t count = 0;
        for (const auto& [id, step] : m_steps) {
            ops[id] = opsOf(view, id, step);
            count += ops[id].size();
        }
        m_total += count;
        int pushed = 0;
        for (const auto& [id, step] : m_steps) {
            if (ops[id].empty() && step.action != SyncAction::SendLocal && step.action != SyncAction::RemoveThere)
                continue;
            std::map<std::string, KnownResource> resources;
            for (const std::string& name : namesOf(view.resources, id))
                resources[name] = view.resources.at(name);
            if (!write(ops[id], resources, step)) {
                m_again = true;
                continue;
            }
            if (step.action == SyncAction::SendLocal)
                ++m_report.sent;
            if (step.action == SyncAction::RemoveThere)
                ++m_report.removedThere;
            settle(resources, id, step.result);
            if (++pushed % kEventsPerSave == 0)
                save();
        }
        save();
    }

    std::vector<PushOp> opsOf(const RemoteView& view, const std::string& id, const SyncStep& step) const
    {
        const std::vector<SyncResource> wanted =
            step.result ? syncResources(*step.result, m_window) : std::vector<SyncResource>();
        // Only an event neither side changed has occurrences to restore.
        const bool kept = step.action == SyncAction::Nothing || step.action == SyncAction::Record;
        std::vector<PushOp> ops;
        std::set<std::string> names;
        for (const SyncResource& r : wanted) {
            names.insert(r.name);
            const auto known = view.resources.find(r.name);
            if (known != view.resources.end() && known->second.revision == step.result->revision)
                continue;
            const bool damaged = known != view.resources.end() && known->second.revision < 0;
            const bool lost = known == view.resources.end() && m_knownBefore.contains(r.name);
            ops.push_back({r.name, r.ics, kept && (damaged || lost), r.day});
        }
        for (const std::string& name : namesOf(view.resources, id))
            if (!names.contains(name))
                ops.push_back({name, std::nullopt, false, {}});
        return ops;
    }

    // Writes one event's resources, `resources` following; false on a 412,
    // the event then waiting for another round.
    bool write(const std::vector<PushOp>& ops, std::map<std::string, KnownResource>& resources, const SyncStep& step)
    {
        bool restored = false;
        for (const PushOp& op : ops) {
            const auto known = resources.find(op.name);
            const std::string etag = known == resources.end() ? std::string() : known->second.etag;
            try {
                if (op.ics)
                    resources[op.name] = {m_calendar.put(op.name, *op.ics, etag), step.result->revision};
                else {
                    m_calendar.remove(op.name, etag);
                    resources.erase(op.name);
                }
            } catch (const DavError& error) {
                if (error.kind() != DavErrorKind::PreconditionFailed)
                    throw;
                if (!op.ics || !etag.empty() || !isForeign(op.name))
                    return false;
                continue; // the name is another program's: left to it
            }
            ++m_done;
            progress();
            if (op.restore) {
                ++m_report.restored;
                if (!restored)
                    notice(restoredNotice(step.result->event, op.day));
                restored = true;
            }
        }
        return true;
    }

    // Once each, though a 412 may plan an event again.
    void notice(std::string text)
    {
        if (std::ranges::find(m_report.notices, text) == m_report.notices.end())
            m_report.notices.push_back(std::move(text));
    }

    // A resource we meant to create exists: another program's, named as
    // ours, or ours written by a run that did not live to record it (which
    // the next round reads).
    bool isForeign(const std::string& name)
    {
        if (m_knownBefore.contains(name))
            return false;
        const std::vector<RemoteObject> found = m_calendar.fetch({name});
        if (found.empty())
            return false;
        const std::optional<SyncDefinition> d = syncDefinitionOf(found.front().data);
        return !d || d->event.id != syncIdOfName(name);
    }

    void progress()
    {
        if (m_progress)
            m_progress(m_done, m_total);
    }

    // Only what changed is written: a sync with nothing to do writes nothing.
    void save()
    {
        if (m_state == m_saved)
            return;
        saveSyncState(m_files, m_events.folder(), m_state);
        m_saved = m_state;
    }

    FileSystem& m_files;
    EventStore& m_events;
    CalendarCollection& m_calendar;
    SyncWindow m_window;
    std::int64_t m_now;
    const SyncProgress& m_progress;

    SyncState m_state;
    SyncState m_saved; // as the file holds it
    SyncReport m_report;
    std::map<std::string, Event> m_local;
    std::set<std::string> m_unread;
    std::map<std::string, SyncStep> m_steps;
    std::map<std::string, KnownResource> m_knownBefore;  // the state's at the start of the round
    std::map<std::string, std::int64_t> m_stampedBefore; // the pending stamps left by earlier runs
    bool m_again = false;
    std::size_t m_done = 0;
    std::size_t m_total = 0;
};

} // namespace

SyncReport runSync(FileSystem& files, EventStore& events, CalendarCollection& calendar, DateValue today,
                   std::int64_t now, const SyncProgress& progress)
{
    return SyncRun(files, events, calendar, today, now, progress).run();
}

} // namespace lumo
