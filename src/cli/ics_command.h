#pragma once

#include <span>
#include <string>

namespace lumo::cli {

// lichlumo-cli ics FROM_YEAR TO_YEAR [--holidays] [--monthly] [--events] [-o FILE].
// Throws CommandError or FileError.
void runIcsCommand(std::span<const std::string> args);

} // namespace lumo::cli
