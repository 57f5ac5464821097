#pragma once

#include <QString>

#include "platform/launch_outcome.h"

namespace lumo {

// Starts user-chosen programs, independent of this one.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;

    // Starts the program of a command line ("/usr/bin/prog \"an arg\" x"),
    // without a shell: quotes group words, nothing else is interpreted.
    virtual LaunchOutcome start(const QString& commandLine) = 0;
    // The command line that start() reads as just this program, however its
    // path is spelt (blanks, quotes).
    virtual QString commandLineFor(const QString& programPath) const = 0;
};

} // namespace lumo
