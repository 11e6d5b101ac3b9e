// The application object: reports of exceptions, and a window that fails to be created.
#include "TestMain.h"

#include "toolkit/XpmIcon.h"

#include <QMessageBox>
#include <QTimer>

#include <stdexcept>

namespace {

// Closes the message box that reports an exception, remembering what it said.
struct BoxWatcher
{
    QStringList texts;
    QTimer timer;

    BoxWatcher()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->accept();
            }
        });
        timer.start();
    }
};

class FailingWindow : public QWidget
{
public:
    explicit FailingWindow(TApplication *) { throw Exception("Окно не создано"); }
};

} // namespace

class ApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void handlerExceptionIsReportedAndTheLoopGoesOn_data();
    void handlerExceptionIsReportedAndTheLoopGoesOn();
    void aFailingTickDoesNotStackBoxes();
    void ticksGoOnBehindTheReport();
    void showExceptionShowsTheMessage();
    void failedCreationLeavesTheReferenceEmpty();
    void xpmIconIsReadAsQtReadsIt_data();
    void xpmIconIsReadAsQtReadsIt();
};

void ApplicationTest::handlerExceptionIsReportedAndTheLoopGoesOn_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("Exception") << 0 << "Сбой обработчика";
    QTest::newRow("std::exception") << 1 << "standard failure";
}

void ApplicationTest::handlerExceptionIsReportedAndTheLoopGoesOn()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    BoxWatcher watcher;
    QTimer::singleShot(0, [&] {
        if (kind == 0)
            throw Exception(message);
        throw std::runtime_error(message.toStdString());
    });
    bool later = false;
    QTimer::singleShot(50, [&] { later = true; });
    QTRY_COMPARE(watcher.texts, QStringList({message}));
    QTRY_VERIFY(later); // the message loop went on
}

void ApplicationTest::aFailingTickDoesNotStackBoxes()
{
    // Two timers that fail at every tick: while one report is open, neither's failures open a
    // box over it.
    int failures = 0;
    int mostBoxes = 0;
    QTimer first, second, counter;
    for (QTimer *failing : {&first, &second}) {
        failing->setInterval(5);
        QObject::connect(failing, &QTimer::timeout, [&] {
            ++failures;
            throw Exception("Сбой таймера");
        });
    }
    counter.setInterval(5);
    QObject::connect(&counter, &QTimer::timeout, [&] {
        int boxes = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            boxes += qobject_cast<QMessageBox *>(w) && w->isVisible();
        mostBoxes = std::max(mostBoxes, boxes);
        if (failures >= 6) {
            first.stop();
            second.stop();
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->accept();
        }
    });
    first.start();
    second.start();
    counter.start();
    QTRY_VERIFY(failures >= 6 && !first.isActive() && !QApplication::activeModalWidget());
    QCOMPARE(mostBoxes, 1);
}

void ApplicationTest::ticksGoOnBehindTheReport()
{
    // The first tick fails; the box reports it while the clock goes on ticking.
    int ticks = 0, behindTheBox = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (++ticks == 1)
            throw Exception("Сбой такта");
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && ++behindTheBox == 5) {
            QCOMPARE(box->text(), QString("Сбой такта"));
            box->accept();
        }
    });
    tick.start();
    QTRY_COMPARE(behindTheBox, 5);
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void ApplicationTest::showExceptionShowsTheMessage()
{
    BoxWatcher watcher;
    Application->ShowException(Exception("Ошибка запуска"));
    QCOMPARE(watcher.texts, QStringList({"Ошибка запуска"}));
}

void ApplicationTest::failedCreationLeavesTheReferenceEmpty()
{
    FailingWindow *reference = reinterpret_cast<FailingWindow *>(this);
    QWidget *mainForm = Application->MainForm;
    try {
        Application->CreateForm(reference);
        QFAIL("no exception");
    } catch (const Exception &exception) {
        QCOMPARE(exception.Message, QString("Окно не создано"));
    }
    QCOMPARE(reference, nullptr);
    QCOMPARE(Application->MainForm, mainForm);
}

void ApplicationTest::xpmIconIsReadAsQtReadsIt_data()
{
    QTest::addColumn<QStringList>("xpm");
    QTest::addColumn<bool>("read"); // else refused with a null image
    QTest::newRow("two colours and none")
        << QStringList{"3 2 3 1", "a c #FF0000", ". c None", "b c #0000ff", "a.b", "bba"} << true;
    QTest::newRow("two characters a pixel")
        << QStringList{"1 1 1 2", "aa c #FF0000", "aa"} << false;
    QTest::newRow("a pixel of no colour") << QStringList{"2 1 1 1", "a c #FF0000", "ax"} << false;
    QTest::newRow("a colour by name") << QStringList{"1 1 1 1", "a c red", "a"} << false;
    QTest::newRow("no header") << QStringList{"icon"} << false;
    QTest::newRow("a header short of a number")
        << QStringList{"1 1 1", "a c #FF0000", "a"} << false;
    QTest::newRow("a colour short of a digit")
        << QStringList{"1 1 1 1", "a c #FF000", "a"} << false;
    QTest::newRow("wide, with lower-case digits")
        << QStringList{"4 1 2 1", "x c #a0b1c2", "y c #0F0e0D", "xyyx"} << true;
}

void ApplicationTest::xpmIconIsReadAsQtReadsIt()
{
    QFETCH(QStringList, xpm);
    QFETCH(bool, read);
    QList<QByteArray> bytes;
    std::vector<const char *> lines;
    for (const QString &line : xpm)
        bytes << line.toLatin1();
    for (const QByteArray &line : bytes)
        lines.push_back(line.constData());
    const QImage ours = XpmIcon(lines.data());
    QCOMPARE(!ours.isNull(), read);
    if (read) // as Qt's own reader gives it
        QCOMPARE(ours, QImage(lines.data()).convertToFormat(QImage::Format_ARGB32));
}

UMBRETT_TEST_MAIN(ApplicationTest)
#include "tst_application.moc"
