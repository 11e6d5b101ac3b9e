// The help window's behaviour: its keys, the history of topics, and where it goes on the screen.
#include "HelpTesting.h"
#include "TestMain.h"

#include "app/TForm1.h"
#include "helpviewer/HelpPlacement.h"

#include <QScreen>
#include <QTimer>

class HelpWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void closesWithItsKeys_data();
    void closesWithItsKeys();
    void goesBackAndForward_data();
    void goesBackAndForward();
    void placement_data();
    void placement();
    void keepsTheStartButtonAndThePanelsInSight();

private:
    QTemporaryDir folder;
};

namespace {

const QByteArray Topics = "@topic F1\n# Начало\n\n[О программе](#About), [Физика](#Физика).\n"
                          "@topic About\n# О программе\n\n[Физика](#Физика), [Начало](#F1).\n"
                          "@topic Физика\n# Физика\n\n[Начало](#F1).\n";

// One step of the reader's: a key, a mouse button, a link or a topic from the main window.
void Act(HelpViewer *viewer, const QString &step)
{
    HelpPage *page = viewer->Page();
    if (step == "Alt+Left")
        QTest::keyClick(page, Qt::Key_Left, Qt::AltModifier);
    else if (step == "Alt+Right")
        QTest::keyClick(page, Qt::Key_Right, Qt::AltModifier);
    else if (step == "Back button")
        QTest::mouseClick(page->viewport(), Qt::BackButton, {}, QPoint(5, 5));
    else if (step == "Forward button")
        QTest::mouseClick(page->viewport(), Qt::ForwardButton, {}, QPoint(5, 5));
    else if (step.startsWith("link "))
        page->Follow("#" + step.mid(5));
    else if (step.startsWith("jump "))
        Application->HelpJump(step.mid(5),
                              {QFileInfo(viewer->property("folder").toString()).path()});
}

} // namespace

void HelpWindowTest::initTestCase()
{
    QVERIFY(folder.isValid());
    QFile file(folder.filePath("Umbrett.hlp"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Topics);
    file.close();
    Application->HelpFile = "Umbrett.hlp";
    Application->CreateForm(Form1);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void HelpWindowTest::init()
{
    Application->HelpJump("F1", {folder.path()});
    HelpViewer *viewer = TheHelpViewer();
    QVERIFY(Settled(viewer));
    viewer->setProperty("folder", folder.filePath("Umbrett.hlp"));
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    viewer->activateWindow();
    viewer->Page()->setFocus();
}

void HelpWindowTest::closesWithItsKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
}

void HelpWindowTest::closesWithItsKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    HelpViewer *viewer = TheHelpViewer();
    QVERIFY(viewer->isVisible());
    QTest::keyClick(viewer->Page(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!viewer->isVisible());
    QVERIFY(Form1->isVisible());
    QSignalSpy ticks(Form1->Timer1, &QTimer::timeout);
    QVERIFY(ticks.wait(2000));
}

void HelpWindowTest::goesBackAndForward_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("topics"); // after each step

    QTest::newRow("back and forward with the keys")
        << QStringList{"link About", "link Физика", "Alt+Left",
                       "Alt+Left",   "Alt+Right",   "Alt+Right"}
        << QStringList{"About", "Физика", "About", "F1", "About", "Физика"};
    QTest::newRow("back and forward with the mouse's buttons")
        << QStringList{"link About", "Back button", "Forward button"}
        << QStringList{"About", "F1", "About"};
    QTest::newRow("nothing before the first and after the last")
        << QStringList{"Alt+Left",  "Alt+Right",   "link About",
                       "Alt+Right", "Back button", "Back button"}
        << QStringList{"F1", "F1", "About", "About", "F1", "F1"};
    QTest::newRow("a new topic after going back drops what lay ahead")
        << QStringList{"link About", "link Физика", "Alt+Left", "link F1", "Alt+Right", "Alt+Left"}
        << QStringList{"About", "Физика", "About", "F1", "F1", "About"};
    QTest::newRow("topics opened from the main window count too")
        << QStringList{"jump About", "Alt+Left", "Alt+Right"}
        << QStringList{"About", "F1", "About"};
    QTest::newRow("the same topic again is one step")
        << QStringList{"link About", "jump About", "Alt+Left"}
        << QStringList{"About", "About", "F1"};
}

