#pragma once

#include <QProcess>
#include <QString>

namespace lumo {

// An Xvfb on a display number of its own choosing, for the length of a test.
class XvfbServer {
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    static bool installed();
    // ":N", or empty when the server could not be started.
    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

} // namespace lumo
