// Takes the single-instance guard in the folder given, says "locked" and
// waits to be killed: a stand-in for a running or crashed program.
#include <QCoreApplication>

#include <cstdio>

#include "app/single_instance.h"

using namespace lumo;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    if (!instance.tryAcquire())
        return 1;
    std::puts("locked");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
