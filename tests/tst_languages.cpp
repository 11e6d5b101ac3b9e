// The program in the teacher's language: every text of the window, fitting its place, and Qt's
// own texts in the same language; Russian, the program's own, where no translation is asked for.
#include "HelpTesting.h"
#include "ModelFixture.h"
#include "TestMain.h"

#include "toolkit/Translations.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

const QStringList Folders{QStringLiteral(UMBRETT_BUILD_DIR)}; // build/translations

struct Texts
{
    QString start, startHint, minusHint, plusHint, zeroHint, field, mean, drift, help, about,
        fieldName, copy;
};

Texts Russian()
{
    return {"Запуск",
            "Перезапускает процесс",
            "Уменьшает напряженность",
            "Увеличивает напряженность",
            "Обнуляет напряженность",
            "E(внеш)",
            "Средняя скорость",
            "Дрейфовая скорость",
            "Справка",
            "О программе",
            "Поле: ионы и электроны",
            "&Копировать"};
}

QString QtCopyText()
{
    QTextBrowser browser;
    const std::unique_ptr<QMenu> menu(browser.createStandardContextMenu());
    return menu->actions().value(0) ? menu->actions().value(0)->text().section('\t', 0, 0)
                                    : QString();
}

// A new window, from the same random state each time, with its clock stopped.
TForm1 *Window()
{
    ResetModel();
    TForm1 *window = NewWindow();
    window->show();
    return window;
}

} // namespace

Q_DECLARE_METATYPE(Texts)

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void russianWindowIsTheUntranslatedOne_data();
    void russianWindowIsTheUntranslatedOne();
    void helpOpensInTheLanguage_data();
    void helpOpensInTheLanguage();
};

void LanguagesTest::cleanup()
{
    delete Form1;
    Form1 = nullptr;
    InstallTranslations({"ru"}, Folders);
}

void LanguagesTest::windowSpeaksTheLanguage_data()
{
    QTest::addColumn<QStringList>("languages"); // as the locale lists them, most wanted first
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<Texts>("texts");
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru"} << "ru" << Russian();
    QTest::newRow("English") << QStringList{"en-US", "en"} << "en"
                             << Texts{"Start",
                                      "Restarts the simulation",
                                      "Decreases the field strength",
                                      "Increases the field strength",
                                      "Sets the field strength to zero",
                                      "E(ext)",
                                      "Mean velocity",
                                      "Drift velocity",
                                      "Help",
                                      "About",
                                      "Model area: ions and electrons",
                                      "&Copy"};
    const Texts ukrainian{"Запуск",
                          "Перезапускає модель",
                          "Зменшує напруженість",
                          "Збільшує напруженість",
                          "Обнуляє напруженість",
                          "E(зовн.)",
                          "Середня швидкість",
                          "Дрейфова швидкість",
                          "Довідка",
                          "Про програму",
                          "Поле: іони й електрони",
                          "&Копіювати"};
    QTest::newRow("Ukrainian") << QStringList{"uk-UA", "uk"} << "uk" << ukrainian;
    QTest::newRow("Spanish") << QStringList{"es-ES", "es"} << "es"
                             << Texts{"Reiniciar",
                                      "Reinicia la simulación",
                                      "Disminuye la intensidad del campo",
                                      "Aumenta la intensidad del campo",
                                      "Pone a cero la intensidad del campo",
                                      "E(ext)",
                                      "Velocidad media",
                                      "Velocidad de deriva",
                                      "Ayuda",
                                      "Acerca de",
                                      "Zona del modelo: iones y electrones",
                                      "&Copiar"};
    QTest::newRow("Esperanto, then Ukrainian: the first the program has")
        << QStringList{"eo", "uk", "uk-UA"} << "uk" << ukrainian;
    Texts german = Russian();
    german.copy = "&Kopieren";
    QTest::newRow("German, which the program lacks: Russian, Qt's texts German")
        << QStringList{"de-DE", "de"} << "ru" << german;
    Texts c = Russian();
    c.copy = "&Copy";
    QTest::newRow("the C locale: Russian, Qt's texts as built in") << QStringList{"C"} << "ru" << c;
}

