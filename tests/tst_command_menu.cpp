// The field view's context menu: the right button, the Menu key, Shift+F10 and a long press open
// it, it offers the table's commands with their keys, and each item does what its key does.
#include "ModelFixture.h"
#include "TestMain.h"

#include "app/Classroom.h"
#include "app/Commands.h"
#include "app/Trace.h"
#include "measure/Measurements.h"
#include "measurewindow/MeasurementsWindow.h"
#include "toolkit/KeyNames.h"

#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QPointingDevice>

#include <functional>
#include <memory>

namespace {

// What a command may change, all at once.
struct State
{
    // A new field also has to go into operator==, toString() and, at the same position, Now().
    double scale;
    bool fullScreen;
    bool paused;
    int slowDown;
    int interval;
    QString title;
    QString helpFile;
    // A copy of the field view's pixels, so it outlives the window it was taken from.
    QImage field;
    bool measurements; // their window shown
    QString clipboard;
    bool tracing;
    bool clipboardPicture;
    int dialogs; // file dialogs opened, each cancelled

    bool operator==(const State &o) const
    {
        return scale == o.scale && fullScreen == o.fullScreen && paused == o.paused &&
               slowDown == o.slowDown && interval == o.interval && title == o.title &&
               helpFile == o.helpFile && field == o.field && measurements == o.measurements &&
               clipboard == o.clipboard && tracing == o.tracing &&
               clipboardPicture == o.clipboardPicture && dialogs == o.dialogs;
    }
};

// QCOMPARE finds this overload through the argument's namespace and prints its text on failure.
// QtTest frees the result with delete[], hence qstrdup. The field's pixels are not part of the
// text.
char *toString(const State &s)
{
    return qstrdup(QString("scale %1%2%3, slowed down %4 (%5 ms), \"%6\", help \"%7\"%8%9%10%11%12")
                       .arg(s.scale)
                       .arg(s.fullScreen ? ", full screen" : "")
                       .arg(s.paused ? ", paused" : "")
                       .arg(s.slowDown)
                       .arg(s.interval)
                       .arg(s.title, s.helpFile, s.tracing ? ", tracing" : "",
                            s.measurements ? ", measurements shown" : "",
                            s.clipboardPicture ? ", a picture on the clipboard" : "",
                            s.clipboard.isEmpty() ? "" : ", text on the clipboard",
                            s.dialogs ? ", a file dialog" : "")
                       .toUtf8());
}

// The format has no alpha, so two pictures are compared by colour alone.
QImage Pixels(const Surface &surface)
{
    QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            image.setPixel(x, y, surface.Pixel(x, y));
    return image;
}

using Preparation = std::function<void(TForm1 *)>;

} // namespace

// Opens the real menu on a real window and compares whole snapshots of what commands may change.
// NewFreshWindow() gives each run the same start, Now() takes the snapshot, and the dialog watch
// closes file dialogs that would otherwise wait for a user.
class CommandMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void opensOnTheFieldView_data();
    void opensOnTheFieldView();
    void itemDoesWhatItsKeyDoes_data();
    void itemDoesWhatItsKeyDoes();
    void unavailableItemsAreDisabledAndStatesChecked();

