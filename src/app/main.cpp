#include <QApplication>

#include "app/application.h"
#include "platform/url_opener_desktop.h"
#include "shell/ui_fonts.h"

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lichlumo"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(tahomaFont());

    DesktopUrlOpener urlOpener;
    Application app(urlOpener);
    if (!app.start())
        return 0;
    return QApplication::exec();
}
