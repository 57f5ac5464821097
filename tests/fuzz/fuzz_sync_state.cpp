// The sync's state file as a crash, a full disk or a hand may leave it: any
// bytes. It is read whole or not at all, and what is read is written back
// to the same.
#include <string>

#include "events/event.h"
#include "events/yearly_rule.h"
#include "fuzz/fuzz_check.h"
#include "sync/sync_state.h"

using namespace lumo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<SyncState> state = parseSyncState(bytes);
    if (!state)
        return 0;
    for (const auto& [id, base] : state->bases)
        fuzz::check(id == base.event.id && eventProblem(base.event) == EventProblem::None &&
                        dateProblem(base.event.date) == DateProblem::None,
                    "every base read can be kept", bytes);
    const std::string written = formatSyncState(*state);
    fuzz::check(parseSyncState(written) == state, "what is read is written back whole", written);
    return 0;
}
