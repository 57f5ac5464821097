#pragma once

#include <span>
#include <string>

namespace lumo::cli {

// lichlumo-cli events [--json] [--from DATE] | add ... | remove ID | holidays [KEY on|off].
// Writes to standard output; throws CommandError or FileError.
void runEventsCommand(std::span<const std::string> args);

} // namespace lumo::cli
