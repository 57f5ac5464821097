#pragma once

namespace lumo {

// How starting a program from a command line went.
enum class LaunchOutcome {
    Started,
    InvalidArgument, // the command line names no program (empty or blank)
    Failed,          // the program does not exist or could not be run
};

} // namespace lumo