void HelpWindowTest::goesBackAndForward()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, topics);

    // Each row starts from a history of its own: a new window knows none.
    delete TheHelpViewer();
    init();
    HelpViewer *viewer = TheHelpViewer();
    QCOMPARE(viewer->Topic(), "F1");
    for (int i = 0; i < steps.size(); ++i) {
        Act(viewer, steps[i]);
        QVERIFY(Settled(viewer));
        QVERIFY2(viewer->Topic() == topics[i],
                 qPrintable(steps[i] + ": " + viewer->Topic() + " instead of " + topics[i]));
    }
}

void HelpWindowTest::placement_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("keep");
    QTest::addColumn<QRect>("placed");

    // The layout's window at its place, and the Start button and the panels in it, with a frame.
    const QRect main(40, 43, 789, 537);
    const QRect keep(QPoint(40 + 4 + 658, 43 + 22 + 20 + 17),
                     QPoint(40 + 4 + 774, 43 + 22 + 20 + 311));
    // Preferred 440 by 537, at least 450 by 200, 4 pixels apart: see below.
    QTest::newRow("room beside the main window")
        << QRect(0, 0, 1280, 1024) << main << keep << QRect(833, 43, 440, 537);
    QTest::newRow("1024 by 768: below the panels, at the right, hiding least")
        << QRect(0, 0, 1024, 768) << main << keep << QRect(364, 401, 660, 367);
    QTest::newRow("a panel of the desktop at the bottom")
        << QRect(0, 0, 1024, 728) << main << keep << QRect(364, 401, 660, 327);
    QTest::newRow("too little below: to the left, over the field")
        << QRect(0, 0, 1024, 600) << main << keep << QRect(0, 0, 660, 537);
    QTest::newRow("a wide screen, the main window at its right: below it, to the left")
        << QRect(0, 0, 1400, 900) << main.translated(560, 0) << keep.translated(560, 0)
        << QRect(0, 401, 660, 499);
    QTest::newRow("nothing to keep in sight: clear of the whole main window")
        << QRect(0, 0, 1024, 800) << main << QRect() << QRect(0, 584, 660, 216);
    QTest::newRow("no room anywhere: the window manager decides")
        << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << QRect(100, 0, 600, 600) << QRect();
}

void HelpWindowTest::placement()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QRect, keep);
    QFETCH(QRect, placed);

    HelpPlacementRoom room;
    room.Screen = screen;
    room.Main = main;
    room.KeepClear = keep;
    room.Preferred = QSize(440, 537);
    room.Minimum = QSize(450, 200);
    room.Gap = 4;
    const QRect got = PlaceHelpWindow(room);
    QCOMPARE(got, placed);
    if (!got.isNull()) {
        QVERIFY(screen.contains(got));
        QVERIFY(!got.intersects(keep));
    }
}

void HelpWindowTest::keepsTheStartButtonAndThePanelsInSight()
{
    // Only on a screen too small to put the help beside the main window (the test's second run).
    HelpViewer *viewer = TheHelpViewer();
    const QRect screen = Form1->screen()->availableGeometry();
    if (screen.width() >= Form1->frameGeometry().right() + 4 + viewer->width())
        QSKIP("the screen has room beside the main window");

    delete viewer; // the next one is placed afresh
    init();
    viewer = TheHelpViewer();
    const QRect help = viewer->frameGeometry();
    QVERIFY(screen.contains(help));
    for (QWidget *part : QList<QWidget *>{Form1->Button1, Form1->Image3, Form1->Image4,
                                          Form1->Label2, Form1->Label3}) {
        const QRect shown(part->mapToGlobal(QPoint(0, 0)), part->size());
        QVERIFY2(!help.intersects(shown), qPrintable(part->objectName()));
    }

    // Readable: a line holds 60 characters of the help's own text, whatever their widths.
    QFile file(QCoreApplication::applicationDirPath() + "/Umbrett.hlp");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll()).simplified();
    const QFontMetricsF metrics(viewer->Page()->font());
    const qreal perCharacter = metrics.horizontalAdvance(text) / text.size();
    const qreal lineWidth =
        viewer->Page()->viewport()->width() - 2 * viewer->Page()->document()->documentMargin();
    QVERIFY2(lineWidth >= 60 * perCharacter,
             qPrintable(QString("%1 px for %2").arg(lineWidth).arg(60 * perCharacter)));
    QVERIFY(viewer->Page()->viewport()->height() >= 12 * metrics.lineSpacing());
}

UMBRETT_TEST_MAIN(HelpWindowTest)
#include "tst_help_window.moc"
