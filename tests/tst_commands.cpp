// The table of the window's commands: every key runs its command, no key runs two, and each
// command is available exactly when it can do something.
#include "ModelFixture.h"
#include "TestMain.h"

#include "app/Classroom.h"
#include "app/Commands.h"
#include "toolkit/KeyNames.h"

#include <QAction>
#include <QFileDialog>
#include <QSignalSpy>

#include <memory>

// Checks the command table against the actions of a real window, then the effect of slow motion on
// the pictures. Each test gets a new window from init() over a reset model, and cleanup() destroys
// it and puts the globals for pause and speed back. Commands whose keys belong to the layout have
// no action of their own, so they are tested apart from the others. A timer cancels file dialogs,
// which would otherwise keep a test waiting.
class CommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyKeyRunsItsCommand_data();
    void everyKeyRunsItsCommand();
    void noKeyRunsTwoCommands();
    void keysOfTheLayoutAreItsMenuShortcuts();
    void availableWhenItCanDoSomething();
    void slowMotionShowsThePicturesOfARunAtNormalSpeed();

private:
    std::unique_ptr<TForm1> window;
    QTimer dialogWatch; // cancels the file dialog that saving the picture opens
};

void CommandsTest::initTestCase()
{
    dialogWatch.setInterval(20);
    connect(&dialogWatch, &QTimer::timeout, this, [] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    dialogWatch.start();
}

void CommandsTest::init()
{
    ResetModel();
    Paused = false;
    window.reset(NewWindow());
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void CommandsTest::cleanup()
{
    // QtTest calls this after every test, and the slow motion test also calls it halfway to start
    // again. init() leaves SlowDown alone, so the speed is put back only here.
    window.reset();
    Form1 = nullptr;
    Paused = false;
    SlowDown = 1;
}

void CommandsTest::everyKeyRunsItsCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("key");
    // One row for each key, so a command with two keys is tested twice.
    for (const Command &command : Commands)
        if (!command.KeysInLayout)
            for (const char *key : command.Keys)
                QTest::addRow("%s by %s", command.Name, key) << command.Name << key;
}

void CommandsTest::everyKeyRunsItsCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, key);
    const QKeySequence sequence = KeySequence(key.toUtf8().constData());
    // Only the first combination is pressed below, so a sequence of several would be tested in
    // part.
    QCOMPARE(sequence.count(), 1);
    QVERIFY(sequence[0].key() != Qt::Key_unknown);
    auto *action = window->findChild<QAction *>(command);
    QVERIFY(action);
    QSignalSpy triggered(action, &QAction::triggered);
    QTest::keyClick(window->windowHandle(), sequence[0].key(), sequence[0].keyboardModifiers());
    // When two actions share a shortcut, Qt reports it as ambiguous and triggers neither, so a
    // clash gives 0 here.
    QCOMPARE(triggered.count(), 1);
}

void CommandsTest::noKeyRunsTwoCommands()
{
    QList<QKeySequence> seen;
    // The search goes through all levels of children, so menu actions of the layout are compared
    // with the table's as well. A key listed twice on one action fails too.
    for (QAction *action : window->findChildren<QAction *>())
        for (const QKeySequence &key : action->shortcuts()) {
            QVERIFY2(!seen.contains(key), qPrintable(key.toString()));
            seen.append(key);
        }
    // Shows that actions were really found; with none the loop would pass without checking
    // anything.
    QVERIFY(seen.contains(QKeySequence(Qt::Key_F11)));
}

void CommandsTest::keysOfTheLayoutAreItsMenuShortcuts()
{
    for (const Command &command : Commands)
        if (command.KeysInLayout)
            for (const char *key : command.Keys) {
                const QKeySequence sequence = KeySequence(key);
                bool found = false;
                // The action may have any name, as long as one carries the key.
                for (QAction *action : window->findChildren<QAction *>())
                    found = found || action->shortcuts().contains(sequence);
                QVERIFY2(found, key);
                // An action named after the command would be a second one beside the layout's.
                QVERIFY(!window->findChild<QAction *>(command.Name));
            }
}

