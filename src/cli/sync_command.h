#pragma once

#include "cli/command.h"

namespace lumo::cli {

// sync: the events list kept in step with a CalDAV calendar; setup, status
// and off. Reaches the world only through CommandInput::sync.
const Command& syncCommand();

} // namespace lumo::cli
