// The help window as a screen reader sees it, through Qt's accessibility interfaces.
#include "HelpTesting.h"
#include "TestMain.h"

#include <QAccessible>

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

private:
    void Jump(const QByteArray &content, const QString &topic);
    static QAccessibleInterface *Document(HelpViewer *viewer);

    QTemporaryDir folder;
};

void HelpAccessibleTest::initTestCase()
{
    QVERIFY(folder.isValid());
    Application->HelpFile = "Umbrett.hlp";
}

void HelpAccessibleTest::Jump(const QByteArray &content, const QString &topic)
{
    QFile file(folder.filePath("Umbrett.hlp"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    Application->HelpJump(topic, {folder.path()});
    QVERIFY(Settled(TheHelpViewer()));
    QVERIFY(QTest::qWaitForWindowExposed(TheHelpViewer()));
}

// The window's child that holds the text, found as a screen reader walks the tree.
QAccessibleInterface *HelpAccessibleTest::Document(HelpViewer *viewer)
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(viewer);
    for (int i = 0; window && i < window->childCount(); ++i)
        if (QAccessibleInterface *child = window->child(i);
            child && child->role() == QAccessible::Document)
            return child;
    return nullptr;
}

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
    QCOMPARE(text->text(0, text->characterCount()), PageText(viewer));
    QVERIFY(!text->characterRect(0).isEmpty());
    QCOMPARE(text->offsetAtPoint(text->characterRect(3).center()), 3);
}

void HelpAccessibleTest::linksBetweenTopicsAreLinks_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QStringList>("links"); // name, then target, of each

    QTest::newRow("links to topics, and none that leave the file or lead nowhere")
        << "F1" << QStringList{"О программе", "#About", "о физике", "#Физика"};
    QTest::newRow("no links") << "About" << QStringList{};
    QTest::newRow("a link in a table") << "Физика" << QStringList{"Начало", "#F1"};
}

void HelpAccessibleTest::linksBetweenTopicsAreLinks()
{
    QFETCH(QString, topic);
    QFETCH(QStringList, links);

    Jump(Topics, topic);
    HelpViewer *viewer = TheHelpViewer();
    QAccessibleInterface *page = Document(viewer);
    QVERIFY(page);
    QCOMPARE(page->childCount(), links.size() / 2);
    for (int i = 0; i < page->childCount(); ++i) {
        QAccessibleInterface *link = page->child(i);
        QVERIFY(link && link->isValid());
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), links[2 * i]);
        QVERIFY(link->state().linked && link->state().focusable);
        QCOMPARE(link->parent(), page);
        QCOMPARE(page->indexOfChild(link), i);
        QAccessibleHyperlinkInterface *hyperlink = link->hyperlinkInterface();
        QVERIFY(hyperlink);
        QCOMPARE(hyperlink->anchorTarget(), links[2 * i + 1]);
        QCOMPARE(page->textInterface()->text(hyperlink->startIndex(), hyperlink->endIndex()),
                 links[2 * i]);
        // Where a screen reader says the link is, a click finds it.
        const QPoint at = viewer->Page()->viewport()->mapFromGlobal(link->rect().center());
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
    QAccessibleInterface *link = Document(viewer)->child(0);
    QVERIFY(link);
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(Settled(viewer));
    QCOMPARE(viewer->Topic(), "About");
    QVERIFY(!link->isValid()); // it was a link of the page before
    QCOMPARE(QAccessible::queryAccessibleInterface(viewer)->text(QAccessible::Name),
             "О программе — Справка Umbrett");
    QCOMPARE(Document(viewer)->childCount(), 0);
}

UMBRETT_TEST_MAIN(HelpAccessibleTest)
#include "tst_help_accessible.moc"
