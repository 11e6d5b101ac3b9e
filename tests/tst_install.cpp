// The installed menu entry, metainfo and icon, checked as the desktop reads them.
#include "InstallTree.h"
#include "TestMain.h"

#include "toolkit/Translations.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <zlib.h>

namespace {

// Installs the program once into a temporary directory and then reads the result as a desktop,
// `man` or a help window would find it. initTestCase() fills that directory, and Installed() turns
// a path such as share/man into one inside it, so the tests that follow depend on the installation
// having succeeded. They only read the tree and can run in any order after that. External
// validators go through Tool(), which hands back a Run; the other checks parse the files directly
// or compare their pixels and bytes.
struct Run
{
    // Stays -1 when the program could not be started, ran out of time or crashed, so a caller can
    // tell "did not run properly" from an exit code the program chose itself.
    int ExitCode = -1;
    QString Output;
};

// Runs a program to its end and blocks meanwhile, for at most 60 seconds. A failure to run is
// reported in Output, so callers can print Output as the reason in either case.
Run Tool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // readAll() below reads the standard output channel alone. Merging puts messages written to
    // standard error there too, in the order they came.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run run;
    // False both when the program never started and when the time ran out; errorString() says
    // which. A process still running is killed as the QProcess goes out of scope.
    if (!process.waitForFinished(60000)) {
        run.Output = program + ": " + process.errorString();
        return run;
    }
    // After a crash exitCode() has no meaning, so it is replaced by the same -1 as above.
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Output = QString::fromUtf8(process.readAll());
    return run;
}

// The value of a key of the menu entry's main group, as written.
QString EntryValue(const QString &file, const QString &key)
{
    QFile entry(file);
    // An entry that cannot be read gives the same empty string as a key that is absent, and
    // callers treat both as a missing value.
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The first matching line wins, which is the main group's as long as that group stands first.
    // The '=' is part of the match, so "Name" does not pick up "Name[ru]=", and a translated value
    // is asked for with its suffix in the key.
    for (const QString &line : QString::fromUtf8(entry.readAll()).split('\n'))
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1);
    return {};
}

// Lines of a gzip file, as man reads it.
QStringList GunzippedLines(const QString &file)
{
    QStringList lines;
    gzFile in = gzopen(file.toLocal8Bit().constData(), "rb");
    // An empty list means the file could not be opened. A file that opens gives at least one line,
    // because split() returns one empty string for an empty text.
    if (!in)
        return lines;
    // Gathered as bytes and decoded only at the end: a letter of two or more UTF-8 bytes may lie
    // across the border of two 4096-byte reads.
    QByteArray text;
    char buffer[4096];
    int got = 0;
    // gzread() gives 0 at the end of the data and a negative number on an error; both end the
    // loop.
    while ((got = gzread(in, buffer, sizeof buffer)) > 0)
        text.append(buffer, got);
    gzclose(in);
    return QString::fromUtf8(text).split('\n');
}

} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase() before the others.
// A slot whose name ends in _data is not a test but supplies the rows for the test it is named
// after.
class InstallTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menuEntryIsValid();
    void menuEntryStartsTheInstalledProgramWithTheInstalledIcon();
    void menuEntryNamesTheProgramInEveryLanguage();
    void metainfoIsValidAndNamesTheMenuEntry();
    void metainfoTellsItsDeveloperAndReleaseInEveryLanguage();
    void iconIs32By32InAtMost16Colours();
    void iconsOfEverySizeAreDrawnSharpAndSymmetric_data();
    void iconsOfEverySizeAreDrawnSharpAndSymmetric();
    void scalableIconIsAnSvgPicture();
    void manualPagesInEveryLanguageSayTheSame();
    void windowsShowTheInstalledIcon();
    void webPageIsInstalledBesideTheHelp();

private:
    QString Installed(const QString &path) const { return prefix.filePath(path); }

    // Removes itself with everything installed in it when the test object is destroyed.
    QTemporaryDir prefix;
    // This path and the next are relative to the prefix and have to go through Installed() before
    // a file is opened.
    const QString desktopFile = QStringLiteral("share/applications/umbrett.desktop");
    const QString iconFile = QStringLiteral("share/icons/hicolor/32x32/apps/umbrett.png");
};

// A failed check here makes Qt Test skip the remaining tests, so none of them reports missing
// files when the real cause is the installation. InstallInto() reports success as an empty string.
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
    // The text is searched as well as the exit code, so a warning fails the test even if the
    // validator exits with 0.
    QVERIFY2(!run.Output.contains("error:") && !run.Output.contains("warning:"),
             qPrintable(run.Output));
}

