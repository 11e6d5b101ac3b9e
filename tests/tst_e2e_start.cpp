// The built program's start and end: without a display it says so and exits 1; it leaves nothing.
#include "e2e/XSession.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <X11/keysym.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The processes whose parent is this one: with this process their reaper (see below), every
// process that a program it started leaves behind ends up here.
QList<pid_t> Children()
{
    QList<pid_t> children;
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        QFile stat("/proc/" + entry + "/stat");
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces, so count from its end.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toInt() == getpid())
            children << pid;
    }
    return children;
}

QString CommandOf(pid_t pid)
{
    QFile file(QString("/proc/%1/cmdline").arg(pid));
    return file.open(QIODevice::ReadOnly)
               ? QString::fromLocal8Bit(file.readAll()).replace('\0', ' ')
               : QString();
}

} // namespace

class EndToEndStartTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutADisplay_data();
    void withoutADisplay();
    void leavesNoProcessBehind();
};

void EndToEndStartTest::initTestCase()
{
    // Orphans of the programs started here come to this process instead of to init.
    QCOMPARE(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
}

void EndToEndStartTest::withoutADisplay_data()
{
    QTest::addColumn<QStringList>("environment"); // set, after DISPLAY and WAYLAND_DISPLAY unset

    // A display that nobody serves: far above the ones the tests' X servers take, side by side.
    int number = 4000;
    while (QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(number)) ||
           QFileInfo::exists(QString("/tmp/.X%1-lock").arg(number)))
        ++number;
    const QString gone = QString(":%1").arg(number);
    QTest::newRow("no display named") << QStringList{};
    QTest::newRow("an X display that nobody serves") << QStringList{"DISPLAY=" + gone};
    QTest::newRow("a Wayland display that is not there")
        << QStringList{"WAYLAND_DISPLAY=umbrett-no-such-display"};
    QTest::newRow("both, neither there")
        << QStringList{"DISPLAY=" + gone, "WAYLAND_DISPLAY=umbrett-no-such-display"};
}

void EndToEndStartTest::withoutADisplay()
{
    QFETCH(QStringList, environment);

    QTemporaryDir folder; // the current folder, where a core file would be written
    QVERIFY(folder.isValid());
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        variables.remove(name);
    variables.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:"); // should it find a display after all
    for (const QString &assignment : environment)
        variables.insert(assignment.section('=', 0, 0), assignment.section('=', 1));
    QProcess program;
    program.setProcessEnvironment(variables);
    program.setWorkingDirectory(folder.path());
    program.setChildProcessModifier([] {
        struct rlimit core;
        if (getrlimit(RLIMIT_CORE, &core) == 0) {
            core.rlim_cur = core.rlim_max; // core files on, as far as allowed
            setrlimit(RLIMIT_CORE, &core);
        }
    });
    program.start(UMBRETT_BINARY, QStringList{});
    QVERIFY(program.waitForFinished(30000));

    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no abort
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(errors, "Umbrett: нет графического сеанса — программе нужен дисплей (DISPLAY или "
                     "WAYLAND_DISPLAY), а он не задан или не отвечает.\n");
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

void EndToEndStartTest::leavesNoProcessBehind()
{
    ProgramOnScreen session;
    const QString failure = session.Start(UMBRETT_BINARY);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(session.PressF1());
    QVERIFY(session.server->FindWindow("Электрический ток в металле — Справка Umbrett"));
    session.server->Close(session.window);
    QCOMPARE(session.program->Wait(10000), 0);

    QTest::qWait(500); // a daemon that detached from the program has come to this process by now
    QStringList left;  // but the test's own X server
    for (pid_t pid : Children())
        if (!CommandOf(pid).startsWith("Xvfb ")) {
            left << QString("%1 %2").arg(pid).arg(CommandOf(pid));
            kill(pid, SIGTERM); // descendants of this test: they do not outlive it, at least
        }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
    session.Stop();
}

QTEST_GUILESS_MAIN(EndToEndStartTest)
#include "tst_e2e_start.moc"
