// The measurements: crossings, spans of constant E, the table's text and the plots, against
// scripted runs of the real tick and against figures worked out independently.
#include "ModelFixture.h"
#include "TestMain.h"

#include "measure/MeasurementText.h"
#include "measure/Measurements.h"
#include "measure/Plots.h"
#include "measurewindow/MeasurementsWindow.h"
#include "measurewindow/PlotView.h"
#include "model/Placement.h"
#include "toolkit/Translations.h"

#include <QAccessible>
#include <QtTest>

#include <cmath>
#include <cstdio>

namespace {

// Both globals need resetting, because ClearMeasuredRows leaves MeasuredTicks running: the
// "cleared" case of spans() still expects all five of its ticks counted after C.
void ResetMeasurements()
{
    MeasuredTicks = 0;
    ClearMeasuredRows();
}

// Every electron but the first parked in the clear channel at y = 205, far left of x = 300,
// moving one pixel right a tick with no draw; the first as the case puts it, at y = 65.
void Script(int x, float speed, float direction, float field)
{
    // E is set straight, without the field buttons, so a case can use a field such as 6 that the
    // form has not been stepped to.
    E = field;
    // Starts at 1, since electron 0 is the one under test. The spacing of 5 puts electron 1 at x =
    // 25, electron 2 at x = 30 and so on.
    for (int k = 1; k < ElectronCount; ++k)
        Electrons[k].Init(20 + 5 * k, 205, 1, 0);
    Electrons[0].Init(x, 65, speed, direction);
}

// Hands TableText the real headings as strings, so tableText() checks the columns the program
// itself uses.
std::vector<std::string> Columns()
{
    return {std::begin(TableColumns), std::end(TableColumns)};
}

} // namespace

class TestMeasure : public QObject
{
    Q_OBJECT

    TForm1 *window = nullptr;

    // Calls the timer's handler directly, so the number of ticks is exact and no real time has to
    // pass. Each call stands for a tenth of a second in the measurements: 100 ticks read as 10,0 s
    // in liveValues().
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            window->Timer1Timer(window->Timer1);
    }

