#pragma once

#include <QStringList>

#include "platform/qt/program_launcher.h"

namespace lumo {

// Records each command line; answers with `outcome` (Started unless a test
// makes it fail).
class FakeProgramLauncher : public ProgramLauncher {
public:
    LaunchOutcome start(const QString& commandLine) override
    {
        commandLines << commandLine;
        return outcome;
    }
    QString commandLineFor(const QString& programPath) const override { return programPath; }

    LaunchOutcome outcome = LaunchOutcome::Started;
    QStringList commandLines;
};

} // namespace lumo
