/*
 * Exercises QProcessLauncher::start, which splits a command line into a program and its arguments
 * and reports a LaunchOutcome, and commandLineFor, which quotes a path into a command line. The
 * tests check that no shell takes part, that PATH is searched, that each kind of failure gets its
 * own outcome, and that quoting reads back through QProcess::splitCommand.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/qt/program_launcher_qprocess.h"
#include "support/modal.h"

using namespace lumo;

TEST(QProcessLauncher, StartsTheProgramWithItsArgumentsWithoutAShell)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The name holds a space, ';' and '$HOME', each of which a shell would split or expand.
    const QString target = dir.filePath(QStringLiteral("made by touch; $HOME"));

    QProcessLauncher launcher;
    EXPECT_EQ(launcher.start(QStringLiteral("/usr/bin/touch \"%1\"").arg(target)), LaunchOutcome::Started);
    // The quoted word arrives as one argument, ';' and '$HOME' untouched.
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(target); }));
    // Only that one file is in the directory, so no other file was made from pieces of the line.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(QProcessLauncher, FindsProgramsOnThePath)
{
    QProcessLauncher launcher;
    EXPECT_EQ(launcher.start(QStringLiteral("true")), LaunchOutcome::Started);
}

TEST(QProcessLauncher, SaysWhyAProgramCouldNotStart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto makeFile = [&](const QString& name, const QByteArray& content, bool executable) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return file.fileName();
    };
    // A directory name with a space, so the script inside is runnable only when its path is
    // quoted.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Chuong trinh")));
    const QString spaced = makeFile(QStringLiteral("Chuong trinh/chay.sh"), "#!/bin/sh\n", true);
    const QString notes = makeFile(QStringLiteral("ghi-chu.txt"), "x", false);
    // Executable, but its interpreter does not exist, so the start itself fails.
    const QString badInterpreter = makeFile(QStringLiteral("hong.sh"), "#!/nonexistent/sh\n", true);

    struct Case {
        QString commandLine;
        LaunchOutcome outcome;
    };
    // Blank or empty-quoted lines are invalid, and missing programs are not found. A directory or
    // a file without the execute bit is not executable, and an unquoted path with a space is told
    // apart from one that is merely missing.
    const Case cases[] = {
        {"", LaunchOutcome::InvalidArgument},
        {"   \t ", LaunchOutcome::InvalidArgument},
        {"\"\"", LaunchOutcome::InvalidArgument},
        {"/nonexistent/program --flag", LaunchOutcome::NotFound},
        {"no-such-program-lumo", LaunchOutcome::NotFound},
        {"/tmp", LaunchOutcome::NotExecutable},
        {notes, LaunchOutcome::NotExecutable},
        {spaced, LaunchOutcome::UnquotedSpaces},
        {spaced + " --an-argument", LaunchOutcome::UnquotedSpaces},
        {badInterpreter, LaunchOutcome::Failed},
    };
    QProcessLauncher launcher;
    for (const Case& c : cases)
        EXPECT_EQ(launcher.start(c.commandLine), c.outcome) << c.commandLine.toStdString();
    // The same spaced path, once quoted by commandLineFor, does start.
    EXPECT_EQ(launcher.start(launcher.commandLineFor(spaced)), LaunchOutcome::Started);
}

TEST(QProcessLauncher, CommandLineForAPathReadsBackAsThatPath)
{
    QProcessLauncher launcher;
    for (const char* path : {"/usr/bin/xterm", "/home/an/My Programs/run me.sh", "/tmp/say \"hi\"", "/tmp/tab\there"}) {
        const QString p = QString::fromUtf8(path);
        // Splitting the built line must give back the path as a single argument, even with spaces,
        // quotes or a tab in it.
        EXPECT_EQ(QProcess::splitCommand(launcher.commandLineFor(p)), QStringList{p}) << path;
    }
    // A path that needs no quoting is left as it is.
    EXPECT_EQ(launcher.commandLineFor(QStringLiteral("/usr/bin/xterm")), "/usr/bin/xterm");
}
