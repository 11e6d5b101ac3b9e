// The session bus: without one the program starts none and leaves nothing behind; with one it
// uses it, as a screen reader needs it to.
#include "e2e/XSession.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

namespace {

// The processes whose environment names this HOME: what dbus-launch would have left running.
QStringList ProcessesOf(const QString &home)
{
    QStringList found;
    const QByteArray mark = "HOME=" + QFile::encodeName(home);
    for (const QString &pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile environ("/proc/" + pid + "/environ");
        if (pid.toInt() > 0 && environ.open(QIODevice::ReadOnly) &&
            environ.readAll().split('\0').contains(mark)) {
            QFile command("/proc/" + pid + "/cmdline");
            command.open(QIODevice::ReadOnly);
            found << pid + " " + QString::fromLocal8Bit(command.readAll().replace('\0', ' '));
        }
    }
    return found;
}

QString BusCall(const QString &address, const QStringList &call)
{
    QProcess send;
    send.start("dbus-send", QStringList{"--bus=" + address, "--print-reply",
                                        "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus"} +
                                call);
    send.waitForFinished(10000);
    return QString::fromLocal8Bit(send.readAllStandardOutput());
}

// The processes connected to the bus at that address.
QList<qint64> Connected(const QString &address)
{
    QList<qint64> pids;
    const QString names = BusCall(address, {"org.freedesktop.DBus.ListNames"});
    for (const QRegularExpressionMatch &name :
         QRegularExpression("string \"(:[0-9.]+)\"").globalMatch(names)) {
        const QString reply = BusCall(address, {"org.freedesktop.DBus.GetConnectionUnixProcessID",
                                                "string:" + name.captured(1)});
        const QRegularExpressionMatch pid = QRegularExpression("uint32 (\\d+)").match(reply);
        if (pid.hasMatch())
            pids << pid.captured(1).toLongLong();
    }
    return pids;
}

} // namespace

class EndToEndSessionBusTest : public QObject, ProgramOnScreen
{
    Q_OBJECT

private slots:
    void cleanup() { Stop(); }
    void noBusStartsNoneAndLeavesNothing();
    void aBusInTheRuntimeFolderIsUsed();
};

void EndToEndSessionBusTest::noBusStartsNoneAndLeavesNothing()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // As a plain X session gives it: no bus named, no runtime folder, a home of its own.
    const QString failure =
        Start(UMBRETT_BINARY, {},
              {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "HOME=" + home.path(),
               "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(PressF1()); // the help too
    QTest::qWait(1000);
    server->Close(window);
    QCOMPARE(program->Wait(20000), 0);
    QTest::qWait(200);
    const QStringList left = ProcessesOf(home.path());
    for (const QString &process : left) // not to outlive the test, if it failed
        kill(process.section(' ', 0, 0).toInt(), SIGTERM);
    QCOMPARE(left, QStringList());
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void EndToEndSessionBusTest::aBusInTheRuntimeFolderIsUsed()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString address = "unix:path=" + runtime.filePath("bus");
    QProcess daemon;
    daemon.start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--address=" + address});
    QVERIFY(daemon.waitForStarted());
    QVERIFY(WaitFor([&] { return QFile::exists(runtime.filePath("bus")); }, 10000));
    const QString failure = Start(
        UMBRETT_BINARY, {}, {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR=" + runtime.path()});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const bool uses = WaitFor([&] { return Connected(address).contains(program->Pid()); }, 10000);
    server->Close(window);
    program->Wait(20000);
    daemon.terminate();
    daemon.waitForFinished(5000);
    QVERIFY2(uses, "the program never connected to the bus");
}

QTEST_GUILESS_MAIN(EndToEndSessionBusTest)
#include "tst_e2e_session_bus.moc"