void InstallTest::menuEntryStartsTheInstalledProgramWithTheInstalledIcon()
{
    // The whole Exec value becomes the file name, so it must be a bare program name. "umbrett %f"
    // would look for a file of that full name in bin and fail.
    const QFileInfo program(Installed("bin/" + EntryValue(Installed(desktopFile), "Exec")));
    QVERIFY2(program.isFile() && program.isExecutable(), qPrintable(program.filePath()));
    const QString icon = EntryValue(Installed(desktopFile), "Icon");
    // Icon holds a theme name, without folder or extension; both are added here the way an icon
    // theme lookup would.
    QVERIFY2(QFileInfo::exists(Installed("share/icons/hicolor/32x32/apps/" + icon + ".png")),
             qPrintable("Icon=" + icon));
}

void InstallTest::menuEntryNamesTheProgramInEveryLanguage()
{
    // The name is the program's; what it is about belongs in the generic name and the comment.
    const QString entry = Installed(desktopFile);
    QCOMPARE(EntryValue(entry, "Name"), QString("Umbrett"));
    // The empty suffix is the plain key, which also serves English, so "en" is left out of the
    // loop. Russian is added by hand because it is the program's own language and not one of its
    // translations.
    QStringList languages{"", "[ru]"};
    for (const QString &language : ProgramTranslations)
        if (language != "en")
            languages << "[" + language + "]";
    for (const QString &language : languages) {
        QCOMPARE(EntryValue(entry, "Name" + language), QString("Umbrett"));
        for (const QString key : {"GenericName", "Comment", "Keywords"})
            QVERIFY2(!EntryValue(entry, key + language).isEmpty(), qPrintable(key + language));
    }
}

void InstallTest::metainfoIsValidAndNamesTheMenuEntry()
{
    // The most pedantic check, of the file and of the tree it is installed in. The only tag
    // allowed is the id's: without a domain of its own the program's id is its package name,
    // not a reversed domain name.
    const QRegularExpression tag(QStringLiteral("^\\s*[EWIP]: [^:]+:(?:\\d+:)? (\\S+)"),
                                 QRegularExpression::MultilineOption);
    // First the file alone, then the whole prefix, where the validator can also see the menu
    // entry. --no-net keeps the result independent of a connection.
    for (const QStringList &arguments :
         {QStringList{"validate", "--pedantic", "--no-net",
                      Installed("share/metainfo/umbrett.metainfo.xml")},
          QStringList{"validate-tree", "--pedantic", "--no-net", prefix.path()}}) {
        const Run run = Tool("appstreamcli", arguments);
        // A non-zero exit code is accepted, since the one permitted tag may cause it. Only -1, a
        // validator that did not run properly, is refused here; the tags decide the rest.
        QVERIFY2(run.ExitCode >= 0, qPrintable(run.Output));
        QStringList tags;
        // Takes the tag out of each message line: "E: umbrett:3: cid-desktopapp-is-not-rdns" gives
        // the last word, with the optional digits group stepping over the line number.
        for (auto match = tag.globalMatch(run.Output); match.hasNext();)
            tags << match.next().captured(1);
        // The lists must be equal, so a further tag, a repeated one or the absence of the expected
        // one all fail.
        QVERIFY2(tags == QStringList{"cid-desktopapp-is-not-rdns"},
                 qPrintable(arguments.first() + ":\n" + run.Output));
    }
}

void InstallTest::metainfoTellsItsDeveloperAndReleaseInEveryLanguage()
{
    QFile file(Installed("share/metainfo/umbrett.metainfo.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QSet<QString> seen; // element, with its language where it has one
    QString release;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // An element without xml:lang gives an empty language, so an untranslated paragraph is
        // remembered as "p/" and a Ukrainian one as "p/uk".
        const QString language = xml.attributes().value("xml:lang").toString();
        const QString name = xml.name().toString();
        if (name == "release")
            release = xml.attributes().value("date").toString();
        seen << name + "/" + language;
    }
    // atEnd() is also true after a parse error. Without this check a broken file would show up as
    // missing translations.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // "en" is excused because the elements without a language are the English ones, and those are
    // asked for through the empty string.
    for (const QString element : {"name", "summary", "developer_name", "p"})
        for (const QString &language : QStringList{"", "ru"} + ProgramTranslations)
            QVERIFY2(language == "en" || seen.contains(element + "/" + language),
                     qPrintable(element + " in " + (language.isEmpty() ? "English" : language)));
    // An absent release or date leaves the string empty, which is no valid date either.
    QVERIFY2(QDate::fromString(release, Qt::ISODate).isValid(), qPrintable(release));
}

void InstallTest::iconIs32By32InAtMost16Colours()
{
    const QImage icon(Installed(iconFile));
    QVERIFY2(!icon.isNull(), qPrintable(Installed(iconFile)));
    QCOMPARE(icon.size(), QSize(32, 32));
    const QImage pixels = icon.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    // The fixed bounds rely on the size check above, which leaves the test on a mismatch. Alpha is
    // part of a QRgb, so a transparent pixel counts as a colour too.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            colours.insert(pixels.pixel(x, y));
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size()) + " colours"));
}

