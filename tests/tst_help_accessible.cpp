// The help window as a screen reader sees it, through Qt's accessibility interfaces.
#include "HelpTesting.h"
#include "TestMain.h"

#include <QAccessible>
#include <QTextCursor>

// Drives the help window through Qt's accessibility interfaces and compares names, roles, places
// and text attributes with what the help source says. Each test first calls Jump, which rewrites
// the one help file in the shared temporary folder, opens a topic and waits until the viewer has
// settled, and then takes the page's interface from Document. As the file is written anew each
// time, no test relies on what another left in it. The data functions supply the topics or words,
// with the answers expected for them.
class HelpAccessibleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowAndDocument_data();
    void windowAndDocument();
    void linksBetweenTopicsAreLinks_data();
    void linksBetweenTopicsAreLinks();
    void followingALinkAsAScreenReaderDoes();
    void tabAndHMoveTheReaderToLinksAndHeadings();
    void textAttributesOfEachRun_data();
    void textAttributesOfEachRun();

private:
    void Jump(const QByteArray &content, const QString &topic);
    static QAccessibleInterface *Document(HelpViewer *viewer);

    // Shared by all tests and removed with the help file when the test object is destroyed.
    QTemporaryDir folder;
};

// Qt Test runs this once before the other slots. HelpFile is a bare name here; Jump passes the
// folder to search.
void HelpAccessibleTest::initTestCase()
{
    QVERIFY(folder.isValid());
    Application->HelpFile = "Umbrett.hlp";
}

// Replaces the help file and opens the topic from it. The QVERIFY macros return from Jump alone,
// so after a failure here the calling test is marked failed but still runs on.
void HelpAccessibleTest::Jump(const QByteArray &content, const QString &topic)
{
    QFile file(folder.filePath("Umbrett.hlp"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing flushes the text to the disk before the viewer is asked to read it.
    file.close();
    Application->HelpJump(topic, {folder.path()});
    QVERIFY(Settled(TheHelpViewer()));
    QVERIFY(QTest::qWaitForWindowExposed(TheHelpViewer()));
}

// The window's child that holds the text, found as a screen reader walks the tree.
QAccessibleInterface *HelpAccessibleTest::Document(HelpViewer *viewer)
{
    // A null interface for the window skips the loop and gives nullptr, as does a window without a
    // Document child. The child is picked by role, so its position among the window's children
    // doesn't matter.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(viewer);
    for (int i = 0; window && i < window->childCount(); ++i)
        if (QAccessibleInterface *child = window->child(i);
            child && child->role() == QAccessible::Document)
            return child;
    return nullptr;
}

// F1 holds five links, of which two name topics defined here; the others go to a web address, a
// local file and an undefined topic. The bold letter in one link's text checks that markup stays
// out of its accessible name.
const QByteArray Topics = "@topic F1\n# Начало\n\nСмотрите [О программе](#About) и "
                          "[**о** физике](#Физика), но не [сайт](http://example.org/), "
                          "[файл](file:///etc/passwd) и [ничто](#Нигде).\n"
                          "@topic About\n# О программе\n\nВерсия 1.0.\n"
                          "@topic Физика\n# Физика\n\n| Ток | [Начало](#F1) |\n|---|---|\n";

void HelpAccessibleTest::windowAndDocument_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("window"); // its name
    QTest::addColumn<QString>("document");

    QTest::newRow("a topic") << "F1"
                             << "Начало — Справка Umbrett"
                             << "Начало";
    QTest::newRow("another") << "About"
                             << "О программе — Справка Umbrett"
                             << "О программе";
    // No topic in the file has this name, so the viewer shows a message page, which must be named
    // like any other.
    QTest::newRow("a message") << "Нигде"
                               << "Ошибка — Справка Umbrett"
                               << "Ошибка";
}

void HelpAccessibleTest::windowAndDocument()
{
    QFETCH(QString, topic);
    QFETCH(QString, window);
    QFETCH(QString, document);

    Jump(Topics, topic);
    HelpViewer *viewer = TheHelpViewer();
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(viewer);
    QVERIFY(frame && frame->isValid());
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), window);
    QCOMPARE(frame->parent()->role(), QAccessible::Application);

    QAccessibleInterface *page = Document(viewer);
    QVERIFY(page);
    QCOMPARE(page->text(QAccessible::Name), document);
    QVERIFY(page->state().readOnly);
    QVERIFY(page->state().focusable);
    QCOMPARE(frame->focusChild(), page); // the window's keys reach the document
    QAccessibleTextInterface *text = page->textInterface();
    QVERIFY(text);
    // Offsets in the interface count over the same text as the page itself.
    QCOMPARE(text->text(0, text->characterCount()), PageText(viewer));
    QVERIFY(!text->characterRect(0).isEmpty());
    // A round trip from offset to rectangle and back. The centre is used because a point on the
    // edge could belong to the neighbouring character.
    QCOMPARE(text->offsetAtPoint(text->characterRect(3).center()), 3);
}

