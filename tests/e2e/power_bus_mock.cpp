// Stands in for logind and systemd on the end-to-end suite's private bus:
// answers every power call and writes it to a file, one line per call
// ("<interface> <method> <arguments...>"). Given a D-Bus error name, it
// answers every call with that error instead. Prints "ready" once both names
// are owned. It connects only to the address it is given.
// Usage: power_bus_mock <bus address> <call file> [<error name>]

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include "platform/qt/mock_power_services.h"

using namespace lumo;

namespace {

QString lineOf(const RecordedCall& call)
{
    QStringList words{call.interface, call.method};
    for (const QVariant& argument : call.arguments)
        words << argument.toString();
    return words.join(QLatin1Char(' '));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        QTextStream(stderr) << "usage: power_bus_mock <bus address> <call file> [<error name>]\n";
        return 2;
    }
    QFile calls(QString::fromLocal8Bit(argv[2]));
    if (!calls.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return 1;
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromLocal8Bit(argv[1]), QStringLiteral("power-mock"));
    if (!bus.isConnected())
        return 1;

    QList<RecordedCall> log;
    MockLogind logind(bus, log);
    MockSystemd systemd(bus, log);
    for (MockService* service : std::initializer_list<MockService*>{&logind, &systemd}) {
        if (argc == 4)
            service->refuseWith = QString::fromLatin1(argv[3]);
        QObject::connect(service, &MockService::recorded, &app, [&calls](const RecordedCall& call) {
            calls.write(lineOf(call).toUtf8() + '\n');
            calls.flush();
        });
    }
    constexpr auto kExport = QDBusConnection::ExportScriptableSlots;
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &logind, kExport) ||
        !bus.registerObject(QStringLiteral("/org/freedesktop/systemd1"), &systemd, kExport) ||
        !bus.registerService(QStringLiteral("org.freedesktop.login1")) ||
        !bus.registerService(QStringLiteral("org.freedesktop.systemd1")))
        return 1;

    QTextStream(stdout) << "ready\n";
    return QCoreApplication::exec();
}
