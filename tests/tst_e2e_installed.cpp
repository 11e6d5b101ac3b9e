// The program installed into a prefix of its own, started from there under a real X server.
#include "InstallTree.h"
#include "e2e/XSession.h"

#include <QTemporaryDir>
#include <QtTest>

class EndToEndInstalledTest : public QObject, ProgramOnScreen
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsFromItsInstallFolder();
    void f1OpensTheHelpFromTheDataFolder();

private:
    std::unique_ptr<QTemporaryDir> prefix;
};

void EndToEndInstalledTest::init()
{
    prefix = std::make_unique<QTemporaryDir>();
    QVERIFY(prefix->isValid());
    const QString failure = InstallInto(prefix->path());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QString started = Start(prefix->filePath("bin/umbrett"));
    QVERIFY2(started.isEmpty(), qPrintable(started));
}

void EndToEndInstalledTest::cleanup()
{
    Stop();
    prefix.reset();
}

void EndToEndInstalledTest::startsFromItsInstallFolder()
{
    QVERIFY(screen.Found); // its lattice is on the screen
    QVERIFY(program->Running());
}

void EndToEndInstalledTest::f1OpensTheHelpFromTheDataFolder()
{
    // Nothing beside the program, so the help can only come from <prefix>/share/umbrett.
    QVERIFY(!QFileInfo::exists(prefix->filePath("bin/Umbrett.hlp")));
    QVERIFY(QFileInfo::exists(prefix->filePath("share/umbrett/Umbrett.hlp")));
    const auto helpTitle = [&] {
        for (const QString &title : server->WindowTitles())
            if (title.endsWith(QStringLiteral(" — Справка Umbrett")))
                return title;
        return QString();
    };
    QVERIFY(PressF1());
    const bool shown = WaitFor([&] { return !helpTitle().isEmpty(); }, 10000);
    QVERIFY2(shown,
             qPrintable("no help window after F1; seen: " + server->WindowTitles().join(", ")));
    QVERIFY2(!helpTitle().startsWith(QStringLiteral("Ошибка")), qPrintable(helpTitle()));
    QVERIFY(program->Running());
}

QTEST_GUILESS_MAIN(EndToEndInstalledTest)
#include "tst_e2e_installed.moc"