void HelpAccessibleTest::linksBetweenTopicsAreLinks_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QStringList>("links"); // name, then target, of each
    QTest::addColumn<QStringList>("headings");

    QTest::newRow("links to topics, and none that leave the file or lead nowhere")
        << "F1" << QStringList{"О программе", "#About", "о физике", "#Физика"}
        << QStringList{"Начало"};
    QTest::newRow("no links") << "About" << QStringList{} << QStringList{"О программе"};
    QTest::newRow("a link in a table")
        << "Физика" << QStringList{"Начало", "#F1"} << QStringList{"Физика"};
}

void HelpAccessibleTest::linksBetweenTopicsAreLinks()
{
    QFETCH(QString, topic);
    QFETCH(QStringList, links);
    QFETCH(QStringList, headings);

    Jump(Topics, topic);
    HelpViewer *viewer = TheHelpViewer();
    QAccessibleInterface *page = Document(viewer);
    QVERIFY(page);
    // Links take two strings each: for F1 that is 4 / 2 links plus 1 heading, so 3 children. A
    // link that leads out of the file or nowhere would raise the count.
    QCOMPARE(page->childCount(), links.size() / 2 + headings.size());
    // The headings first here, as each topic begins with its title, and in the order of the text.
    for (int i = 0; i < headings.size(); ++i) {
        QAccessibleInterface *heading = page->child(i);
        QVERIFY(heading && heading->isValid());
        QCOMPARE(heading->role(), QAccessible::Heading);
        QCOMPARE(heading->text(QAccessible::Name), headings[i]);
        // A heading can't be pressed, so it must offer no actions.
        QVERIFY(!heading->actionInterface());
        QVERIFY(!heading->state().linked);
    }
    for (int i = 0; i < links.size() / 2; ++i) {
        // Links come after the headings. In F1 the second link, i = 1, is child 2, with its name
        // in links[2] and its target in links[3].
        QAccessibleInterface *link = page->child(int(headings.size()) + i);
        QVERIFY(link && link->isValid());
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), links[2 * i]);
        QVERIFY(link->state().linked && link->state().focusable);
        // Pointers are compared here and in childAt below, so the same object must come back for
        // the same part each time.
        QCOMPARE(link->parent(), page);
        QCOMPARE(page->indexOfChild(link), int(headings.size()) + i);
        QAccessibleHyperlinkInterface *hyperlink = link->hyperlinkInterface();
        QVERIFY(hyperlink);
        QCOMPARE(hyperlink->anchorTarget(), links[2 * i + 1]);
        // The indexes are a start and an end one past the last character, as text() takes them.
        QCOMPARE(page->textInterface()->text(hyperlink->startIndex(), hyperlink->endIndex()),
                 links[2 * i]);
        // Where a screen reader says the link is, a click finds it.
        const QPoint at = viewer->Page()->viewport()->mapFromGlobal(link->rect().center());
        // The accessible rectangle is in screen coordinates while anchorAt wants those of the
        // viewport, hence the mapping. childAt takes screen coordinates as they are.
        QCOMPARE(viewer->Page()->anchorAt(at), links[2 * i + 1]);
        QCOMPARE(page->childAt(link->rect().center().x(), link->rect().center().y()), link);
        QVERIFY(link->actionInterface());
        QCOMPARE(link->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
    }
}

void HelpAccessibleTest::followingALinkAsAScreenReaderDoes()
{
    Jump(Topics, "F1");
    HelpViewer *viewer = TheHelpViewer();
    QAccessibleInterface *link = Document(viewer)->child(1); // after the title
    QVERIFY(link);
    QCOMPARE(link->role(), QAccessible::Link);
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(Settled(viewer));
    QCOMPARE(viewer->Topic(), "About");
    // The old object must outlive the change of page and report itself invalid, not describe a
    // part of the new one.
    QVERIFY(!link->isValid()); // it was a link of the page before
    QCOMPARE(QAccessible::queryAccessibleInterface(viewer)->text(QAccessible::Name),
             "О программе — Справка Umbrett");
    QCOMPARE(Document(viewer)->childCount(), 1); // its title alone
}

