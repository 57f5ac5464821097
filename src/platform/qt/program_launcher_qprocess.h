#pragma once

#include "platform/qt/program_launcher.h"

namespace lumo {

// Splits the command line with QProcess::splitCommand and starts the program
// detached, so it outlives this one.
class QProcessLauncher : public ProgramLauncher {
public:
    LaunchOutcome start(const QString& commandLine) override;
    QString commandLineFor(const QString& programPath) const override;
};

} // namespace lumo
