#include "sync/sync_plan.h"

#include <algorithm>

namespace lumo {
namespace {

SyncStep sendLocal(const SyncSides& s)
{
    const std::int64_t after = std::max(s.base ? s.base->revision : 0, s.remote ? s.remote->revision : 0);
    return {SyncAction::SendLocal, SyncDefinition{*s.local, after + 1, s.localChanged}};
}

// Both present, both changed, different: the later change, then the larger
// revision, then the larger content.
bool localWins(const SyncSides& s)
{
    if (s.localChanged != s.remote->changed)
        return s.localChanged > s.remote->changed;
    const std::int64_t localRevision = (s.base ? s.base->revision : 0) + 1;
    if (localRevision != s.remote->revision)
        return localRevision > s.remote->revision;
    return *s.local > s.remote->event;
}

} // namespace

SyncStep planSync(const SyncSides& s)
{
    const std::optional<Event> base = s.base ? std::optional<Event>(s.base->event) : std::nullopt;
    const std::optional<Event> remote = s.remote ? std::optional<Event>(s.remote->event) : std::nullopt;
    const bool localChanged = s.local != base;
    const bool remoteChanged = remote != base;

    if (!localChanged && !remoteChanged) {
        // The same content; the calendar may carry a newer revision of it.
        if (s.remote && s.base && s.remote->revision != s.base->revision)
            return {SyncAction::Record, s.remote};
        return {SyncAction::Nothing, s.base};
    }
    if (!localChanged)
        return s.remote ? SyncStep{SyncAction::TakeRemote, s.remote} : SyncStep{SyncAction::RemoveHere, std::nullopt};
    if (!remoteChanged)
        return s.local ? sendLocal(s) : SyncStep{SyncAction::RemoveThere, std::nullopt};

    // Both changed.
    if (s.local == remote)
        return {SyncAction::Record, s.remote};
    if (!s.local) // removed here, changed there: the change stays
        return {SyncAction::TakeRemote, s.remote};
    if (!s.remote) // changed here, removed there
        return sendLocal(s);
    if (localWins(s)) {
        SyncStep step = sendLocal(s);
        step.conflict = step.localWon = true;
        return step;
    }
    return {SyncAction::TakeRemote, s.remote, true, false};
}

} // namespace lumo
