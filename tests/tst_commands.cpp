// The table of the window's commands: every key runs its command, no key runs two, and each
// command is available exactly when it can do something.
#include "ModelFixture.h"
#include "TestMain.h"

#include "app/Classroom.h"
#include "app/Commands.h"
#include "toolkit/KeyNames.h"

#include <QAction>
#include <QSignalSpy>

#include <memory>

class CommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyKeyRunsItsCommand_data();
    void everyKeyRunsItsCommand();
    void noKeyRunsTwoCommands();
    void keysOfTheLayoutAreItsMenuShortcuts();
    void availableWhenItCanDoSomething();

private:
    std::unique_ptr<TForm1> window;
};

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
    window.reset();
    Form1 = nullptr;
    Paused = false;
}

void CommandsTest::everyKeyRunsItsCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("key");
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
    QCOMPARE(sequence.count(), 1);
    QVERIFY(sequence[0].key() != Qt::Key_unknown);
    auto *action = window->findChild<QAction *>(command);
    QVERIFY(action);
    QSignalSpy triggered(action, &QAction::triggered);
    QTest::keyClick(window->windowHandle(), sequence[0].key(), sequence[0].keyboardModifiers());
    QCOMPARE(triggered.count(), 1);
}

void CommandsTest::noKeyRunsTwoCommands()
{
    QList<QKeySequence> seen;
    for (QAction *action : window->findChildren<QAction *>())
        for (const QKeySequence &key : action->shortcuts()) {
            QVERIFY2(!seen.contains(key), qPrintable(key.toString()));
            seen.append(key);
        }
    QVERIFY(seen.contains(QKeySequence(Qt::Key_F11)));
}

void CommandsTest::keysOfTheLayoutAreItsMenuShortcuts()
{
    for (const Command &command : Commands)
        if (command.KeysInLayout)
            for (const char *key : command.Keys) {
                const QKeySequence sequence = KeySequence(key);
                bool found = false;
                for (QAction *action : window->findChildren<QAction *>())
                    found = found || action->shortcuts().contains(sequence);
                QVERIFY2(found, key);
                QVERIFY(!window->findChild<QAction *>(command.Name));
            }
}

void CommandsTest::availableWhenItCanDoSomething()
{
    auto available = [this](const char *name) {
        const Command *command = CommandNamed(name);
        return command && IsAvailable(*command, *window);
    };
    auto checked = [this](const char *name) { return IsChecked(*CommandNamed(name), *window); };
    QVERIFY(!CommandNamed("NoSuchCommand"));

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
    QVERIFY(!available("ZoomIn"));
    QVERIFY(!available("ZoomOut"));
    window->LeaveFullScreen();
    QVERIFY(!checked("FullScreen"));
    QCOMPARE(window->Scale(), 2);
}

UMBRETT_TEST_MAIN(CommandsTest)
#include "tst_commands.moc"