private:
    void NewFreshWindow()
    {
        // The old window goes first, so nothing it does while being destroyed can touch the state
        // that is reset below.
        window.reset();
        Form1 = nullptr;
        ResetModel();
        Paused = false;
        SlowDown = 1;
        Application->HelpFile.clear();
        if (Measurements)
            Measurements->close();
        MeasuredTicks = 0;
        ClearMeasuredRows();
        // The clipboard outlives windows, and Now() reads it: a picture copied by the key's run
        // would otherwise still be there in the menu's run.
        QGuiApplication::clipboard()->clear();
        Tracing = false;
        TracePath.clear();
        dialogs = 0;
        window.reset(NewWindow());
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // In window coordinates, because the mouse and touch events are sent to the window's handle
    // and not to the image.
    QPoint FieldCentre() const
    {
        return window->Image1->mapTo(window.get(), window->Image1->rect().center());
    }
    QMenu *OpenByRightButton()
    {
        // Sent to the window handle, the click takes Qt's normal delivery, which makes a context
        // menu event from it. A click sent straight to a widget would not.
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, FieldCentre());
        return OpenMenu();
    }
    static QMenu *OpenMenu()
    {
        QMenu *menu = nullptr;
        // QTRY_VERIFY leaves its function with a plain return, which a function returning a
        // pointer can't have, so it sits in a lambda. If no menu opens, the result is null and the
        // callers check for it.
        [&menu] {
            QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        }();
        return menu;
    }
    State Now() const
    {
        // The values go in the order of State's fields. Several neighbours are of the same type,
        // so two swapped ones would still compile.
        return {window->Scale(),
                window->FullScreen(),
                Paused,
                SlowDown,
                window->Timer1->interval(),
                window->windowTitle(),
                Application->HelpFile,
                Pixels(window->Image1->Canvas()),
                window->MeasurementsWindowShown(),
                QGuiApplication::clipboard()->text(),
                Tracing,
                !QGuiApplication::clipboard()->image().isNull(),
                dialogs};
    }

    // Form1 has to be set to null wherever this is emptied, or it would point to a destroyed
    // window.
    std::unique_ptr<TForm1> window;
    int dialogs = 0;
    QTimer dialogWatch; // cancels every file dialog, counting them
};

void CommandMenuTest::initTestCase()
{
    // The timer also fires in the event loop of a modal dialog, so a command that opens one can
    // finish and the test goes on.
    dialogWatch.setInterval(20);
    connect(&dialogWatch, &QTimer::timeout, this, [this] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            ++dialogs;
            dialog->reject();
        }
    });
    dialogWatch.start();
}

void CommandMenuTest::cleanup()
{
    // A test may end with its menu still open, as the last one does; it is closed before the
    // window goes.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    window.reset();
    Form1 = nullptr;
    Paused = false;
    SlowDown = 1;
}

void CommandMenuTest::opensOnTheFieldView_data()
{
    QTest::addColumn<QString>("how");
    for (const char *how : {"right button", "Menu key", "Shift+F10", "long press of a finger"})
        QTest::newRow(how) << how;
}

void CommandMenuTest::opensOnTheFieldView()
{
    QFETCH(QString, how);
    NewFreshWindow();
    // Focus is put away from the field view on purpose.
    window->Button3->setFocus(); // the keys work wherever the focus is in the window
    if (how == "right button") {
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, FieldCentre());
    } else if (how == "Menu key") {
        QTest::keyClick(window->windowHandle(), Qt::Key_Menu);
    } else if (how == "Shift+F10") {
        QTest::keyClick(window->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    } else {
        // Static, so the touch device is registered once and lasts until the program ends.
        static QPointingDevice *finger = QTest::createTouchDevice();
        QTest::touchEvent(window->windowHandle(), finger).press(0, FieldCentre());
        // The finger must stay down longer than Qt's press-and-hold time. The press was sent at
        // the end of its statement, so it comes before the wait.
        QTest::qWait(1200);
        QTest::touchEvent(window->windowHandle(), finger).release(0, FieldCentre());
    }
    QMenu *menu = OpenMenu();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), "Commands");
    // At the field view, and showing what the table offers with its keys, in its order.
    QVERIFY(window->Image1->rect().contains(window->Image1->mapFromGlobal(menu->pos())));
    QStringList offered, shown;
    QList<QKeySequence> keys, shownKeys;
    // The expected lists come from the table itself, so a new offered command is covered without a
    // change here. Only its first key is expected in the menu, so an offered command needs at
    // least one.
    for (const Command &command : Commands)
        if (command.Offered) {
            offered << command.Name;
            keys << KeySequence(command.Keys.front());
        }
    for (QAction *item : menu->actions()) {
        shown << item->objectName();
        shownKeys << item->shortcut();
        // A separator would fail here, having no text.
        QVERIFY(!item->text().isEmpty());
    }
    QCOMPARE(shown, offered);
    QCOMPARE(shownKeys, keys);
    // Keeps the comparison from passing on two empty lists.
    QVERIFY(offered.contains("FullScreen") && offered.contains("Help"));
}

