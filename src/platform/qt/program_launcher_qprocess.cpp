#include "platform/qt/program_launcher_qprocess.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace lumo {
namespace {

// Why `program`, the first word of `commandLine`, could not be run.
LaunchOutcome whyNotStarted(const QString& commandLine, const QString& program)
{
    const QString path = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists()) {
        // "/opt/My Apps/run --x" unquoted is cut after "/opt/My": a longer
        // run of the line's words names the file.
        const QString line = commandLine.trimmed();
        for (qsizetype end = line.indexOf(QLatin1Char(' ')); end >= 0; end = line.indexOf(QLatin1Char(' '), end + 1))
            if (QFileInfo(line.first(end)).isFile())
                return LaunchOutcome::UnquotedSpaces;
        if (line != program && QFileInfo(line).isFile())
            return LaunchOutcome::UnquotedSpaces;
        return LaunchOutcome::NotFound;
    }
    if (file.isDir() || !file.isExecutable())
        return LaunchOutcome::NotExecutable;
    return LaunchOutcome::Failed;
}

} // namespace

LaunchOutcome QProcessLauncher::start(const QString& commandLine)
{
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty() || words.first().isEmpty())
        return LaunchOutcome::InvalidArgument;
    const QString program = words.takeFirst();
    if (QProcess::startDetached(program, words))
        return LaunchOutcome::Started;
    return whyNotStarted(commandLine, program);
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