void InstallTest::iconsOfEverySizeAreDrawnSharpAndSymmetric_data()
{
    QTest::addColumn<int>("size");
    // The 32-pixel icon is absent here because iconIs32By32InAtMost16Colours() covers it with a
    // looser rule.
    for (const int size : {16, 22, 24, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

void InstallTest::iconsOfEverySizeAreDrawnSharpAndSymmetric()
{
    QFETCH(int, size);
    const QString file = Installed(QString("share/icons/hicolor/%1x%1/apps/umbrett.png").arg(size));
    const QImage icon = QImage(file).convertToFormat(QImage::Format_ARGB32);
    // Converting an image that failed to load gives a null image again, so one check after the
    // conversion is enough.
    QVERIFY2(!icon.isNull(), qPrintable(file));
    QCOMPARE(icon.size(), QSize(size, size));
    // Drawn, not scaled: only the picture's own colours, with no blend between them.
    const QSet<QRgb> palette{0xFFFFFFFF, 0xFF000000, 0xFFFF0000, 0xFF0000FF, 0xFF808080, 0};
    QSet<QRgb> seen;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // A fully transparent pixel may still carry a colour, as 0x00FFFFFF does; it is
            // counted as 0. A half transparent one such as 0x80FF0000 is kept as it is and fails
            // the palette check.
            const QRgb pixel =
                icon.pixel(x, y) == 0 || qAlpha(icon.pixel(x, y)) ? icon.pixel(x, y) : 0;
            QVERIFY2(palette.contains(pixel),
                     qPrintable(QString("(%1, %2) is %3").arg(x).arg(y).arg(pixel, 8, 16)));
            seen << pixel;
        }
    // Equal sets, not merely a subset: each of the palette's colours has to occur at every size.
    QCOMPARE(seen, palette);
    // The lattice's four ions and the electron between them lie symmetric about both middles.
    QCOMPARE(icon.mirrored(true, false), icon);
    QCOMPARE(icon.mirrored(false, true), icon);
    QCOMPARE(icon.pixel(0, 0), 0u);                 // a cut corner
    QCOMPARE(icon.pixel(size / 2, 0), 0xFF808080u); // the frame
    // From the middle upward: the electron's red minus, its blue disc, its black outline (too
    // heavy at 16 pixels, where it is left out) and white; from the top-left ion's centre to the
    // right, a row above its centre: the plus, its red disc, its black outline and white.
    const auto colours = [&](int x, int y, int dx, int dy, int steps) {
        // Lists the colours met on the way with repeats in a row dropped: red, red, blue, blue,
        // white gives red, blue, white. The widths of the bands can then vary with the size while
        // their order is still checked.
        QList<QRgb> runs;
        for (int i = 0; i < steps; ++i, x += dx, y += dy)
            if (runs.isEmpty() || runs.last() != icon.pixel(x, y))
                runs << icon.pixel(x, y);
        return runs;
    };
    const QRgb red = 0xFFFF0000, blue = 0xFF0000FF, black = 0xFF000000, white = 0xFFFFFFFF;
    QCOMPARE(colours(size / 2, size / 2, 0, -1, size / 3),
             size < 20 ? QList<QRgb>({red, blue, white}) : QList<QRgb>({red, blue, black, white}));
    // Scales the centre at 7 of 32 to this size: 256 gives 56, 48 gives 10.5 and so 11, 16 gives
    // 3.5 and so 4.
    const int ion = qRound(size * 7 / 32.0); // as in the 32-pixel icon
    QCOMPARE(colours(ion, ion - 1, 1, 0, size / 4), QList<QRgb>({blue, red, black, white}));
}

void InstallTest::scalableIconIsAnSvgPicture()
{
    QFile file(Installed("share/icons/hicolor/scalable/apps/umbrett.svg"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    int circles = 0;
    QString viewBox;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("svg"))
                viewBox = xml.attributes().value("viewBox").toString();
            // The comparison adds 1 for a circle and 0 for any other element.
            circles += xml.name() == QLatin1String("circle");
        }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(viewBox, QString("0 0 32 32")); // square, on the 32-pixel icon's grid
    QCOMPARE(circles, 5);                    // four ions and an electron
}

void InstallTest::manualPagesInEveryLanguageSayTheSame()
{
    // `man umbrett` under a Russian, Ukrainian or Spanish locale finds the page in man/LANG.
    const QStringList english = GunzippedLines(Installed("share/man/man1/umbrett.1.gz"));
    QVERIFY(!english.isEmpty());
    // value(0) gives an empty string when there is no .TH line, so the check below fails with a
    // message instead of reading past the list.
    const QString title = english.filter(QRegularExpression("^\\.TH ")).value(0);
    QVERIFY2(title.startsWith(".TH UMBRETT 1 ") && title.endsWith("\"User Commands\""),
             qPrintable(title));
    // NAME, SYNOPSIS, DESCRIPTION, OPTIONS, KEYS, FILES, BUGS, AUTHOR, SEE ALSO
    const QStringList sections = english.filter(QRegularExpression("^\\.SH "));
    QCOMPARE(sections.size(), 9);
    QCOMPARE(sections.last(), QString(".SH SEE ALSO"));
    // Reduces a page to one number for each section: ".SH OPTIONS" followed by three .TP entries
    // becomes "3". Entries before the first section are ignored. Headings are translated, so only
    // this shape can be compared between languages.
    const auto outline = [](const QStringList &page) {
        QStringList shape; // the count of entries under each section
        for (const QString &line : page)
            if (line.startsWith(".SH "))
                shape << "0";
            else if (line.startsWith(".TP") && !shape.isEmpty())
                shape.last() = QString::number(shape.last().toInt() + 1);
        return shape;
    };
    QStringList languages{"", "ru/"};
    for (const QString &language : ProgramTranslations)
        if (language != "en") // the English page is the one without a language
            languages << language + "/";
    // Each page is a page of user commands, as `man` heads it in that language.
    const QHash<QString, QString> userCommands{{"", "User Commands"},
                                               {"ru/", "Пользовательские команды"},
                                               {"uk/", "Команди користувача"},
                                               {"es/", "Órdenes de usuario"},
                                               {"de/", "Benutzerbefehle"},
                                               {"fr/", "Commandes de l'utilisateur"},
                                               {"pl/", "Polecenia użytkownika"},
                                               {"pt_BR/", "Comandos de usuário"},
                                               {"tr/", "Kullanıcı Komutları"},
                                               {"kk/", "Пайдаланушы командалары"},
                                               {"be/", "Каманды карыстальніка"},
                                               {"zh_CN/", "用户命令"},
                                               {"ar/", "أوامر المستخدم"}};
    for (const QString &language : languages) {
        const QStringList page =
            GunzippedLines(Installed("share/man/" + language + "man1/umbrett.1.gz"));
        QVERIFY2(!page.isEmpty(), qPrintable(language));
        // A language newly added to ProgramTranslations stops here until its heading is added to
        // the table above.
        QVERIFY2(userCommands.contains(language), qPrintable("no section name for " + language));
        // The whole title line is compared, so a new version or date has to be changed in every
        // page and here together.
        QCOMPARE(page.filter(QRegularExpression("^\\.TH ")).value(0),
                 ".TH UMBRETT 1 2026-12-22 \"Umbrett 1.0\" \"" + userCommands[language] + "\"");
        QCOMPARE(outline(page), outline(english));
        const QString text = page.join('\n');
        // Names, keys and paths that stay the same in every language; a translator who altered one
        // would send the reader to something that does not exist.
        for (const QString said : {"Umbrett.hlp", "Umbrett.uk.hlp", "/usr/share/umbrett", "F1",
                                   "F11", "Ctrl+0", "Tab", "Qt", "/usr/share/umbrett/umbrett.html",
                                   "umbrett@example.org", "/usr/share/doc/umbrett/copyright"})
            QVERIFY2(text.contains(said), qPrintable(language + ": " + said));
    }
}

void InstallTest::windowsShowTheInstalledIcon()
{
    const QImage installed = QImage(Installed(iconFile)).convertToFormat(QImage::Format_ARGB32);
    const QIcon window = QApplication::windowIcon();
    QVERIFY(!window.isNull());
    // Both images were brought to one format, since QImage's comparison fails for images that
    // differ in format even if they look alike.
    QCOMPARE(window.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32), installed);
}

void InstallTest::webPageIsInstalledBesideTheHelp()
{
#ifdef UMBRETT_WEB_PAGE
    // The macro holds the path of the page in the build tree; the installed copy must match it
    // byte for byte.
    QFile built(UMBRETT_WEB_PAGE);
    QFile installed(Installed("share/umbrett/umbrett.html"));
    QVERIFY2(built.open(QIODevice::ReadOnly), qPrintable(built.fileName()));
    QVERIFY2(installed.open(QIODevice::ReadOnly), qPrintable(installed.fileName()));
    QVERIFY(installed.readAll() == built.readAll());
    QVERIFY(QFileInfo::exists(Installed("share/umbrett/Umbrett.hlp")));
#else
    QSKIP("built without the web edition");
#endif
}

// The class is declared in a .cpp file, so the code moc generates for it has to be included here,
// after the class.
UMBRETT_TEST_MAIN(InstallTest)
#include "tst_install.moc"
