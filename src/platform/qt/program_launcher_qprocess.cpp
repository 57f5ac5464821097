#include "platform/qt/program_launcher_qprocess.h"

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

QString QProcessLauncher::commandLineFor(const QString& programPath) const
{
    // splitCommand's rules: double quotes group words; inside them """ is a
    // literal quote.
    if (!programPath.contains(QLatin1Char(' ')) && !programPath.contains(QLatin1Char('\t')) &&
        !programPath.contains(QLatin1Char('"')))
        return programPath;
    QString quoted = programPath;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace lumo
