// The field buttons, the field bar and the drift panel of the built program, through X.
#include "e2e/XSession.h"

#include <QtTest>

namespace {

bool Blue(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == 0xFF0000FFu;
}

// Which columns of the bar's rows 10 and 11 are blue, with every other cleared pixel white.
QString BarColumns(const QImage &bar)
{
    QString columns;
    for (int y = 1; y < 19; ++y)
        for (int x = 10; x < 300; ++x) {
            const bool onBar = (y == 10 || y == 11) && Blue(bar, x, y);
            if (!onBar && bar.pixel(x, y) != 0xFFFFFFFFu)
                return "stray pixel";
        }
    for (int x = 10; x < 300; ++x)
        if (Blue(bar, x, 10) && Blue(bar, x, 11))
            columns += columns.isEmpty() ? QString::number(x) : "," + QString::number(x);
    return columns;
}

QString Range(int from, int to)
{
    QStringList numbers;
    for (int x = from; x <= to; ++x)
        numbers << QString::number(x);
    return numbers.join(",");
}

} // namespace

class EndToEndPanelTest : public QObject, ProgramOnScreen
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fieldButtonsMoveTheBarAtOnce();
    void driftPanelFollowsAtTheNextTick();

private:
    void Click(const QPoint &p) const { server->Click(p.x(), p.y()); }
};

void EndToEndPanelTest::init()
{
    const QString failure = Start(UMBRETT_BINARY);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void EndToEndPanelTest::cleanup()
{
    Stop();
}

void EndToEndPanelTest::fieldButtonsMoveTheBarAtOnce()
{
    QTRY_COMPARE_WITH_TIMEOUT(BarColumns(Shot(screen.FieldBar())), Range(145, 168), 5000); // 3.01
    Click(screen.Plus()); // 4.01: end point 177, left out
    QTRY_COMPARE_WITH_TIMEOUT(BarColumns(Shot(screen.FieldBar())), Range(145, 176), 5000);
    Click(screen.Zero()); // the 2 by 2 dot at the start point
    QTRY_COMPARE_WITH_TIMEOUT(BarColumns(Shot(screen.FieldBar())), Range(145, 146), 5000);
    Click(screen.Minus()); // -1: from 145 down to 138
    QTRY_COMPARE_WITH_TIMEOUT(BarColumns(Shot(screen.FieldBar())), Range(138, 145), 5000);
}

void EndToEndPanelTest::driftPanelFollowsAtTheNextTick()
{
    const auto end = [&] { // the first white column right of the origin on row 36
        const QImage panel = Shot(screen.DriftPanel());
        int x = 54;
        while (x < 110 && Blue(panel, x, 36) && Blue(panel, x, 37))
            ++x;
        return panel.pixel(52, 36) == 0xFFFF0000u ? x : -1;
    };
    QTRY_COMPARE_WITH_TIMEOUT(end(), 58, 5000); // E = 3.01
    Click(screen.Plus());
    QTRY_COMPARE_WITH_TIMEOUT(end(), 60, 5000);
    Click(screen.Zero());
    QTRY_COMPARE_WITH_TIMEOUT(end(), 54, 5000); // only the red mark
}

QTEST_GUILESS_MAIN(EndToEndPanelTest)
#include "tst_e2e_panel.moc"