private slots:
    // Qt Test calls this before each test function and before each row of its data, so every row
    // starts with a new form, a reset model and an empty table.
    void init()
    {
        ResetModel();
        // The pointer is null the first time, which delete accepts. Later it frees the form left
        // by the case before.
        delete window;
        window = NewWindow();
        ResetMeasurements();
    }
    // Frees the form of the last case, which no further init() will delete.
    void cleanupTestCase() { delete window; }

    // The cross-section itself belongs to the right-hand side. A step counts +1 when x0 < 300 <=
    // x1 and -1 when x1 < 300 <= x0, so 299 to 300 counts, while 300 to 305 stays on one side and
    // gives 0.
    void crossingRule_data()
    {
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("crossing");
        QTest::newRow("left to right") << 298 << 303 << 1;
        QTest::newRow("onto the cross-section") << 299 << 300 << 1;
        QTest::newRow("right to left") << 302 << 297 << -1;
        QTest::newRow("off the cross-section leftwards") << 300 << 299 << -1;
        QTest::newRow("off the cross-section rightwards") << 300 << 305 << 0;
        QTest::newRow("left of it") << 100 << 299 << 0;
        // A jump to ReinjectX is a return to the start of the path, not motion through the
        // cross-section, so it has to give 0 from either end.
        QTest::newRow("re-injected from the far right") << 998 << ReinjectX << 0;
        QTest::newRow("re-injected from the left") << -8 << ReinjectX << 0;
    }
    void crossingRule()
    {
        QFETCH(int, x0);
        QFETCH(int, x1);
        QFETCH(int, crossing);
        QCOMPARE(Crossing(x0, x1), crossing);
    }

    // The real tick over a scripted field: the first electron's path and what it is counted as.
    void scriptedRun_data()
    {
        // Each row gives electron 0's start, the field and the number of ticks, then where it must
        // end and its net count. The direction is in radians, and 3.141 points it left.
        QTest::addColumn<int>("x");
        QTest::addColumn<float>("speed");
        QTest::addColumn<float>("direction");
        QTest::addColumn<float>("field");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("finalX");
        QTest::addColumn<int>("crossings");
        QTest::newRow("a crossing rightwards") << 298 << 5.f << 0.f << 0.f << 1 << 303 << 1;
        QTest::newRow("a crossing leftwards") << 302 << 5.f << 3.141f << 0.f << 1 << 297 << -1;
        // The field adds to the electron's own step: 297 + 1 + 3 = 301, where its speed alone
        // would leave it at 298, short of the cross-section.
        QTest::newRow("carried across by the field") << 297 << 1.f << 0.f << 3.f << 1 << 301 << 1;
        // The first tick takes it from 296 to 299 and counts nothing; the second, from 299 to 302,
        // gives the 1.
        QTest::newRow("across in the second tick") << 296 << 3.f << 0.f << 0.f << 2 << 302 << 1;
        // The step of 5 to the left is outweighed by the 6 of the field: 302 - 5 + 6 = 303, so it
        // stays on the right and nothing is counted.
        QTest::newRow("held right of it by the field")
            << 302 << 5.f << 3.141f << 6.f << 1 << 303 << 0;
        // The step would end at 1003, past the right edge, and the tick puts the electron at
        // ReinjectX instead.
        QTest::newRow("a re-injection is no crossing")
            << 998 << 5.f << 0.f << 0.f << 1 << ReinjectX << 0;
    }
    void scriptedRun()
    {
        QFETCH(int, x);
        QFETCH(float, speed);
        QFETCH(float, direction);
        QFETCH(float, field);
        QFETCH(int, ticks);
        QFETCH(int, finalX);
        QFETCH(int, crossings);
        // Replaces the electrons and E that init() set up, so it has to come before the first
        // tick.
        Script(x, speed, direction, field);
        Ticks(ticks);
        QCOMPARE(Electrons[0].x, finalX);
        // If a parked electron reached the cross-section it would add to the count, and the sum
        // below would no longer speak for electron 0 alone.
        for (int k = 1; k < ElectronCount; ++k)
            QVERIFY(Electrons[k].x < CrossSectionX);
        // Crossings are signed, so this is a net count. Summing over the table makes the check
        // independent of how the ticks are split into rows.
        long long counted = 0;
        for (const MeasuredRow &row : MeasuredRows)
            counted += row.Crossings;
        QCOMPARE(counted, crossings);
        QCOMPARE(MeasuredTicks, ticks);
    }

    // Presses between ticks and the rows they leave: E and ticks of each row.
    void spans_data()
    {
        QTest::addColumn<QString>("presses"); // t a tick, + - 0 the field buttons, S Start, C clear
        // The expected table, one "E:ticks" per row with E to two decimals, joined by spaces.
        QTest::addColumn<QString>("rows");
        QTest::newRow("one span") << "ttt"
                                  << "3.01:3";
        QTest::newRow("ended by E + 1") << "ttttt+ttt"
                                        << "3.01:5 4.01:3";
        QTest::newRow("ended by E - 1") << "tt-t"
                                        << "3.01:2 2.01:1";
        QTest::newRow("ended by Start") << "ttttSttt"
                                        << "3.01:4 3.01:3";
        // The first 0 comes before any tick, so E = 3.01 leaves no row. The second finds E already
        // 0 and does not end the span, which goes on to 4 ticks.
        QTest::newRow("E = 0 at E = 0 goes on") << "0tt0tt"
                                                << "0.00:4";
        // Between the ticks E goes 3.01, 4.01, 3.01, 3.01, 2.01, 0. A value that no tick ran under
        // leaves no row.
        QTest::newRow("no row without a tick") << "tt+SS-0t"
                                               << "3.01:2 0.00:1";
        // The presses themselves end the span: E is back at 3.01 before the next tick, yet a
        // second row opens. Comparing E from tick to tick would merge the two into one row of 4.
        QTest::newRow("back to the same E is a new span") << "tt+-tt"
                                                          << "3.01:2 3.01:2";
        // Clearing drops both finished and open rows but leaves E at 4.01, so the next tick opens
        // a new row there with a count of 1.
        QTest::newRow("cleared") << "tt+ttCt"
                                 << "4.01:1";
    }
    void spans()
    {
        QFETCH(QString, presses);
        QFETCH(QString, rows);
        for (QChar press : presses) {
            switch (press.toLatin1()) {
            case 't':
                Ticks(1);
                break;
            case '+':
                window->Button3Click(window->Button3);
                break;
            case '-':
                window->Button2Click(window->Button2);
                break;
            case '0':
                window->Button4Click(window->Button4);
                break;
            case 'S':
                window->Button1Click(window->Button1);
                break;
            case 'C':
                ClearMeasuredRows();
                break;
            }
        }
        // Two decimals are enough to tell the fields apart and hide the rounding of the float that
        // holds E.
        QStringList found;
        for (const MeasuredRow &row : MeasuredRows)
            found << QString::number(double(row.Field), 'f', 2) + ':' + QString::number(row.Ticks);
        QCOMPARE(found.join(' '), rows);
        // The total counts ticks since ResetMeasurements(), so it runs on through Start and
        // through a clear, unlike the ticks of a row.
        QCOMPARE(MeasuredTicks, presses.count('t'));
        // The series belongs to the open row alone: its count restarts with each new row and is 0
        // when none is open. After "tt+-tt" it is 2, not 4.
        QCOMPARE(RowSeries.Count, int(RowOpen ? MeasuredRows.back().Ticks : 0));
    }

    // A run without presses at E = 3.01, worked out by an independent computation.
    void workedFigures()
    {
        // Figures are cumulative from the first tick. The texts follow from the counts: 3
        // crossings in 10 s give 0.300, 12 in 60 s give 0.200 and 78 in 300 s give 0.260.
        struct Figure
        {
            int ticks;
            long long crossings;
            const char *current, *velocity;
        };
        for (const Figure figure :
             {Figure{100, 3, "0.300", "2.624"}, Figure{600, 12, "0.200", "1.971"},
              Figure{3000, 78, "0.260", "2.219"}}) {
            // Runs what is still missing up to the next figure: 100 ticks, then 500, then 2400.
            Ticks(int(figure.ticks - MeasuredTicks));
            // Without a press the same row keeps growing, so its sums cover the run from the
            // start.
            QCOMPARE(MeasuredRows.size(), std::size_t(1));
            const MeasuredRow &row = MeasuredRows.back();
            QCOMPARE(row.Ticks, figure.ticks);
            QCOMPARE(row.Crossings, figure.crossings);
            // Comparing the rounded text checks the figure to the three decimals it is known to,
            // with no tolerance to choose.
            QCOMPARE(FormatDecimal(Current(row), 3, "."), std::string(figure.current));
            QCOMPARE(FormatDecimal(MeanVelocityX(row), 3, "."), std::string(figure.velocity));
        }
        QCOMPARE(ElectronsInView, 10);
        // The counting error of 78 crossings in 300 s.
        QCOMPARE(FormatDecimal(CurrentUncertainty(MeasuredRows.back()), 4, "."), "0.0294");
    }

    void uncertaintyOfTheMeanVelocity()
    {
        // Field 1, 4 ticks, then crossings and both velocity sums at zero. The sums are filled in
        // below as four ticks would fill them.
        MeasuredRow row{1, 4, 0, 0, 0};
        for (double v : {1.0, 2.0, 3.0, 6.0}) {
            row.SumVx += v;
            row.SumVxSquared += v * v;
        }
        // The sum is 12, so the mean over 4 ticks is 3. The squares sum to 50, and 50 - 12 * 12 /
        // 4 = 14 is the sum of squared deviations.
        QCOMPARE(MeanVelocityX(row), 3.0);
        QCOMPARE(MeanVelocityXUncertainty(row), std::sqrt(14.0 / 3 / 4)); // sample sd over sqrt(n)
        // One tick has no spread to estimate, and the sample formula would divide by n - 1 = 0;
        // the answer has to be 0 instead.
        row.Ticks = 1;
        QCOMPARE(MeanVelocityXUncertainty(row), 0.0);
    }

    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("text");
        QTest::newRow("decimal comma") << 0.26 << 3 << ","
                                       << "0,260";
        QTest::newRow("decimal point") << 2.2186 << 3 << "."
                                       << "2.219";
        QTest::newRow("no sign on a rounded zero") << -0.0004 << 3 << ","
                                                   << "0,000";
        QTest::newRow("negative") << -1.5 << 1 << ","
                                  << "-1,5";
        QTest::newRow("no grouping") << 12345.0 << 0 << ","
                                     << "12345";
        QTest::newRow("E from float") << double(float(3.01)) << 2 << ","
                                      << "3,01";
        QTest::newRow("a point of many bytes")
            << -1234.5678 << 4 << QString(30, '.') << "-1234" + QString(30, '.') + "5678";
    }
    void numbers()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, point);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(FormatDecimal(value, decimals, point.toStdString())), text);
    }

    // Numbers are written by integers where that gives printf's digits: around halves, ties
    // that printf rounds to even, signs, zeros and large values, each decimal point.
    void numbersAsPrintfRoundsThem()
    {
        const auto printed = [](double value, int decimals) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
            std::string text = buffer;
            if (text.find_first_of("123456789") == std::string::npos && text[0] == '-')
                text.erase(0, 1);
            return text;
        };
        std::vector<double> values = {0,          -0.0,  0.5,    1.5,   2.5,   0.125,
                                      0.375,      2.675, 1.005,  -2.5,  -0.05, 1e7,
                                      99999.9996, 0.26,  2.2186, 3.01f, 1e-9,  123456.7890123};
        for (int i = 0; i < 4000; ++i) { // exact halves of every step that decimals give, and near
            values.push_back((i - 2000) * 0.0625);
            values.push_back((i - 2000) * 0.0625 + i * 1e-7);
        }
        for (int i = 0; i < 2000; ++i)
            values.push_back(std::sqrt(double(i)) * (i % 2 ? -1 : 1) * 7.3);
        for (const double value : values)
            for (int decimals = 0; decimals <= 6; ++decimals)
                QCOMPARE(FormatDecimal(value, decimals, "."), printed(value, decimals));
        QCOMPARE(FormatDecimal(-12.5, 2, ","), std::string("-12,50"));
        QCOMPARE(FormatDecimal(1234.0, 0, ","), std::string("1234"));
    }

    // The first row is compared with the fixed figures of workedFigures(). The second takes its
    // numbers from the row itself, so there the test checks layout, column order and rounding.
    void tableText()
    {
        Ticks(100);
        window->Button3Click(window->Button3);
        Ticks(10);
        // The form's decimal point is given explicitly, so the result does not depend on the
        // language the test runs in.
        const std::string tsv = TableText(Columns(), '\t', ",");
        QCOMPARE(QString::fromStdString(tsv),
                 QString("E\tТакты\tПересечения x = 300\tТок, электронов/с\tСредняя скорость x, "
                         "пикс./такт\n3,01\t100\t3\t0,300\t2,624\n4,01\t10\t%1\t%2\t%3\n")
                     .arg(MeasuredRows[1].Crossings)
                     .arg(QString::fromStdString(FormatDecimal(Current(MeasuredRows[1]), 3, ",")))
                     .arg(QString::fromStdString(
                         FormatDecimal(MeanVelocityX(MeasuredRows[1]), 3, ","))));
        // With a decimal comma the comma cannot also part the fields, so the semicolon takes over.
        QCOMPARE(CsvSeparator(","), ';');
        QCOMPARE(CsvSeparator("."), ',');
        // A heading holding the separator is quoted, a quotation mark inside is doubled, and plain
        // "c" stays bare. The comparison stops at the first line, so the rows that follow do not
        // matter.
        const std::string csv = TableText({"a;b", "say \"hi\"", "c"}, ';', ",");
        QCOMPARE(csv.substr(0, csv.find('\n')), std::string("\"a;b\";\"say \"\"hi\"\"\";c"));
    }

    // The file "save as CSV" writes: a byte order mark, then the clipboard's rows with the
    // separator a spreadsheet of the program's language splits, a field holding it quoted.
    void csvFile()
    {
        Ticks(100);
        // Follows the program's language, so the test holds under any locale; the fixed Russian
        // line further down is checked on request.
        const std::string point = ProgramLocale().decimalPoint().toStdString();
        const QChar separator = QChar::fromLatin1(CsvSeparator(point));
        const QString csv = MeasuredTableCsv();
        QVERIFY(csv.startsWith(QChar(0xfeff)));
        const QStringList lines = csv.mid(1).split('\n');
        // The heading, one row, and the empty piece after the closing line break.
        QCOMPARE(lines.size(), 3);
        QStringList expected;
        // Rebuilds the row from the clipboard's text, so the two exports cannot drift apart. With
        // a comma as separator and a point in the numbers no cell needs quotes.
        for (const QString &cell : MeasuredTableText().split('\n').at(1).split('\t'))
            expected << (cell.contains(separator) ? '"' + cell + '"' : cell);
        QCOMPARE(lines.at(1), expected.join(separator));
        QVERIFY(lines.at(0).startsWith(QString("E") + separator));
        // With this variable set, the run must really have the Russian locale, so a missing
        // language setting fails here rather than passing unnoticed.
        if (qEnvironmentVariableIsSet("UMBRETT_EXPECT_RUSSIAN")) { // as a Russian reader has it
            QCOMPARE(ProgramLocale().language(), QLocale::Russian);
            QCOMPARE(lines.at(1), "3,01;100;3;0,300;2,624");
        }
    }

    void liveValues()
    {
        Ticks(100);
        const std::vector<LabelledValue> values = LiveValues(",");
        QStringList lines;
        for (const LabelledValue &v : values)
            lines << QString::fromUtf8(v.Label) + ": " + QString::fromStdString(v.Value);
        // Values are looked up by index, so their order in the list is part of what is tested;
        // inserting one before these shifts the rest.
        QCOMPARE(lines.at(0), "Такт: 100");
        QCOMPARE(lines.at(1), "Время, с: 10,0");
        QCOMPARE(lines.at(2), "E: 3,01");
        QCOMPARE(lines.at(5), "Пересечения x = 300: 3");
        // Stops after the first digit of the uncertainty, which is the square root of 3 over 10 s,
        // about 0.17.
        QVERIFY2(lines.at(6).startsWith("Ток, электронов/с: 0,300 ± 0,"), qPrintable(lines.at(6)));
    }

    void leastSquares()
    {
        // The points lie exactly on y = 0.5 + 0.6x (at x = 9, 5.4 + 0.5 = 5.9), so the fit must
        // return these numbers up to rounding. Their errors of 0 must not upset it.
        const LineFit fit = LeastSquares({{0, 0.5, 0}, {3, 2.3, 0}, {6, 4.1, 0}, {9, 5.9, 0}});
        QVERIFY(fit.Valid);
        QVERIFY(std::abs(fit.Slope - 0.6) < 1e-12);
        QVERIFY(std::abs(fit.Intercept - 0.5) < 1e-12);
        // A slope needs two different values of x. One point, or two at the same x, has no spread
        // to divide by, and the fit reports itself invalid.
        QVERIFY(!LeastSquares({{3, 1, 0}}).Valid);
        QVERIFY(!LeastSquares({{3, 1, 0}, {3, 2, 0}}).Valid); // one E measured twice
    }

    void roundAxes_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("step");
        QTest::newRow("currents") << 0.023 << 0.957 << 0.0 << 1.0 << 0.2;
        QTest::newRow("fields") << 0.0 << 12.0 << 0.0 << 12.0 << 2.0;
        // Both ends move outwards to multiples of the step: with step 2, -3 goes down to -4 and
        // 3.01 up to 4.
        QTest::newRow("negative field") << -3.0 << 3.01 << -4.0 << 4.0 << 2.0;
        // An empty range has no width to derive a step from, so it gets 0 to 1 and the plot can
        // still be drawn.
        QTest::newRow("nothing yet") << 0.0 << 0.0 << 0.0 << 1.0 << 0.2;
    }
    void roundAxes()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, step);
        const PlotAxis axis = RoundAxis(lo, hi);
        QVERIFY2(std::abs(axis.Min - min) < 1e-9, qPrintable(QString::number(axis.Min)));
        QVERIFY2(std::abs(axis.Max - max) < 1e-9, qPrintable(QString::number(axis.Max)));
        QVERIFY2(std::abs(axis.Step - step) < 1e-9, qPrintable(QString::number(axis.Step)));
    }

    // A point of the table drawn where its E and current are, its bar as long as its uncertainty.
    void plotOfTheTable()
    {
        // Written by hand, without ticks: 600 ticks are 60 s, so 12 and 24 crossings give currents
        // of 0.2 and 0.4, and the slope is 0.2 / 5 = 0.04.
        MeasuredRows = {MeasuredRow{0, 600, 12, 0, 0}, MeasuredRow{5, 600, 24, 0, 0}};
        const Plot plot = CurrentAgainstField();
        QCOMPARE(plot.Points.size(), std::size_t(2));
        QCOMPARE(plot.Points[1].Y, 0.4);
        QCOMPARE(plot.Points[1].Error, std::sqrt(24.0) / 60);
        QVERIFY(plot.Fit.Valid);
        QVERIFY(std::abs(plot.Fit.Slope - 0.04) < 1e-12);
        const std::vector<PlotShape> shapes = DrawPlot(plot, 300, 200, ",", "E", "I", PlotFont{});
        std::vector<PlotShape> markers;
        for (const PlotShape &s : shapes)
            if (s.Type == PlotShape::Marker)
                markers.push_back(s);
        QCOMPARE(markers.size(), std::size_t(2));
        // The line from (0, 0.2) to (5, 0.4) lies within the frame: drawn from end to end.
        const auto fit = std::find_if(shapes.begin(), shapes.end(), [](const PlotShape &s) {
            return s.Colour == PlotShape::Fit;
        });
        QVERIFY(fit != shapes.end());
        // Pixel y grows downwards, so larger currents have smaller y: 0.2 on an axis up to 0.5
        // lies 53.6 px above the bottom at 160, that is at 106.4.
        QVERIFY(std::abs(fit->X1 - 52) < 1e-9 &&
                std::abs(fit->Y1 - (160 - 0.2 / 0.5 * 134)) < 1e-9);
        QVERIFY(std::abs(fit->X2 - 290) < 1e-9 &&
                std::abs(fit->Y2 - (160 - 0.4 / 0.5 * 134)) < 1e-9);
        // x from 0 to 5 over pixels 52 to 290, y from 0 to 0.5 over 160 to 26
        QVERIFY(std::abs(markers[1].X1 - (52 + 238.0)) < 1e-9);
        QVERIFY(std::abs(markers[1].Y1 - (160 - 0.4 / 0.5 * 134)) < 1e-9);
        // init() builds the next form before it clears the table, so the hand-made rows are
        // removed here.
        ClearMeasuredRows();
    }

    // As the open row's point and its bar move, the value axis grows ahead of them to the next of
    // 1, 2, 3, 5 times a power of ten and stays there while the rows are kept; it starts again
    // when the table is cleared or the row that reached furthest goes.
    void valueAxisOnlyGrowsWhileTheRowsAreKept()
    {
        const auto axis = [](long long crossings) { // of one row of a minute at E = 0
            MeasuredRows = {MeasuredRow{0, 600, crossings, 0, 0}};
            return CurrentAgainstField().Y;
        };
        const auto is = [](const PlotAxis &a, double min, double max) {
            return std::abs(a.Min - min) < 1e-9 && std::abs(a.Max - max) < 1e-9;
        };
        QVERIFY(is(axis(12), 0, 0.3)); // 0.2 + 0.058
        QVERIFY(is(axis(6), 0, 0.3));  // 0.1 + 0.041 stays within it
        QVERIFY(is(axis(24), 0, 0.5)); // 0.4 + 0.082 goes beyond
        QVERIFY(is(axis(12), 0, 0.5));
        QVERIFY(is(axis(-24), -0.6, 0.6)); // both ends at 0.5, in steps of 0.2
        ClearMeasuredRows();
        QVERIFY(is(axis(6), 0, 0.2));
        QVERIFY(is(axis(-6), -0.2, 0.2));

        // The bound drops the row that reached 1.13: the rest reach 0.14.
        ClearMeasuredRows();
        MeasuredRows.assign(MaxMeasuredRows, MeasuredRow{0, 600, 6, 0, 0});
        MeasuredRows.front().Crossings = 60;
        QVERIFY(is(CurrentAgainstField().Y, 0, 2));
        E = 0;
        MeasureTick(0);
        QCOMPARE(MeasuredRows.size(), MaxMeasuredRows);
        QVERIFY(is(CurrentAgainstField().Y, 0, 0.2));
        // The other plot against E keeps its own reach.
        MeasuredRows = {MeasuredRow{0, 4, 0, 4 * 0.5, 4 * 0.25}};
        QVERIFY(is(VelocityAgainstField().Y, 0, 0.5));
        MeasuredRows = {MeasuredRow{0, 4, 0, 4 * 0.15, 4 * 0.0225}};
        QVERIFY(is(VelocityAgainstField().Y, 0, 0.5));
        ClearMeasuredRows();
    }

    // A steep line stops where it leaves the frame.
    void fitLineWithinTheFrame()
    {
        Plot plot;
        plot.X = {0, 5, 1};
        plot.Y = {0, 1, 0.2};
        plot.Fit = {true, -0.75, 3.0}; // y = 1 at x = 2.667, y = 0 at x = 4
        const std::vector<PlotShape> shapes = DrawPlot(plot, 300, 200, ",", "E", "I", PlotFont{});
        const auto isFit = [](const PlotShape &s) {
            return s.Type == PlotShape::Line && s.Colour == PlotShape::Fit;
        };
        const auto fit = std::find_if(shapes.begin(), shapes.end(), isFit);
        QVERIFY(fit != shapes.end());
        QVERIFY(std::abs(fit->X1 - (52 + 238 * (2.0 / 0.75) / 5)) < 1e-9);
        QVERIFY(std::abs(fit->Y1 - 26) < 1e-9);
        QVERIFY(std::abs(fit->X2 - (52 + 238 * 4.0 / 5)) < 1e-9);
        QVERIFY(std::abs(fit->Y2 - 160) < 1e-9);
        plot.Fit = {true, 0, 2.0}; // above the frame altogether
        const std::vector<PlotShape> none = DrawPlot(plot, 300, 200, ",", "E", "I", PlotFont{});
        QVERIFY(std::none_of(none.begin(), none.end(), isFit));
        // The line's formula is told all the same, in its colour, ending at the frame's right
        // above it: its line of text lies in the margin, over neither the grid nor the line.
        const auto formula = std::find_if(none.begin(), none.end(), [](const PlotShape &s) {
            return s.Type == PlotShape::Text && s.Colour == PlotShape::Fit;
        });
        QVERIFY(formula != none.end());
        QCOMPARE(formula->Label, std::string("0,000\u00b7E + 2,000"));
        QVERIFY(formula->AlignX == 1 && formula->AlignY == 1);
        QVERIFY(formula->X1 <= 300 - 10 && formula->Y1 < 26);
        QVERIFY(formula->Y1 - PlotFont{}.LineHeight >= 0);
        plot.Fit.Valid = false;
        const std::vector<PlotShape> unfitted = DrawPlot(plot, 300, 200, ",", "E", "I", PlotFont{});
        QVERIFY(std::none_of(unfitted.begin(), unfitted.end(),
                             [](const PlotShape &s) { return s.Colour == PlotShape::Fit; }));
    }

    // A joined plot draws a run of samples at one value as one line, and passes through every
    // sample all the same.
    void joinedRunsAreOneLine()
    {
        Plot plot;
        plot.Joined = true;
        const double ys[] = {0, 0, 0, 1, 1, 2, 2, 2, 2, 1};
        for (int i = 0; i < 10; ++i)
            plot.Points.push_back({double(i), ys[i], 0});
        plot.X = {0, 10, 1};
        plot.Y = {0, 4, 1};
        std::vector<PlotShape> lines;
        for (const PlotShape &s : DrawPlot(plot, 300, 200, ",", "t", "n", PlotFont{}))
            if (s.Type == PlotShape::Line && s.Colour == PlotShape::Data)
                lines.push_back(s);
        QCOMPARE(lines.size(), std::size_t(6));       // 0-2, up, 3-4, up, 5-8, down
        const double px0 = 52, px1 = 52 + 238.0 / 10; // x from 0 to 10 over pixels 52 to 290
        QVERIFY(std::abs(lines.front().X1 - px0) < 1e-9);
        QVERIFY(std::abs(lines.front().X2 - (px0 + 2 * (px1 - px0))) < 1e-9);
        QVERIFY(std::abs(lines.back().X2 - (px0 + 9 * (px1 - px0))) < 1e-9);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            QCOMPARE(lines[i].X1, lines[i - 1].X2); // one chain
            QCOMPARE(lines[i].Y1, lines[i - 1].Y2);
            QVERIFY(!(lines[i].Y1 == lines[i].Y2 && lines[i - 1].Y1 == lines[i - 1].Y2));
        }
        for (int i = 0; i < 10; ++i) { // every sample on the chain
            const double x = px0 + i * (px1 - px0), y = 160 - ys[i] / 4 * 134;
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [&](const PlotShape &l) {
                                     if (x < l.X1 - 1e-9 || x > l.X2 + 1e-9)
                                         return false;
                                     const double at = l.Y1 + (l.Y2 - l.Y1) * (x - l.X1) /
                                                                  std::max(1e-9, l.X2 - l.X1);
                                     return std::abs(at - y) < 1e-6;
                                 }),
                     qPrintable(QString::number(i)));
        }
    }

    void fitFormula_data()
    {
        QTest::addColumn<double>("slope");
        QTest::addColumn<double>("intercept");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("formula");
        QTest::newRow("rising") << 0.0812 << 0.0121 << "," << QString("0,081·E + 0,012");
        QTest::newRow("below zero at E = 0") << 0.5 << -0.25 << "." << QString("0.500·E - 0.250");
        QTest::newRow("falling") << -1.0 << 3.0 << "," << QString("-1,000·E + 3,000");
    }
    void fitFormula()
    {
        QFETCH(double, slope);
        QFETCH(double, intercept);
        QFETCH(QString, point);
        QFETCH(QString, formula);
        QCOMPARE(QString::fromStdString(FitFormula({true, slope, intercept}, point.toStdString())),
                 formula);
    }

    // Labels of a fitted axis never overlap, whatever the range and the pixels, and their step
    // stays round; where there is room the round axis is kept as it is.
    void fittedAxesNeverOverlap_data()
    {
        QTest::addColumn<double>("xlo");
        QTest::addColumn<double>("xhi");
        QTest::addColumn<double>("ylo");
        QTest::addColumn<double>("yhi");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("yStep"); // 0: any round step
        // 34 px between the frame's top and bottom: what the plots had
        QTest::newRow("current in 34 px") << 0.0 << 12.0 << 0.0 << 0.48 << 190 << 100 << 0.5;
        // A step of 1 would put labels 34 / 4 = 8.5 px apart, less than the 15 px line. A step of
        // 2 leaves 17 px, so it is the finest that fits. In 134 px, the next row, a step of 1 has
        // 33.5 px and stays.
        QTest::newRow("crossings 0..4 in 34 px") << 0.0 << 9.0 << 0.0 << 4.0 << 400 << 100 << 2.0;
        QTest::newRow("crossings 0..4 in 134 px") << 0.0 << 9.0 << 0.0 << 4.0 << 400 << 200 << 1.0;
        QTest::newRow("current at ease") << 0.0 << 12.0 << 0.0 << 0.48 << 300 << 200 << 0.1;
        QTest::newRow("negative currents") << -3.0 << 12.0 << -0.12 << 1.05 << 205 << 150 << 0.0;
        QTest::newRow("crossings of the lesson")
            << 0.0 << 60.0 << -7.0 << 63.0 << 205 << 120 << 0.0;
        QTest::newRow("a long row") << 0.0 << 2500.0 << -40.0 << 900.0 << 205 << 190 << 0.0;
        QTest::newRow("tiny velocities") << -12.0 << 12.0 << -0.004 << 0.013 << 150 << 110 << 0.0;
        // Plenty of room does not make the step finer: RoundAxis's step of 2 is kept.
        QTest::newRow("tall and wide") << 0.0 << 1.0 << 0.0 << 7.5 << 900 << 700 << 2.0;
    }
    void fittedAxesNeverOverlap()
    {
        QFETCH(double, xlo);
        QFETCH(double, xhi);
        QFETCH(double, ylo);
        QFETCH(double, yhi);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, yStep);
        Plot plot;
        plot.X = RoundAxis(xlo, xhi);
        plot.Y = RoundAxis(ylo, yhi);
        const PlotFont font{15, 8};
        std::vector<PlotShape> xLabels, yLabels;
        for (const PlotShape &s : DrawPlot(plot, width, height, ",", "E", "I", font)) {
            // The shapes carry no mark of what they label, so alignment tells them apart: centred
            // under the frame for x, right-aligned beside it for y. Changing these alignments in
            // DrawPlot means changing them here.
            if (s.Type == PlotShape::Text && s.AlignX == 0 && s.AlignY == -1)
                xLabels.push_back(s);
            if (s.Type == PlotShape::Text && s.AlignX == 1 && s.AlignY == 0)
                yLabels.push_back(s);
        }
        QVERIFY(xLabels.size() >= 2 && yLabels.size() >= 2); // both ends labelled at least
        for (std::size_t i = 1; i < yLabels.size(); ++i)     // bottom to top, a line of text each
            QVERIFY2(yLabels[i - 1].Y1 - yLabels[i].Y1 >= font.LineHeight,
                     qPrintable(
                         QString::fromStdString(yLabels[i - 1].Label + " / " + yLabels[i].Label)));
        for (std::size_t i = 1; i < xLabels.size(); ++i) { // left to right, centred
            // Centred labels each reach half their width towards the other. For "10" and "12" at 8
            // px a digit that makes 16 px between centres.
            const double halves =
                (double(xLabels[i - 1].Label.size()) + double(xLabels[i].Label.size())) *
                font.DigitWidth / 2;
            QVERIFY2(xLabels[i].X1 - xLabels[i - 1].X1 >= halves,
                     qPrintable(
                         QString::fromStdString(xLabels[i - 1].Label + " / " + xLabels[i].Label)));
        }
        // The step between labels is 1, 2 or 5 times a power of ten, the same all along.
        const auto value = [](const PlotShape &s) {
            return QString::fromStdString(s.Label).replace(',', '.').toDouble();
        };
        const double step = value(yLabels[1]) - value(yLabels[0]);
        // Scales the step to between 1 and 10: 0.5 / 0.1 = 5. The 1e-9 keeps an exact power of
        // ten, whose logarithm may come out a hair low, from being read as 10.
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        QVERIFY2(std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6 ||
                     std::abs(mantissa - 5) < 1e-6,
                 qPrintable(QString::number(step)));
        for (std::size_t i = 1; i < yLabels.size(); ++i)
            QVERIFY(std::abs(value(yLabels[i]) - value(yLabels[i - 1]) - step) < step * 1e-6);
        // Coarser steps may widen the axis but must not cut it: the outer labels still enclose the
        // data.
        QVERIFY(value(yLabels.front()) <= ylo + 1e-9 && value(yLabels.back()) >= yhi - 1e-9);
        if (yStep > 0)
            QVERIFY2(std::abs(step - yStep) < 1e-9, qPrintable(QString::number(step)));
    }

    // The plots told in words are those of the moment a screen reader asks, with the live values,
    // not those of the last drawing.
    void summariesFollowTheLiveValues()
    {
        ToggleMeasurements(window);
        QVERIFY(Measurements && Measurements->isVisible());
        PlotView *current = nullptr;
        for (PlotView *view : Measurements->findChildren<PlotView *>())
            if (view->accessibleName() == QStringLiteral("Ток против E"))
                current = view;
        QVERIFY(current);
        for (int i = 0; i < RefreshTicks; ++i) { // a second: the values again, not yet the plots
            Ticks(1);
            MeasurementsAfterTick();
        }
        QVERIFY(RefreshDue() && !PlotRefreshDue());
        const std::string point = ProgramLocale().decimalPoint().toStdString();
        const PlotSummary summary = FieldPlotSummary(CurrentAgainstField(), point);
        const std::string told = FillInValues(
            QCoreApplication::translate(MeasurementsContext, summary.Source).toStdString(),
            summary.Arguments);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(current);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Description), QString::fromStdString(told));
        QVERIFY(told.find(FormatDecimal(Current(MeasuredRows.back()), 3, point)) !=
                std::string::npos);
        Measurements->close();
    }

    // The help's lesson: from the start, "0", a minute, then "+" three times and a minute, up to
    // E = 12, begun at any moment of the first ten minutes. Its table of ranges, as it says them.
    void theHelpsLesson()
    {
        struct Range
        {
            double low, high;
            // Both ends belong to the range; the 1e-9 forgives rounding in values that fall
            // exactly on one.
            bool Holds(double v) const { return v >= low - 1e-9 && v <= high + 1e-9; }
        };
        // Index k stands for E = 3k. The currents below are these counts over 60 s, rounded
        // outwards to two decimals: 14 / 60 = 0.233 gives 0.23 and 35 / 60 = 0.583 gives 0.59.
        const Range crossings[5] = {{-7, 3}, {14, 21}, {22, 35}, {33, 48}, {47, 63}};
        const Range current[5] = {
            {-0.12, 0.05}, {0.23, 0.35}, {0.36, 0.59}, {0.55, 0.80}, {0.78, 1.05}};
        const Range velocity[5] = {{-0.1, 0.7}, {1.8, 2.7}, {3.0, 4.3}, {4.3, 6.1}, {5.9, 7.5}};
        const Range currentSlope{0.06, 0.09}, currentAtZero{-0.07, 0.08};
        const Range velocitySlope{0.45, 0.6}, velocityAtZero{0.1, 0.8};
        // 31 starting moments over 6000 ticks, each from a reset model, so a run does not inherit
        // electrons from the one before.
        for (int moment = 0; moment <= 6000; moment += 200) {
            ResetModel();
            window->Button1Click(window->Button1);
            Ticks(moment);
            // Drops the row of the waiting ticks. Setting E to 0 afterwards, with no tick between,
            // adds none, so the table holds the lesson's five rows alone.
            ClearMeasuredRows();
            window->Button4Click(window->Button4);
            for (int k = 0; k < 5; ++k) {
                // No press before the first minute, which runs at E = 0. Later the three presses
                // come without a tick between them, so the values passed on the way leave no rows.
                for (int press = 0; k > 0 && press < 3; ++press)
                    window->Button3Click(window->Button3);
                Ticks(600);
            }
            const QString at = QString("begun at tick %1").arg(moment);
            QCOMPARE(MeasuredRows.size(), std::size_t(5));
            for (int k = 0; k < 5; ++k) {
                const MeasuredRow &row = MeasuredRows[std::size_t(k)];
                // Exact comparison is sound: E starts from 0 and rises by 1, and floats hold such
                // small whole numbers exactly.
                QCOMPARE(row.Field, float(3 * k));
                QVERIFY2(crossings[k].Holds(double(row.Crossings)), qPrintable(at));
                QVERIFY2(current[k].Holds(Current(row)), qPrintable(at));
                QVERIFY2(velocity[k].Holds(MeanVelocityX(row)), qPrintable(at));
            }
            const LineFit i = CurrentAgainstField().Fit, v = VelocityAgainstField().Fit;
            QVERIFY2(currentSlope.Holds(i.Slope) && currentAtZero.Holds(i.Intercept),
                     qPrintable(at));
            QVERIFY2(velocitySlope.Holds(v.Slope) && velocityAtZero.Holds(v.Intercept),
                     qPrintable(at));
        }
    }

    // A long row keeps at most its room of samples, each the crossings after its tick, and the last
    // tick's.
    void crossingsAgainstTime()
    {
        std::vector<long long> after = {0};
        // The axes hold the data with room ahead and move seldom: each move redraws the plot.
        int xMoves = 0, yMoves = 0;
        PlotAxis x, y;
        for (int t = 0; t < 2001; ++t) {
            Ticks(1);
            after.push_back(MeasuredRows.back().Crossings);
            const Plot now = CrossingsAgainstTime();
            const double seconds = now.Points.back().X;
            long long most = 0, least = 0;
            for (const PlotPoint &p : now.Points) {
                most = std::max(most, (long long)p.Y);
                least = std::min(least, (long long)p.Y);
            }
            const QString at = QStringLiteral("after %1 ticks").arg(t + 1);
            QVERIFY2(now.X.Min == 0 && now.X.Max >= seconds, qPrintable(at));
            QVERIFY2(seconds < 1 || now.X.Max < 2 * seconds, qPrintable(at));
            QVERIFY2(now.Y.Min <= double(least) && now.Y.Max >= double(most), qPrintable(at));
            QVERIFY2(most < 1 || now.Y.Max < 2 * double(most), qPrintable(at));
            if (t > 0) {
                xMoves += now.X.Max != x.Max || now.X.Step != x.Step;
                yMoves += now.Y.Max != y.Max || now.Y.Min != y.Min || now.Y.Step != y.Step;
            }
            x = now.X;
            y = now.Y;
        }
        // 1 s to 2, 3, 5, 10, 20, 30, 50, 100, 200 and 300 s.
        QCOMPARE(xMoves, 10);
        QVERIFY2(yMoves <= 12, qPrintable(QString::number(yMoves)));
        QCOMPARE(RowSeries.Stride, 4); // 600 samples of 1, 300 of 2 filled, 300 of 4 then
        const Plot plot = CrossingsAgainstTime();
        QVERIFY(plot.Joined);
        QCOMPARE(plot.Points.size(), std::size_t(1 + 500 + 1));
        for (const PlotPoint &p : plot.Points)
            QCOMPARE(p.Y, double(after[std::size_t(std::llround(p.X * TicksPerSecond))]));
        QCOMPARE(plot.Points.back().X, 200.1);
        QCOMPARE(plot.X.Max, 300.0);
    }

    void oldestRowsGoBeyondTheRoom()
    {
        // Start after every tick ends the row, so each pass makes one row and the last five passes
        // go over the limit.
        for (std::size_t r = 0; r < MaxMeasuredRows + 5; ++r) {
            Ticks(1);
            window->Button1Click(window->Button1);
        }
        QCOMPARE(MeasuredRows.size(), MaxMeasuredRows);
        // The capacity must not change either: adding a row at the limit must not make the vector
        // take a larger block, so the oldest has to go before the new one is added.
        QCOMPARE(MeasuredRows.capacity(), MaxMeasuredRows);
    }
};

UMBRETT_TEST_MAIN(TestMeasure)
#include "tst_measure.moc"
