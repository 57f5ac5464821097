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
    const QString target = dir.filePath(QStringLiteral("made by touch; $HOME"));

    QProcessLauncher launcher;
    EXPECT_EQ(launcher.start(QStringLiteral("/usr/bin/touch \"%1\"").arg(target)), LaunchOutcome::Started);
    // The quoted word arrives as one argument, ';' and '$HOME' untouched.
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(target); }));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(QProcessLauncher, FindsProgramsOnThePath)
{
    QProcessLauncher launcher;
    EXPECT_EQ(launcher.start(QStringLiteral("true")), LaunchOutcome::Started);
}

TEST(QProcessLauncher, ReportsTheTwoKindsOfFailure)
{
    struct Case {
        const char* commandLine;
        LaunchOutcome outcome;
    };
    const Case cases[] = {
        {"", LaunchOutcome::InvalidArgument},
        {"   \t ", LaunchOutcome::InvalidArgument},
        {"\"\"", LaunchOutcome::InvalidArgument},
        {"/nonexistent/program --flag", LaunchOutcome::Failed},
        {"no-such-program-lumo", LaunchOutcome::Failed},
        {"/tmp", LaunchOutcome::Failed},
    };
    QProcessLauncher launcher;
    for (const Case& c : cases)
        EXPECT_EQ(launcher.start(QString::fromUtf8(c.commandLine)), c.outcome) << c.commandLine;
}

TEST(QProcessLauncher, CommandLineForAPathReadsBackAsThatPath)
{
    QProcessLauncher launcher;
    for (const char* path : {"/usr/bin/xterm", "/home/an/My Programs/run me.sh", "/tmp/say \"hi\"", "/tmp/tab\there"}) {
        const QString p = QString::fromUtf8(path);
        EXPECT_EQ(QProcess::splitCommand(launcher.commandLineFor(p)), QStringList{p}) << path;
    }
    EXPECT_EQ(launcher.commandLineFor(QStringLiteral("/usr/bin/xterm")), "/usr/bin/xterm");
}
