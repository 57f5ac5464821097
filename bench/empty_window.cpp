// The yardstick of bench_shell: an empty Qt window of the main window's
// size, started as the program is.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(514, 421);
    window.show();
    return QApplication::exec();
}
