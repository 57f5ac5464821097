// The yardsticks of bench_shell, started as the program is: an empty Qt
// window of the main window's size; with --text-and-tray, a fair floor for
// the program: the same window showing one line of Vietnamese in a DejaVu
// face, and an icon in the notification area.
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWidget>

#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(514, 421);
    std::unique_ptr<QSystemTrayIcon> tray;
    if (argc > 1 && std::strcmp(argv[1], "--text-and-tray") == 0) {
        auto* line = new QLabel(QStringLiteral("Âm dương lịch Việt Nam"), &window);
        line->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        line->move(20, 20);
        QPixmap picture(22, 22);
        picture.fill(QColor(150, 24, 18));
        tray = std::make_unique<QSystemTrayIcon>(QIcon(picture));
        tray->show();
    }
    window.show();
    return QApplication::exec();
}
