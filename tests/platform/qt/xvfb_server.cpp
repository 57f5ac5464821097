/*
 * Starts Xvfb as a child process, with -displayfd 1 making it pick a free display number and print
 * it on stdout; the first line read becomes ":N". The destructor terminates it, kills it if it has
 * not exited after 3 s, and then waits again.
 */
#include "platform/qt/xvfb_server.h"

#include <QStandardPaths>

namespace lumo {

bool XvfbServer::installed()
{
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty();
}

XvfbServer::XvfbServer()
{
    if (!installed())
        return;
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("640x480x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                    QStringLiteral("-noreset")});
    if (!m_server.waitForStarted(5000))
        return;
    // Waits in 10 s steps until the number's line is whole, or stops once output ends.
    while (!m_server.canReadLine() && m_server.waitForReadyRead(10000)) {
    }
    const QString number = QString::fromLatin1(m_server.readLine()).trimmed();
    if (!number.isEmpty())
        m_display = QLatin1Char(':') + number;
}

XvfbServer::~XvfbServer()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(3000))
        m_server.kill();
    m_server.waitForFinished(3000);
}

} // namespace lumo
