// Copy and save the picture: the window's client area at scale 1, exactly the pixels the window
// shows at scale 1, on the clipboard or in a PNG file chosen in the file dialog.
#include "HelpTesting.h"
#include "ModelFixture.h"
#include "TestMain.h"

#include "app/Classroom.h"

#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>

#include <memory>

class PictureTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyIsTheClientAreaAtScaleOne_data();
    void copyIsTheClientAreaAtScaleOne();
    void saveWritesThePngThatTheUserNames();
    void nothingIsWrittenWhenTheDialogIsCancelled();
    void ctrlCInTheHelpCopiesItsSelectedText();

private:
    // The client area as the screen shows it, at scale 1.
    QImage Shown() const
    {
        // Valid only at scale 1, because the rectangle has the layout's unscaled size; take it
        // before any zoom. RGB32 drops the alpha channel, so images from the screen, the clipboard
        // and a file can be compared directly.
        const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
        return screen.copy(QRect(window->contentsRect().topLeft(), window->LayoutClientSize()))
            .convertToFormat(QImage::Format_RGB32);
    }
    // Answers the file dialog that the next command opens: with that name, or cancels.
    void AnswerDialog(const QString &name)
    {
        // Call this before the command: a modal dialog holds the caller until it closes, so the
        // answer has to come from a timer that fires in the dialog's own event loop.
        QTimer::singleShot(50, this, [name] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            if (name.isEmpty()) {
                dialog->reject();
                return;
            }
            // The object name belongs to the file dialog drawn by Qt; a native one has no such
            // child, and the check below would fail.
            auto *typed = dialog->findChild<QLineEdit *>("fileNameEdit");
            QVERIFY(typed);
            typed->setText(name); // as the user types it
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // QFileDialog's own version still runs.
            static_cast<QDialog *>(dialog)->accept();
        });
    }

    std::unique_ptr<TForm1> window;
    // One folder for all the tests of this object, removed with it, so files of an earlier test
    // may still be there.
    QTemporaryDir folder;
};

void PictureTest::init()
{
    ResetModel();
    window.reset(NewWindow());
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Twenty ticks, so the picture is that of a run under way, not of a fresh window.
    for (int i = 0; i < 20; ++i)
        window->Timer1Timer(window->Timer1);
    // Lets the pending repaints reach the screen before Shown grabs it.
    QCoreApplication::processEvents();
}

void PictureTest::cleanup()
{
    window.reset();
    Form1 = nullptr;
}

void PictureTest::copyIsTheClientAreaAtScaleOne_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("at scale 1") << "";
    QTest::newRow("zoomed in") << "zoom";
    QTest::newRow("full screen") << "full screen";
}

void PictureTest::copyIsTheClientAreaAtScaleOne()
{
    QFETCH(QString, how);
    // Taken before the scale changes, as the expected image for all three rows.
    const QImage atOne = Shown();
    QCOMPARE(atOne.size(), window->LayoutClientSize());
    if (how == "zoom" && !window->CanZoomIn())
        QSKIP("this screen has no room for a zoom");
    if (how == "zoom")
        window->ZoomIn();
    else if (how == "full screen")
        window->ToggleFullScreen();
    QVERIFY(how.isEmpty() || window->Scale() > 1);
    QCoreApplication::processEvents();
    // Cleared, so an image left by the row before cannot pass for this one.
    QGuiApplication::clipboard()->clear();

    QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.size(), atOne.size());
    QVERIFY(copied == atOne);
    // The window is shown at its scale as before.
    QCoreApplication::processEvents();
    // Image1 is 600 wide at scale 1, so a greater width shows that copying did not leave the
    // window at the scale of the copy.
    if (!how.isEmpty())
        QVERIFY(window->Scale() > 1 && window->Image1->width() > 600);
}

void PictureTest::saveWritesThePngThatTheUserNames()
{
    const QImage shown = Shown();
    const QString name = folder.filePath("lesson"); // the program adds .png
    AnswerDialog(name);
    QTest::keyClick(window->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QImage saved(name + ".png", "PNG");
    // On failure the message lists the folder, which shows whether a file was written under
    // another name.
    QVERIFY2(!saved.isNull(), qPrintable(QDir(folder.path()).entryList().join(", ")));
    QVERIFY(saved.convertToFormat(QImage::Format_RGB32) == shown);
}

void PictureTest::nothingIsWrittenWhenTheDialogIsCancelled()
{
    // Compared before and after rather than with an empty list, since the folder may hold
    // lesson.png from the test above.
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    AnswerDialog(QString());
    window->SavePicture();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), before);
    // A umbrett.png of the user's own in the home folder may stay: one from yesterday passes, one
    // written in the last five seconds fails.
    QVERIFY(!QFile::exists(QDir::home().filePath("umbrett.png")) ||
            QFileInfo(QDir::home().filePath("umbrett.png")).lastModified() <
                QDateTime::currentDateTime().addSecs(-5));
}

void PictureTest::ctrlCInTheHelpCopiesItsSelectedText()
{
    window->N2Click(nullptr);
    HelpViewer *viewer = TheHelpViewer();
    QVERIFY(Settled(viewer));
    // The key must reach the help window, so it has to be the active one before the key is sent.
    viewer->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    viewer->Page()->setFocus();
    viewer->Page()->selectAll();
    QVERIFY(viewer->Page()->textCursor().hasSelection());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(viewer->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    // No image, only text: the main window's command for Ctrl+C must not take the key while the
    // help is active.
    QVERIFY(QGuiApplication::clipboard()->image().isNull());
    QVERIFY(QGuiApplication::clipboard()->text().contains("Umbrett"));
    viewer->close();
}

UMBRETT_TEST_MAIN(PictureTest)
#include "tst_picture.moc"
