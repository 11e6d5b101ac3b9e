// The installed menu entry, metainfo and icon, checked as the desktop reads them.
#include "InstallTree.h"
#include "TestMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

namespace {

struct Run
{
    int ExitCode = -1;
    QString Output;
};

Run Tool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(60000)) {
        run.Output = program + ": " + process.errorString();
        return run;
    }
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Output = QString::fromUtf8(process.readAll());
    return run;
}

// The value of a key of the menu entry's main group, as written.
QString EntryValue(const QString &file, const QString &key)
{
    QFile entry(file);
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    for (const QString &line : QString::fromUtf8(entry.readAll()).split('\n'))
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1);
    return {};
}

} // namespace

class InstallTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menuEntryIsValid();
    void menuEntryStartsTheInstalledProgramWithTheInstalledIcon();
    void metainfoIsValidAndNamesTheMenuEntry();
    void iconIs32By32InAtMost16Colours();
    void windowsShowTheInstalledIcon();

private:
    QString Installed(const QString &path) const { return prefix.filePath(path); }

    QTemporaryDir prefix;
    const QString desktopFile = QStringLiteral("share/applications/umbrett.desktop");
    const QString iconFile = QStringLiteral("share/icons/hicolor/32x32/apps/umbrett.png");
};

void InstallTest::initTestCase()
{
    QVERIFY(prefix.isValid());
    const QString failure = InstallInto(prefix.path());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void InstallTest::menuEntryIsValid()
{
    const Run run = Tool("desktop-file-validate", {Installed(desktopFile)});
    // Hints are advice; errors and warnings are faults.
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Output));
    QVERIFY2(!run.Output.contains("error:") && !run.Output.contains("warning:"),
             qPrintable(run.Output));
}

void InstallTest::menuEntryStartsTheInstalledProgramWithTheInstalledIcon()
{
    const QFileInfo program(Installed("bin/" + EntryValue(Installed(desktopFile), "Exec")));
    QVERIFY2(program.isFile() && program.isExecutable(), qPrintable(program.filePath()));
    const QString icon = EntryValue(Installed(desktopFile), "Icon");
    QVERIFY2(QFileInfo::exists(Installed("share/icons/hicolor/32x32/apps/" + icon + ".png")),
             qPrintable("Icon=" + icon));
}

void InstallTest::metainfoIsValidAndNamesTheMenuEntry()
{
    // Without a domain of its own the program's id is its package name, not a reversed domain.
    const Run run =
        Tool("appstreamcli", {"validate-tree", "--no-net",
                              "--override=cid-desktopapp-is-not-rdns=info", prefix.path()});
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Output));
    QVERIFY2(run.Output.contains("umbrett.metainfo.xml"), qPrintable(run.Output)); // it was seen
}

void InstallTest::iconIs32By32InAtMost16Colours()
{
    const QImage icon(Installed(iconFile));
    QVERIFY2(!icon.isNull(), qPrintable(Installed(iconFile)));
    QCOMPARE(icon.size(), QSize(32, 32));
    const QImage pixels = icon.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            colours.insert(pixels.pixel(x, y));
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size()) + " colours"));
}

void InstallTest::windowsShowTheInstalledIcon()
{
    const QImage installed = QImage(Installed(iconFile)).convertToFormat(QImage::Format_ARGB32);
    const QIcon window = QApplication::windowIcon();
    QVERIFY(!window.isNull());
    QCOMPARE(window.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32), installed);
}

UMBRETT_TEST_MAIN(InstallTest)
#include "tst_install.moc"
