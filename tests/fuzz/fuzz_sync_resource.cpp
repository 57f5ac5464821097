// A calendar resource as a server or another program may hand it back: any
// bytes. A definition read from it is one the list can keep, and writing it
// again gives text that reads back as itself.
#include <string>
#include <vector>

#include "events/event.h"
#include "events/yearly_rule.h"
#include "fuzz/fuzz_check.h"
#include "sync/sync_resource.h"

using namespace lumo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The first line stands for a resource name.
    const std::string_view name = bytes.substr(0, bytes.find('\n'));
    const std::string id = syncIdOfName(name);
    if (!id.empty()) {
        const std::string year(name.substr(name.rfind('-') + 1, 4));
        fuzz::check(syncResourceName(id, std::stoi(year)) == name, "a name read is the name made", name);
    }
    syncContent(bytes);

    const std::optional<SyncDefinition> d = syncDefinitionOf(bytes);
    if (!d)
        return 0;
    fuzz::check(eventProblem(d->event) == EventProblem::None && dateProblem(d->event.date) == DateProblem::None &&
                    d->revision >= 0 && d->changed >= 0,
                "a definition read can be kept", bytes);
    // Any year of the table: the window around the event's own year when it
    // has one.
    const DateValue today = DateValue::fromYmd(d->event.date.year.value_or(2026), 6, 1);
    const std::vector<SyncResource> resources = syncResources(*d, syncWindow(today));
    if (resources.empty())
        return 0;
    const SyncResource& r = resources.front();
    fuzz::check(syncIdOfName(r.name) == d->event.id && fuzz::wellFormedUtf8(r.ics), "a resource is ours", r.ics);
    const std::optional<SyncDefinition> again = syncDefinitionOf(r.ics);
    fuzz::check(again.has_value(), "what we write reads back", r.ics);
    const std::vector<SyncResource> twice = syncResources(*again, syncWindow(today));
    fuzz::check(!twice.empty() && syncDefinitionOf(twice.front().ics) == again, "a second writing is the same", r.ics);
    return 0;
}
