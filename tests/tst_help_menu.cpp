// The Help menu of the real window: its items and F1 open the program's own help at their topics.
#include "HelpTesting.h"
#include "TestMain.h"

#include "app/TForm1.h"

#include <QAction>

class HelpMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void itemOpensItsTopic_data();
    void itemOpensItsTopic();
    void f1OpensTheHelpWhicheverButtonHasTheFocus_data();
    void f1OpensTheHelpWhicheverButtonHasTheFocus();
};

void HelpMenuTest::initTestCase()
{
    Application->CreateForm(Form1);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void HelpMenuTest::itemOpensItsTopic_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("title"); // from the topic's heading in the program's help file

    QTest::newRow("Справка") << "N2"
                             << "F1"
                             << "Электрический ток в металле — Справка Umbrett";
    QTest::newRow("О программе") << "N3"
                                 << "About"
                                 << "О программе — Справка Umbrett";
}

void HelpMenuTest::itemOpensItsTopic()
{
    QFETCH(QString, item);
    QFETCH(QString, topic);
    QFETCH(QString, title);

    Application->HelpFile.clear();
    QAction *action = Form1->findChild<QAction *>(item);
    QVERIFY(action);
    action->trigger();

    QCOMPARE(Application->HelpFile, "Umbrett.hlp");
    HelpViewer *viewer = TheHelpViewer();
    QVERIFY(Settled(viewer));
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->Topic(), topic);
    QCOMPARE(viewer->windowTitle(), title);
}

void HelpMenuTest::f1OpensTheHelpWhicheverButtonHasTheFocus_data()
{
    QTest::addColumn<QString>("button");
    for (const char *button : {"Button1", "Button2", "Button3", "Button4"})
        QTest::newRow(button) << button;
}

void HelpMenuTest::f1OpensTheHelpWhicheverButtonHasTheFocus()
{
    QFETCH(QString, button);

    Form1->N3Click(nullptr); // the help shows another topic until F1 reaches N2Click
    QVERIFY(Settled(TheHelpViewer()));
    QCOMPARE(TheHelpViewer()->Topic(), "About");
    Application->HelpFile.clear();
    Form1->activateWindow(); // the help window took the focus
    // Not qWaitForWindowActive: Qt counts a window active while a dialog transient for it is.
    QTRY_COMPARE(QGuiApplication::focusWindow(), Form1->windowHandle());
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QPushButton *focused = Form1->findChild<QPushButton *>(button);
    QVERIFY(focused);
    focused->setFocus();
    QVERIFY(focused->hasFocus());

    QTest::keyClick(focused, Qt::Key_F1);
    QCOMPARE(Application->HelpFile, "Umbrett.hlp");
    QVERIFY(Settled(TheHelpViewer()));
    QCOMPARE(TheHelpViewer()->Topic(), "F1");
}

UMBRETT_TEST_MAIN(HelpMenuTest)
#include "tst_help_menu.moc"
