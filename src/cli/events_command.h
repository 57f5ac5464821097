#pragma once

#include "cli/command.h"

namespace lumo::cli {

// lichlumo-cli events [--json] [--from DATE] | add ... | edit ID ... | remove ID | holidays [KEY on|off]:
// the family's events and the holidays' switches in the user's events file.
const Command& eventsCommand();

} // namespace lumo::cli
