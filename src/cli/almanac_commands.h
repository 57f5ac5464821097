#pragma once

#include <span>

#include "cli/command.h"

namespace lumo::cli {

// day, lunar2solar, span, telex, vni and dump: the almanac, the two
// calendars and the text conversions.
std::span<const Command> almanacCommands();

} // namespace lumo::cli