void CommandsTest::availableWhenItCanDoSomething()
{
    auto available = [this](const char *name) {
        const Command *command = CommandNamed(name);
        // An unknown name counts as not available, so the null pointer is never dereferenced.
        return command && IsAvailable(*command, *window);
    };
    auto checked = [this](const char *name) { return IsChecked(*CommandNamed(name), *window); };
    QVERIFY(!CommandNamed("NoSuchCommand"));

    // A fresh window runs at scale 1 and normal speed, so there is nothing to zoom out of, step
    // through or leave.
    QVERIFY(available("ZoomIn"));
    QVERIFY(!available("ZoomOut"));
    QVERIFY(!available("ZoomToNormal"));
    QVERIFY(!available("Step"));
    QVERIFY(!available("LeaveFullScreen"));
    QVERIFY(available("Help"));
    QVERIFY(!checked("Pause"));

    window->PauseOrContinue();
    QVERIFY(available("Step"));
    QVERIFY(checked("Pause"));

    window->ZoomIn();
    QVERIFY(available("ZoomOut"));
    QVERIFY(available("ZoomToNormal"));

    window->ToggleFullScreen();
    QVERIFY(checked("FullScreen"));
    QVERIFY(available("LeaveFullScreen"));
    // Full screen switches both zoom commands off, although ZoomOut was available just before.
    QVERIFY(!available("ZoomIn"));
    QVERIFY(!available("ZoomOut"));
    window->LeaveFullScreen();
    QVERIFY(!checked("FullScreen"));
    // The scale chosen before full screen comes back.
    QCOMPARE(window->Scale(), 2);
}

void CommandsTest::slowMotionShowsThePicturesOfARunAtNormalSpeed()
{
    int ticks = 0;
    // Counts the timeouts outside a pause, that is, how often the clock moved the model on. The
    // replay below needs this exact number.
    connect(window->Timer1, &QTimer::timeout, this, [&ticks] { ticks += Paused ? 0 : 1; });
    window->SlowerMotion();
    window->SlowerMotion();
    QCOMPARE(window->Timer1->interval(), 400);
    QCOMPARE(window->windowTitle(), "Umbrett1.0 — скорость 1/4");
    window->Timer1->start();
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 5000);
    // The speed changes in the middle of the run, since the pictures may depend only on the number
    // of ticks and not on their pace.
    window->FasterMotion();
    QCOMPARE(window->Timer1->interval(), 200);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 6, 5000);
    window->PauseOrContinue();
    window->Timer1->stop();
    QVERIFY(ticks >= 6);
    // Copies, because the window that owns these surfaces is destroyed next.
    std::vector<Surface> slow;
    for (TImage *image : {window->Image1, window->Image2, window->Image3, window->Image4})
        slow.push_back(image->Canvas());

    // Also ends the pause; while it lasted, the ticks below would be held back.
    cleanup();
    ResetModel();
    window.reset(NewWindow());
    // Calls the handler directly instead of waiting for the timer. No event loop runs meanwhile,
    // so the timer can't add a tick of its own.
    for (int i = 0; i < ticks; ++i)
        window->Timer1Timer(window->Timer1);
    // Index into slow, which was filled in the same order of images.
    int i = 0;
    for (TImage *image : {window->Image1, window->Image2, window->Image3, window->Image4}) {
        const Surface &normal = image->Canvas();
        QCOMPARE(normal.Width(), slow[i].Width());
        for (int y = 0; y < normal.Height(); ++y)
            for (int x = 0; x < normal.Width(); ++x)
                if (normal.Pixel(x, y) != slow[i].Pixel(x, y))
                    QFAIL(qPrintable(QString("%1 differs at (%2, %3) after %4 ticks")
                                         .arg(image->objectName())
                                         .arg(x)
                                         .arg(y)
                                         .arg(ticks)));
        ++i;
    }
}

UMBRETT_TEST_MAIN(CommandsTest)
#include "tst_commands.moc"