// Walks a page whose parts run heading, heading, link, heading, so that each key has something of
// the other kind to pass over.
void HelpAccessibleTest::tabAndHMoveTheReaderToLinksAndHeadings()
{
    const QByteArray topic = "@topic F1\n# Начало\n\nТекст.\n\n## Второй\n\n"
                             "[Ссылка](#F1) в тексте.\n\n## Третий\n\nКонец.\n";
    Jump(topic, "F1");
    HelpViewer *viewer = TheHelpViewer();
    HelpPage *page = viewer->Page();
    viewer->activateWindow();
    page->setFocus();
    // Activation and focus may arrive later through the event loop, and the keys below need the
    // focus on the page.
    QVERIFY(QTest::qWaitFor([&] { return page->hasFocus(); }));
    QAccessibleInterface *document = Document(viewer);
    QVERIFY(document);
    QCOMPARE(document->childCount(), 4); // three headings and the link, in the order of the text
    // The object that has the focus for a reader, among the page's parts.
    const auto focused = [&]() -> QString {
        // Gives the name of the first part marked as focused, or an empty string when none is.
        for (int i = 0; i < document->childCount(); ++i)
            if (document->child(i)->state().focused)
                return document->child(i)->text(QAccessible::Name);
        return QString();
    };
    QCOMPARE(focused(), QString("Начало")); // a new topic opens at its title
    QTest::keyClick(page, Qt::Key_H);
    QCOMPARE(focused(), QString("Второй"));
    // Moving to a heading only places the cursor, while Tab below selects the link's whole text.
    QVERIFY(!page->textCursor().hasSelection());
    QTest::keyClick(page, Qt::Key_Tab);
    QCOMPARE(focused(), QString("Ссылка"));
    QCOMPARE(page->textCursor().selectedText(), QString("Ссылка"));
    // The search goes on from the link, so it finds the heading after it and doesn't return to the
    // one before.
    QTest::keyClick(page, Qt::Key_H);
    QCOMPARE(focused(), QString("Третий"));
    QTest::keyClick(page, Qt::Key_H); // none after the last
    QCOMPARE(focused(), QString("Третий"));
    // Going back passes over the link between the two headings.
    QTest::keyClick(page, Qt::Key_H, Qt::ShiftModifier);
    QCOMPARE(focused(), QString("Второй"));
    QTest::keyClick(page, Qt::Key_H, Qt::ShiftModifier);
    QCOMPARE(focused(), QString("Начало"));
    QVERIFY(viewer->isVisible()); // H typed nothing and closed nothing
}

void HelpAccessibleTest::textAttributesOfEachRun_data()
{
    QTest::addColumn<QString>("word"); // of the topic below, the run asked about
    QTest::addColumn<QStringList>("told");
    // Matched as parts of the whole attribute string, so "heading-level" without a number rules
    // out every level; the entries of "told" must equal a whole attribute.
    QTest::addColumn<QStringList>("untold");
    QTest::newRow("plain") << "простой" << QStringList{"weight:400"}
                           << QStringList{"style:italic", "link:true", "heading-level"};
    QTest::newRow("bold") << "жирный" << QStringList{"weight:700"} << QStringList{"style:italic"};
    QTest::newRow("italic") << "наклонный" << QStringList{"style:italic", "weight:400"}
                            << QStringList{};
    QTest::newRow("a link") << "ссылка" << QStringList{"link:true", "underline:single"}
                            << QStringList{};
    QTest::newRow("a heading") << "Заголовок" << QStringList{"heading-level:1"}
                               << QStringList{"link:true"};
}

void HelpAccessibleTest::textAttributesOfEachRun()
{
    QFETCH(QString, word);
    QFETCH(QStringList, told);
    QFETCH(QStringList, untold);
    Jump("@topic F1\n# Заголовок\n\nпростой **жирный** *наклонный* [ссылка](#F1) конец\n", "F1");
    QAccessibleTextInterface *text = Document(TheHelpViewer())->textInterface();
    QVERIFY(text);
    const QString all = text->text(0, text->characterCount());
    // Each word asked about occurs once in the page, so the first match is the right run.
    const int at = int(all.indexOf(word));
    QVERIFY(at >= 0);
    int start = -1, end = -1;
    // Asks one character into the word, clear of the boundary with the run before; start and end
    // receive the limits of the run found.
    const QStringList attributes = text->attributes(at + 1, &start, &end).split(';');
    // The run holds the word and no more than it and the spaces beside it.
    QVERIFY2(start <= at && end >= at + word.size(), qPrintable(attributes.join(';')));
    // Once trimmed, the run must begin with the word's first letters, so nothing but spaces may
    // precede the word in it.
    QVERIFY(text->text(start, end).trimmed().startsWith(word.left(3)));
    for (const QString &attribute : told)
        QVERIFY2(attributes.contains(attribute), qPrintable(attributes.join(';')));
    for (const QString &attribute : untold)
        QVERIFY2(!attributes.join(';').contains(attribute), qPrintable(attributes.join(';')));
    QVERIFY(attributes.filter("family-name:").size() == 1);
}

UMBRETT_TEST_MAIN(HelpAccessibleTest)
#include "tst_help_accessible.moc"
