// The built program's measurements under Xvfb: Ctrl+Shift+C after a paused run puts the table on
// the clipboard, its row holding what the model gives for those ticks; Ctrl+M opens the window.
#include "ModelFixture.h"
#include "TestMain.h"
#include "e2e/Clipboard.h"
#include "e2e/XSession.h"

#include <QtTest>

#include <X11/keysym.h>

namespace {

// The run replayed here from the model: net crossings of x = 300 by this test's own reading of
// the positions (a re-injection puts an electron at (-30, 90), which is no crossing) and the mean
// of the mean velocity x.
struct Replayed
{
    long long crossings = 0;
    double sumVx = 0;
};

Replayed Replay(int ticks)
{
    ResetModel();
    TForm1 *window = NewWindow();
    Replayed run;
    for (int t = 0; t < ticks; ++t) {
        int before[ElectronCount];
        for (int k = 0; k < ElectronCount; ++k)
            before[k] = Electrons[k].x;
        window->Timer1Timer(window->Timer1);
        for (int k = 0; k < ElectronCount; ++k) {
            const int x0 = before[k], x1 = Electrons[k].x;
            if (x1 == -30 && Electrons[k].y == 90)
                continue;
            run.crossings += (x0 < 300 && x1 >= 300) - (x1 < 300 && x0 >= 300);
        }
        run.sumVx += double(MeanVx);
    }
    delete window;
    return run;
}

QString Decimal(double value, int decimals)
{
    return QLocale(QLocale::Russian).toString(value, 'f', decimals).remove(QChar(0xa0));
}

} // namespace

class EndToEndMeasureTest : public QObject, ProgramOnScreen
{
    Q_OBJECT

private slots:
    void cleanup() { Stop(); }

    void copiedTableAfterAPause()
    {
        const QString failed = Start(UMBRETT_BINARY, {}, {"LANG=ru_RU.UTF-8", "LANGUAGE=ru"});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        const QPoint inside = screen.FieldView().center();
        server->Click(inside.x(), inside.y());
        QVERIFY(WaitFor([&] { return server->Focused() == window; }, 5000));
        QTest::qWait(3000);
        server->Keys({XK_Control_L, XK_space});
        QVERIFY(server->FindWindow("Umbrett1.0 — пауза", 5000));
        server->Keys({XK_Control_L, XK_Shift_L, XK_c});
        QString text;
        QVERIFY(WaitFor(
            [&] {
                text = QString::fromStdString(ClipboardText(server->X(), 1000));
                return !text.isEmpty();
            },
            5000));
        const QStringList lines = text.split('\n');
        QCOMPARE(lines.size(), 3); // the header, the one row, the empty rest after its line end
        QCOMPARE(lines[0], "E\tТакты\tПересечения x = 300\tТок, электронов/с\t"
                           "Средняя скорость x, пикс./такт");
        QCOMPARE(lines[2], QString());
        const QStringList row = lines[1].split('\t');
        QCOMPARE(row.size(), 5);
        QCOMPARE(row[0], "3,01");
        const int ticks = row[1].toInt();
        QVERIFY2(ticks >= 10, qPrintable(lines[1])); // three seconds, even on a loaded machine
        const Replayed run = Replay(ticks);
        QCOMPARE(row[2].toLongLong(), run.crossings);
        QCOMPARE(row[3], Decimal(double(run.crossings) / (ticks / 10.0), 3));
        QCOMPARE(row[4], Decimal(run.sumVx / ticks, 3));

        // Ctrl+M: the window, whole on the screen (too narrow for it beside the main one at its
        // least width), and Ctrl+M again closes it.
        server->Keys({XK_Control_L, XK_m});
        const Window measurements = server->FindWindow("Измерения", 5000);
        QVERIFY(measurements);
        QTest::qWait(500);
        const QRect placed(server->Origin(measurements), server->Size(measurements));
        QVERIFY2(QRect(QPoint(0, 0), screenSize).contains(placed),
                 qPrintable(QString("at %1, %2, %3 by %4")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(placed.width())
                                .arg(placed.height())));
        if (qEnvironmentVariableIsSet("UMBRETT_SHOT"))
            server->Grab(0, 0, screenSize.width(), screenSize.height())
                .save(qEnvironmentVariable("UMBRETT_SHOT"));
        server->Keys({XK_Control_L, XK_m});
        QVERIFY(WaitFor([&] { return !server->WindowTitles().contains("Измерения"); }, 5000));
    }
};

UMBRETT_TEST_MAIN(EndToEndMeasureTest)
#include "tst_e2e_measure.moc"