void CommandMenuTest::itemDoesWhatItsKeyDoes_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<Preparation>("prepare");
    const Preparation nothing = [](TForm1 *) {};
    const Preparation paused = [](TForm1 *w) { w->PauseOrContinue(); };
    const Preparation zoomed = [](TForm1 *w) { w->ZoomIn(); };
    const Preparation slowed = [](TForm1 *w) { w->SlowerMotion(); };
    for (const Command &command : Commands) {
        if (!command.Offered)
            continue;
        const QString name = command.Name;
        // Commands that a fresh window can't carry out get a state where they can: a step needs a
        // pause, zooming out needs a larger scale, and going faster needs slow motion.
        const Preparation prepare = name == "Step"           ? paused
                                    : name == "ZoomOut"      ? zoomed
                                    : name == "ZoomToNormal" ? zoomed
                                    : name == "Faster"       ? slowed
                                                             : nothing;
        QTest::newRow(command.Name) << name << prepare;
    }
    // The preparation slows down once, so the command itself makes the second step, from 200 to
    // 400 ms.
    QTest::newRow("Slower, twice slowed already") << "Slower" << slowed;
    // The other direction of the same command: it starts paused and has to continue.
    QTest::newRow("Pause, to continue") << "Pause" << paused;
}

// Runs the command twice from the same start, once by key and once by menu item, and expects the
// same end state.
void CommandMenuTest::itemDoesWhatItsKeyDoes()
{
    QFETCH(QString, command);
    QFETCH(Preparation, prepare);
    const Command *row = CommandNamed(command.toStdString());
    QVERIFY(row);

    NewFreshWindow();
    prepare(window.get());
    const State before = Now();
    const QKeySequence key = KeySequence(row->Keys.front());
    QTest::keyClick(window->windowHandle(), key[0].key(), key[0].keyboardModifiers());
    const State byKey = Now();
    // If neither way did anything, the two end states would match and prove nothing, so the key
    // has to show a change first.
    if (command != "Help" && command != "CopyMeasurements") // they change nothing of this window
        QVERIFY2(!(byKey == before), "the key changed nothing: the case shows nothing");

    NewFreshWindow();
    prepare(window.get());
    // Both runs must start alike, or equal results would mean nothing.
    QCOMPARE(Now(), before);
    QMenu *menu = OpenByRightButton();
    QVERIFY(menu);
    QAction *item = menu->findChild<QAction *>(command);
    QVERIFY(item);
    QVERIFY(item->isEnabled());
    // A real click at the item's place, not trigger(), so the menu's own handling is tested too.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    // The state is read only after the menu has closed.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(Now(), byKey);
}

void CommandMenuTest::unavailableItemsAreDisabledAndStatesChecked()
{
    NewFreshWindow();
    QMenu *menu = OpenByRightButton();
    QVERIFY(menu);
    // Holds menu by reference, so after the second opening it looks in the new menu.
    auto item = [&menu](const char *name) { return menu->findChild<QAction *>(name); };
    QVERIFY(!item("Step")->isEnabled());
    QVERIFY(!item("ZoomOut")->isEnabled());
    QVERIFY(!item("Faster")->isEnabled());
    QVERIFY(item("Slower")->isEnabled());
    QVERIFY(item("Pause")->isCheckable() && !item("Pause")->isChecked());
    // OpenMenu() takes whichever popup is active, so the first menu must be gone before the next
    // is opened.
    menu->close();

    window->PauseOrContinue();
    window->SlowerMotion();
    // Two steps reach the slowest speed, which is why Slower is expected to be disabled below.
    window->SlowerMotion();
    menu = OpenByRightButton();
    QVERIFY(menu);
    QVERIFY(item("Step")->isEnabled());
    QVERIFY(item("Pause")->isChecked());
    QVERIFY(!item("Slower")->isEnabled());
    QVERIFY(item("Faster")->isEnabled());
}

UMBRETT_TEST_MAIN(CommandMenuTest)
#include "tst_command_menu.moc"
