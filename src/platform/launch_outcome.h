#pragma once

namespace lumo {

// How starting a program from a command line went.
enum class LaunchOutcome {
    Started,
    InvalidArgument, // the command line names no program (empty or blank)
    NotFound,        // no such file, nor such a program on the search path
    NotExecutable,   // the file exists but may not be run (no execute right, a folder)
    UnquotedSpaces,  // a path with blanks, not quoted: it was cut at the first blank
    Failed,          // the program exists but could not be run
};

} // namespace lumo
