/*
 * Starts a command line as a detached process, splitting it into program and arguments by
 * QProcess::splitCommand's quoting rules.
 */
#include "platform/program_launcher_qprocess.h"

#include <QProcess>
#include <QStringList>

namespace lumo {

LaunchOutcome QProcessLauncher::start(const QString& commandLine)
{
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty() || words.first().isEmpty())
        return LaunchOutcome::InvalidArgument;
    const QString program = words.takeFirst();
    return QProcess::startDetached(program, words) ? LaunchOutcome::Started : LaunchOutcome::Failed;
}

} // namespace lumo
