// Where the help file is looked for: the program's folder, then its data folder, never elsewhere.
#include "HelpTesting.h"
#include "TestMain.h"

#include "helpviewer/HelpLookup.h"

// Every row gets a new temporary root with the folders program, data and current, and runs with
// current as the working folder. That folder belongs to the whole process, so it has to be put
// back afterwards.
class HelpLookupTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void find_data();
    void find();
    void fileInTheCurrentFolderIsNotUsed();

private:
    // The heading in the default content is a marker: the last test looks for it in the viewer's
    // title and page.
    void Plant(const QString &path, const QByteArray &content = "@topic F1\n# Подброшено\n");

    std::unique_ptr<QTemporaryDir> root;
    QString before;
};

void HelpLookupTest::init()
{
    root = std::make_unique<QTemporaryDir>();
    QVERIFY(root->isValid());
    // The current folder always holds a file of that name, and it must never be found.
    for (const char *folder : {"program", "data", "current"})
        QVERIFY(QDir(root->path()).mkdir(folder));
    Plant("current/Umbrett.hlp");
    // Must be read before setCurrent, or cleanup would return to a folder that it then deletes.
    before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root->filePath("current")));
}

void HelpLookupTest::cleanup()
{
    // Leave the folder first: Windows won't remove a folder that is some process's current one.
    QDir::setCurrent(before);
    root.reset();
}

void HelpLookupTest::Plant(const QString &path, const QByteArray &content)
{
    const QString full = root->filePath(path);
    // Missing parents are made as well, so planting "program/Umbrett.hlp/x" creates a folder
    // called Umbrett.hlp.
    QVERIFY(QDir().mkpath(QFileInfo(full).path()));
    QFile file(full);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Qt Test calls this before init, when there is no root yet, so rows hold relative paths and the
// word ROOT, and find completes them.
void HelpLookupTest::find_data()
{
    QTest::addColumn<QStringList>("planted");
    QTest::addColumn<QStringList>("folders"); // under the temporary root, unless relative
    QTest::addColumn<QString>("name");        // ROOT stands for the temporary root
    QTest::addColumn<QString>("found");       // under the temporary root, or none

    const QStringList both{"program", "data"};
    QTest::newRow("the program's folder wins")
        << QStringList{"program/Umbrett.hlp", "data/Umbrett.hlp"} << both << "Umbrett.hlp"
        << "program/Umbrett.hlp";
    QTest::newRow("then the data folder")
        << QStringList{"data/Umbrett.hlp"} << both << "Umbrett.hlp"
        << "data/Umbrett.hlp";
    QTest::newRow("neither: not the current folder")
        << QStringList{} << both << "Umbrett.hlp" << QString();
    // The search stops at the first entry of that name, even a folder, and doesn't go on to the
    // good file in data.
    QTest::newRow("a folder of that name is found, to be told")
        << QStringList{"program/Umbrett.hlp/x", "data/Umbrett.hlp"} << both << "Umbrett.hlp"
        << "program/Umbrett.hlp";
    QTest::newRow("an empty folder name is not the current folder")
        << QStringList{} << QStringList{"", "data"} << "Umbrett.hlp" << QString();
    // The working folder is current, so "." would lead straight to the planted file if relative
    // folders were accepted.
    QTest::newRow("a relative folder is not looked in")
        << QStringList{} << QStringList{".", "..", "current"} << "Umbrett.hlp" << QString();
    QTest::newRow("no folders") << QStringList{} << QStringList{} << "Umbrett.hlp" << QString();
    // The file does exist there, so it is the name that is refused. The climbing names likewise
    // point at the file in current.
    QTest::newRow("a name with a folder in it")
        << QStringList{"program/sub/Umbrett.hlp"} << both << "sub/Umbrett.hlp" << QString();
    QTest::newRow("a name that climbs out")
        << QStringList{} << both << "../current/Umbrett.hlp" << QString();
    QTest::newRow("a name that climbs out the Windows way")
        << QStringList{} << both << "..\\current\\Umbrett.hlp" << QString();
    QTest::newRow("an absolute name")
        << QStringList{} << both << "ROOT/current/Umbrett.hlp" << QString();
    QTest::newRow("the parent folder itself") << QStringList{} << both << ".." << QString();
    QTest::newRow("the folder itself") << QStringList{} << both << "." << QString();
    QTest::newRow("no name") << QStringList{} << both << "" << QString();
}

void HelpLookupTest::find()
{
    QFETCH(QStringList, planted);
    QFETCH(QStringList, folders);
    QFETCH(QString, name);
    QFETCH(QString, found);

    for (const QString &path : planted)
        Plant(path);
    // Only these two become absolute; "", ".", ".." and "current" must reach FindHelpFile as they
    // are.
    for (QString &folder : folders)
        if (folder == "program" || folder == "data")
            folder = root->filePath(folder);
    name.replace("ROOT", root->path());

    // An empty result means not found. The root itself must not be returned, so filePath is
    // skipped for an empty expectation.
    QCOMPARE(FindHelpFile(name, folders),
             found.isEmpty() ? QString() : QDir(root->path()).filePath(found));
}

void HelpLookupTest::fileInTheCurrentFolderIsNotUsed()
{
    // The real look-up, as the Help menu uses it; the program's own help may or may not be there.
    Application->HelpFile = "Umbrett.hlp";
    Application->HelpJump("F1");
    HelpViewer *viewer = TheHelpViewer();
    QVERIFY(Settled(viewer));
    // Both are checked because the planted heading would show in the title as well as on the page.
    QVERIFY(viewer->windowTitle() != "Подброшено — Справка Umbrett");
    QVERIFY(!PageText(viewer).contains("Подброшено"));
}

UMBRETT_TEST_MAIN(HelpLookupTest)
#include "tst_help_lookup.moc"
