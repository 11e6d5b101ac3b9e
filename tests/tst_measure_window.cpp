// The desktop's measurements window as it is painted and read: what a refresh repaints of the
// values, the plots and the table is what a window drawn afresh shows, and a screen reader reads
// the values of the moment.
#include "ModelFixture.h"
#include "TestMain.h"

#include "measure/MeasurementText.h"
#include "measure/Measurements.h"
#include "measure/Plots.h"
#include "measurewindow/LiveValuesView.h"
#include "measurewindow/MeasuredRowsModel.h"
#include "measurewindow/MeasurementsWindow.h"
#include "measurewindow/NumberPainter.h"
#include "measurewindow/PlotView.h"
#include "toolkit/Translations.h"

#include <QAccessible>
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <cmath>

namespace {

std::string Point()
{
    return ProgramLocale().decimalPoint().toStdString();
}

// What the window shows on the screen (the offscreen platform keeps it), at the widget's place.
QImage OnScreen(QWidget *widget)
{
    QCoreApplication::processEvents();
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    return widget->screen()
        ->grabWindow(widget->window()->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage Fresh(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString Summary()
{
    return QStringLiteral("summary");
}

// A plot view on a screen of the given scale.
class ScaledPlotView : public PlotView
{
public:
    ScaledPlotView(Plot (*source)(), qreal scale)
        : PlotView(source, "x", "y", ::Summary, nullptr), scale_(scale)
    {}

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        if (metric == PdmDevicePixelRatio)
            return int(std::ceil(scale_));
        if (metric == PdmDevicePixelRatioScaled)
            return int(std::lround(scale_ * devicePixelRatioFScale()));
        return PlotView::metric(metric);
    }

private:
    qreal scale_;
};

// The pixels other than the paper's in a number drawn alone at the top left, at a screen scale.
int InkOf(NumberPainter &numbers, const QString &text, qreal scale)
{
    QImage image(QSize(numbers.Width(text) + 8, numbers.Height() + 2) * scale,
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    numbers.Draw(painter, QPoint(0, 0), text);
    painter.end();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixel(x, y) != qRgb(255, 255, 255);
    return ink;
}

} // namespace

class TestMeasureWindow : public QObject
{
    Q_OBJECT

    TForm1 *window = nullptr;

    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            window->Timer1Timer(window->Timer1);
    }

private slots:
    void init()
    {
        ResetModel();
        delete window;
        window = NewWindow();
        MeasuredTicks = 0;
        ClearMeasuredRows();
    }

    // Values that change in their first, middle or last characters, grow and shrink: what the
    // screen shows after each is what the view paints afresh, and each cell's text is its value.
    // At a fractional scale the characters' rounded images are wider together than the run's
    // rounded width: every one of them is still drawn whole, and nothing beyond the strip.
    void numbersKeepEveryCharacterAtAnyScale_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.25") << 1.25;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("1.75") << 1.75;
    }
    void numbersKeepEveryCharacterAtAnyScale()
    {
        QFETCH(qreal, scale);
        NumberPainter numbers(window->font(), Qt::black, Qt::white, scale);
        const int one = InkOf(numbers, QStringLiteral("8"), scale);
        QVERIFY(one > 0);
        QCOMPARE(InkOf(numbers, QStringLiteral("8888888888"), scale), 10 * one);
    }

    void liveValuesRepaintWhatChanged_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void liveValuesRepaintWhatChanged()
    {
        QFETCH(Qt::LayoutDirection, direction);
        const QStringList names = {"Такт", "Время, с", "E", "Ток, электронов/с"};
        const QString widest = QStringLiteral("-000,000 ± 00,000");
        // A view of the values in a window of its own, laid out as the shown one.
        const auto make = [&](QWidget &top) {
            top.setLayoutDirection(direction);
            auto *view = new LiveValuesView(names, widest, &top);
            top.resize(view->sizeHint() + QSize(40, 0));
            view->resize(top.size().width(), view->sizeHint().height());
            return view;
        };
        QWidget top;
        LiveValuesView *view = make(top);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        const QStringList steps[] = {
            {"9", "0,9", "3,01", "0,250 ± 0,125"},   {"10", "1,0", "3,01", "0,333 ± 0,125"},
            {"19", "1,9", "-3,01", "0,333 ± 0,125"}, {"1200", "120,0", "3,01", "12,345 ± 1,000"},
            {"1201", "120,1", "3", "2,345 ± 1,000"}, {"1202", "120,2", "3", "2,845 ± 1,000"},
            {"1202", "20,2", "3", "2,845 ± 1,000"},
        };
        QImage before = OnScreen(view);
        for (const QStringList &values : steps) {
            view->SetValues(values);
            const QImage shown = OnScreen(view);
            QWidget freshTop;
            LiveValuesView *fresh = make(freshTop);
            fresh->SetValues(values);
            QCOMPARE(shown, Fresh(fresh));
            QVERIFY(shown != before); // something was drawn
            before = shown;
            for (int i = 0; i < values.size(); ++i)
                QCOMPARE(view->Value(i), values[i]);
        }
    }

    // A screen reader finds each value as a text with its name, read when it asks.
    void liveValuesAreReadWithTheirNames()
    {
        ToggleMeasurements(window);
        QVERIFY(Measurements && Measurements->isVisible());
        LiveValuesView *view = Measurements->findChild<LiveValuesView *>();
        QVERIFY(view);
        for (int step = 0; step < 3; ++step) {
            Ticks(RefreshTicks);
            MeasurementsAfterTick();
            QAccessibleInterface *values = QAccessible::queryAccessibleInterface(view);
            QVERIFY(values);
            const std::vector<LabelledValue> live = LiveValues(Point());
            QCOMPARE(values->childCount(), int(live.size()));
            for (int i = 0; i < values->childCount(); ++i) {
                QAccessibleInterface *value = values->child(i);
                QVERIFY(value && value->isValid());
                QCOMPARE(value->role(), QAccessible::StaticText);
                const QString name =
                    QCoreApplication::translate(MeasurementsContext, live[std::size_t(i)].Label);
                QCOMPARE(value->text(QAccessible::Name),
                         name + ": " + QString::fromStdString(live[std::size_t(i)].Value));
                QCOMPARE(value->parent(), values);
                QCOMPARE(values->indexOfChild(value), i);
            }
            QCOMPARE(values->child(0)->text(QAccessible::Value), QString::number(MeasuredTicks));
        }
        Measurements->close();
    }

    // A plot refreshed as a lesson goes, its samples appended, its axes widened, its points moved
    // and its line drawn, is at each step the plot drawn afresh.
    void plotsRepaintWhatChanged_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<qreal>("scale");
        const char *names[] = {"crossings against time", "current against E", "velocity against E"};
        for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0})
            for (int which = 0; which < 3; ++which)
                QTest::addRow("%s at %g", names[which], scale) << which << scale;
    }
    void plotsRepaintWhatChanged()
    {
        QFETCH(int, which);
        QFETCH(qreal, scale);
        Plot (*const sources[])() = {CrossingsAgainstTime, CurrentAgainstField,
                                     VelocityAgainstField};
        const auto make = [&] {
            auto *view = new ScaledPlotView(sources[which], scale);
            view->resize(400, 220);
            view->Refresh();
            return view;
        };
        std::unique_ptr<PlotView> kept(make());
        QCOMPARE(kept->Picture().devicePixelRatio(), scale);
        int changes = 0;
        QImage before = kept->Picture();
        // The last row runs long enough for its samples to be thinned out.
        for (int step = 0; step < 24; ++step) {
            Ticks(step < 12 ? 7 : step < 18 ? 60 : 150);
            if (step % 6 == 5 && step < 18)
                window->Button3Click(window->Button3); // "+": a new row, a new point
            kept->Refresh();
            const std::unique_ptr<PlotView> fresh(make());
            QCOMPARE(kept->Picture(), fresh->Picture());
            // The shapes kept and made again are those made at once.
            const std::vector<PlotShape> &shapes = kept->Shapes(), &all = fresh->Shapes();
            QCOMPARE(shapes.size(), all.size());
            for (std::size_t i = 0; i < shapes.size(); ++i) {
                const PlotShape &a = shapes[i], &b = all[i];
                QVERIFY2(a.Type == b.Type && a.Colour == b.Colour && a.X1 == b.X1 && a.Y1 == b.Y1 &&
                             a.X2 == b.X2 && a.Y2 == b.Y2 && a.Label == b.Label &&
                             a.Point == b.Point,
                         qPrintable(QStringLiteral("shape %1 of step %2").arg(i).arg(step)));
            }
            changes += kept->Picture() != before;
            before = kept->Picture();
        }
        QVERIFY(changes > 12);
    }

    // The table's model tells its view of each cell whose text changed and of each new row, and
    // its cells are the table's text at every step.
    void tableTellsWhatChanged()
    {
        QStringList header;
        for (const char *column : TableColumns)
            header << column;
        MeasuredRowsModel model(header, nullptr);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const auto cells = [&] {
            QStringList lines;
            for (int r = 0; r < model.rowCount(); ++r) {
                QStringList fields;
                for (int c = 0; c < model.columnCount(); ++c)
                    fields << model.data(model.index(r, c), Qt::DisplayRole).toString();
                lines << fields.join('\t');
            }
            return lines;
        };
        const auto text = [&] {
            std::vector<std::string> columns(std::begin(TableColumns), std::end(TableColumns));
            return QString::fromStdString(TableText(columns, '\t', Point()))
                .split('\n', Qt::SkipEmptyParts)
                .mid(1);
        };
        model.Refresh(Point());
        resets.clear();
        for (int step = 0; step < 40; ++step) {
            const QStringList before = cells();
            const int rows = model.rowCount();
            inserted.clear();
            changed.clear();
            Ticks(step % 3 == 0 ? 1 : 10);
            if (step % 10 == 9)
                window->Button2Click(window->Button2); // "-": a row more
            model.Refresh(Point());
            const QStringList after = cells();
            QCOMPARE(after, text());
            QCOMPARE(resets.size(), 0);
            QCOMPARE(inserted.size(), after.size() > rows ? 1 : 0);
            // Each changed cell told once, and only those.
            int told = 0;
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < 5; ++c)
                    told += before[r].split('\t')[c] != after[r].split('\t')[c];
            QCOMPARE(int(changed.size()), told);
            for (const QList<QVariant> &signal : changed) {
                const QModelIndex cell = signal[0].toModelIndex();
                QCOMPARE(signal[1].toModelIndex(), cell);
                QVERIFY(before[cell.row()].split('\t')[cell.column()] !=
                        after[cell.row()].split('\t')[cell.column()]);
            }
        }
        ClearMeasuredRows();
        model.Refresh(Point());
        QCOMPARE(resets.size(), 1);
        QCOMPARE(model.rowCount(), 0);
    }
};

UMBRETT_TEST_MAIN(TestMeasureWindow)
#include "tst_measure_window.moc"
