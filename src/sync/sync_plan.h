#pragma once

#include <cstdint>
#include <optional>

#include "events/event.h"
#include "sync/sync_resource.h"

namespace lumo {

// One event as each side holds it.
struct SyncSides {
    std::optional<SyncDefinition> base;   // both sides after the last sync; none before the first
    std::optional<Event> local;           // none: not in the list
    std::int64_t localChanged = 0;        // when the list here changed it (with a local differing from base)
    std::optional<SyncDefinition> remote; // none: not on the calendar
};

enum class SyncAction {
    Nothing,     // neither side changed it
    Record,      // both hold the same now: only the base moves
    TakeRemote,  // the list takes the calendar's
    SendLocal,   // the calendar takes the list's
    RemoveHere,  // removed there, unchanged here
    RemoveThere, // removed here, unchanged there
};

struct SyncStep {
    SyncAction action = SyncAction::Nothing;
    // What both sides hold once the step is done, the new base; none when
    // the event is gone from both.
    std::optional<SyncDefinition> result;
    bool conflict = false; // both sides changed it, differently: the later change won
    bool localWon = false; // with conflict: the list's change won
};

// The three-way decision for one event id. A side changed the event when
// it differs from the base (present or not, or another content). Both
// changed: the later change wins, ties by the larger revision (the list's
// counts one more than its base) then by the larger content, so every
// computer decides alike; a removal against a change loses, the change
// staying on both sides. A definition sent gets the next revision after the
// base's and the calendar's, stamped with the list's change time.
SyncStep planSync(const SyncSides& sides);

} // namespace lumo