void LanguagesTest::windowSpeaksTheLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, chosen);
    QFETCH(Texts, texts);
    QCOMPARE(InstallTranslations(languages, Folders).name().left(2), chosen);
    TForm1 *window = Window();

    QCOMPARE(window->windowTitle(), QString("Umbrett1.0")); // in every language
    QCOMPARE(window->Button1->text(), texts.start);
    QCOMPARE(window->Button1->toolTip(), texts.startHint);
    QCOMPARE(window->Button2->toolTip(), texts.minusHint);
    QCOMPARE(window->Button3->toolTip(), texts.plusHint);
    QCOMPARE(window->Button4->toolTip(), texts.zeroHint);
    QCOMPARE(window->Button2->accessibleName(), texts.minusHint);
    QCOMPARE(window->Label1->text(), texts.field);
    QCOMPARE(window->Label2->text(), texts.mean);
    QCOMPARE(window->Label3->text(), texts.drift);
    QCOMPARE(window->Image2->accessibleName(), texts.field);
    QCOMPARE(window->Image3->accessibleName(), texts.mean);
    QCOMPARE(window->Image4->accessibleName(), texts.drift);
    QCOMPARE(window->Image1->accessibleName(), texts.fieldName);
    QCOMPARE(window->N1->title(), texts.help);
    QCOMPARE(window->N2->text(), texts.help);
    QCOMPARE(window->N3->text(), texts.about);
    QCOMPARE(QtCopyText(), texts.copy);

    // Each caption fits its place, and no place grows into another's: the layout does not move.
    const QList<QWidget *> placed =
        window->centralWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    const QRect face = window->centralWidget()->rect();
    for (QLabel *label : {window->Label1, window->Label2, window->Label3}) {
        const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 qPrintable(label->text() + " is clipped"));
        QVERIFY2(face.contains(label->geometry()),
                 qPrintable(label->text() + " leaves the window"));
        for (QWidget *other : placed)
            QVERIFY2(other == label || !other->geometry().intersects(label->geometry()),
                     qPrintable(label->text() + " overlaps " + other->objectName()));
    }
    QCOMPARE(window->Label1->pos(), QPoint(128, 64));
    QCOMPARE(window->Label2->pos(), QPoint(658, 86));
    QCOMPARE(window->Label3->pos(), QPoint(658, 207));
    const QPushButton *start = window->Button1;
    QVERIFY2(start->fontMetrics().horizontalAdvance(start->text()) + 8 <= start->width(),
             qPrintable(start->text() + " is clipped"));
    QCOMPARE(start->geometry(), QRect(666, 17, 87, 44));
    const QMenuBar *menu = window->MainMenu1;
    QVERIFY(menu->actionGeometry(window->N1->menuAction()).right() < menu->width());
}

void LanguagesTest::russianWindowIsTheUntranslatedOne_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru"};
    QTest::newRow("German, which the program lacks") << QStringList{"de-DE", "de"};
    QTest::newRow("the C locale") << QStringList{"C"};
}

void LanguagesTest::russianWindowIsTheUntranslatedOne()
{
    QFETCH(QStringList, languages);
    // Without any catalogue of the program's the window shows its own texts.
    InstallTranslations({"ru"}, {});
    TForm1 *window = Window();
    const QImage untranslated = window->grab().toImage();
    delete window;
    Form1 = nullptr;

    InstallTranslations(languages, Folders);
    window = Window();
    QCOMPARE(window->grab().toImage(), untranslated);
}

void LanguagesTest::helpOpensInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("files"); // the help files in the folder looked in
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("title");     // of the help window
    QTest::addColumn<QString>("beginning"); // of what it shows
    const QStringList all{"Umbrett.hlp", "Umbrett.en.hlp", "Umbrett.uk.hlp", "Umbrett.es.hlp"};
    QTest::newRow("Russian") << "ru" << all << "F1"
                             << "Электрический ток в металле — Справка Umbrett"
                             << "Электрический ток в металле";
    QTest::newRow("English") << "en" << all << "F1"
                             << "Electric current in a metal — Umbrett Help"
                             << "Electric current in a metal";
    QTest::newRow("Ukrainian, About") << "uk" << all << "About"
                                      << "Про програму — Довідка Umbrett"
                                      << "Про програму";
    QTest::newRow("Spanish") << "es" << all << "F1"
                             << "La corriente eléctrica en un metal — Ayuda de Umbrett"
                             << "La corriente eléctrica en un metal";
    QTest::newRow("English without its file: the Russian help")
        << "en" << QStringList{"Umbrett.hlp"} << "F1"
        << "Электрический ток в металле — Umbrett Help"
        << "Электрический ток в металле";
    QTest::newRow("Spanish, a topic its file lacks: the message in Spanish")
        << "es" << QStringList{"Umbrett.hlp", "Umbrett.es.hlp:About"} << "F1"
        << "Error — Ayuda de Umbrett"
        << "El archivo de ayuda «FOLDER/Umbrett.es.hlp» no tiene la sección «F1».";
    QTest::newRow("Ukrainian, no help at all: the message in Ukrainian")
        << "uk" << QStringList{} << "F1"
        << "Помилка — Довідка Umbrett"
        << "Файл довідки «Umbrett.hlp» не знайдено.";
}

void LanguagesTest::helpOpensInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, files);
    QFETCH(QString, topic);
    QFETCH(QString, title);
    QFETCH(QString, beginning);
    InstallTranslations({language}, Folders);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The program's own help files, or one cut down to the topics named after a colon.
    for (const QString &entry : files) {
        const QString name = entry.section(':', 0, 0), only = entry.section(':', 1);
        QFile source(QCoreApplication::applicationDirPath() + "/" + name);
        QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.fileName()));
        QByteArray text = source.readAll();
        if (!only.isEmpty())
            text = text.left(text.indexOf("@topic")) +
                   text.mid(text.indexOf("@topic " + only.toUtf8()));
        QFile copy(folder.filePath(name));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(text);
    }
    Application->HelpFile = QStringLiteral("Umbrett.hlp");
    Application->HelpJump(topic, {folder.path()});
    HelpViewer *viewer = TheHelpViewer();
    QVERIFY(Settled(viewer));
    QCOMPARE(viewer->windowTitle(), title);
    beginning.replace("FOLDER",
                      QDir::toNativeSeparators(QFileInfo(folder.path()).absoluteFilePath()));
    QVERIFY2(PageText(viewer).startsWith(beginning), qPrintable(PageText(viewer).left(200)));
    viewer->close();
}

UMBRETT_TEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
