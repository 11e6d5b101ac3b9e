// The main window built for real: its components, menu, timer and surfaces, and what it shows.
#include "ModelFixture.h"
#include "Pictures.h"
#include "TestMain.h"
#include "WindowSnapshot.h"

#include "model/Band.h"

#include <QAction>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPushButton>

#include <memory>

namespace {

// An electron's place and motion as scattered, before any step has been taken.
struct Scatter
{
    int x, y;
    float speed, direction;
};

// What ScatterElectrons gives from the generator's present state: direction, speed, y, x.
std::vector<Scatter> DecodeScatter(std::mt19937 generator)
{
    // The generator comes in by value, so decoding looks ahead without advancing the caller's
    // copy.
    std::vector<Scatter> scatter;
    for (int k = 0; k < ElectronCount; ++k) {
        // Each electron takes four values, and their order is the rule to keep: one swapped draw
        // shifts the meaning of the values. Separate statements fix that order, which differs from
        // the order of the fields.
        const float direction = DirectionOf(generator());
        const float speed = SpeedOf(generator());
        // The remainder can reach 399 while the field is 350 pixels high, so an electron may start
        // below the visible part.
        const int y = Raw(generator()) % 400;
        const int x = Raw(generator()) % 500;
        scatter.push_back({x, y, speed, direction});
    }
    return scatter;
}

// One motion step from `from` ends where `to`'s speed and direction lead, or at re-injection.
bool OneStepFrom(const Scatter &from, const Electron &to)
{
    // A re-injected electron is put at this fixed place whatever its start was, so nothing can be
    // checked against `from`.
    if (to.x == -30 && to.y == 90 && to.direction == 0)
        return true;
    // The step is recomputed with the global E of this moment, so the check has to come before
    // anything changes the field. The speed and direction held by `from` are not used.
    const QPoint p = Candidate(from.x, from.y, to.speed, to.direction, E);
    return p == QPoint(to.x, to.y);
}

// Paint regions that widgets receive, gathered while events are processed.
class PaintRecorder : public QObject
{
public:
    // A widget that was never painted has no entry. Tests therefore ask with count(), since
    // operator[] would add an empty region and make the widget look painted.
    std::map<QObject *, QRegion> regions;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Regions are united, so a pixel painted twice counts once in Area().
        if (event->type() == QEvent::Paint)
            regions[watched] += static_cast<QPaintEvent *>(event)->region();
        // False lets the event go on to the widget, which still paints itself as usual.
        return false;
    }
};

// The face a widget asks for: the layout's family where it is installed under that name, else
// its stand-in.
QString FaceFor(const QString &family)
{
    return QFontDatabase::families().contains(family) ? family : QStringLiteral("Liberation Serif");
}

long long Area(const QRegion &region)
{
    // The rectangles of a QRegion do not overlap, so their areas can simply be added. The cast
    // widens the product before it is formed.
    long long area = 0;
    for (const QRect &r : region)
        area += (long long)r.width() * r.height();
    return area;
}

} // namespace

// Most tests call the event handlers directly on the window from init(), so each tick happens
// exactly where the test asks for it. The model and Form1 are globals shared by all windows, which
// is why a test that builds a second window points Form1 back afterwards.
class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowSettings();
    void components_data();
    void components();
    void noTwoComponentsOverlap();
    void onlyTheButtonsTakeTheFocus();
    void menu();
    void timerRunsFromCreation();
    void surfacesTakeTheirSizes();
    void panelsShowTheBackgroundUntilTheFirstTick();
    void aTickRepaintsOnlySmallAreas();
    void resizingMovesNothing();

    void firstPictureIsOneStepAfterTheScatter();
    void twoFreshRunsShowTheSamePictures();
    void startScattersAfreshAndKeepsTheRest();
    void startsInQuickSuccession();

private:
    std::unique_ptr<TForm1> window;
};

void WindowTest::init()
{
    // Building the window scatters the electrons and takes one step, so the model must be in its
    // starting state before that.
    ResetModel();
    window.reset(NewWindow());
}

void WindowTest::cleanup()
{
    window.reset();
    // Form1 would otherwise go on pointing at the window just destroyed.
    Form1 = nullptr;
}

void WindowTest::windowSettings()
{
    QCOMPARE(window->windowTitle(), QString("Umbrett1.0"));
    QCOMPARE(window->pos(), QPoint(40, 43));
    QCOMPARE(window->size(), QSize(789, 537)); // no frame here: the client area, menu included
    QCOMPARE(window->font().family(), FaceFor("Serifa Th BT"));
    QCOMPARE(window->font().pixelSize(), 11);
    QVERIFY(!window->font().bold() && !window->font().italic());
    QVERIFY(window->MainMenu1->font().family() != window->font().family()); // the desktop's
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Construction sets the global pointer to the new window; tests that build another TForm1 have
    // to restore it.
    QCOMPARE(Form1, window.get());
}

void WindowTest::components_data()
{
    QTest::addColumn<QString>("name");
    // Places are relative to the central widget, below the menu bar.
    QTest::addColumn<QRect>("geometry"); // an empty size: the label takes the size of its text
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("family"); // as the layout names it
    QTest::addColumn<int>("pixels");
    // An empty family switches off the font checks, so the 0 for the pixel size is never compared
    // in the image rows.
    QTest::newRow("Image1") << "Image1" << QRect(10, 86, 600, 350) << ""
                            << ""
                            << "" << 0;
    QTest::newRow("Image2") << "Image2" << QRect(190, 60, 302, 19) << ""
                            << ""
                            << "" << 0;
    QTest::newRow("Image3") << "Image3" << QRect(658, 112, 113, 79) << ""
                            << ""
                            << "" << 0;
    QTest::newRow("Image4") << "Image4" << QRect(658, 233, 113, 78) << ""
                            << ""
                            << "" << 0;
    // The labels' 0 x 0 size cannot be a fixed number, as the text's extent depends on the font
    // that is installed.
    QTest::newRow("Label2") << "Label2" << QRect(658, 86, 0, 0) << "Средняя скорость"
                            << ""
                            << "Times New Roman" << 13;
    QTest::newRow("Label3") << "Label3" << QRect(658, 207, 0, 0) << "Дрейфовая скорость"
                            << ""
                            << "Times New Roman" << 13;
    QTest::newRow("Label1") << "Label1" << QRect(128, 64, 0, 0) << "E(внеш)"
                            << ""
                            << "Serifa Th BT" << 13;
    // The hint column is compared with the tool tip in every row, so the rows with an empty hint
    // also prove that there is none.
    QTest::newRow("Button1") << "Button1" << QRect(666, 17, 87, 44) << "Запуск"
                             << "Перезапускает процесс"
                             << "Times New Roman" << 16;
    QTest::newRow("Button2") << "Button2" << QRect(190, 26, 18, 27) << "-"
                             << "Уменьшает напряженность"
                             << "Serifa Th BT" << 11;
    QTest::newRow("Button3") << "Button3" << QRect(474, 26, 18, 27) << "+"
                             << "Увеличивает напряженность"
                             << "Serifa Th BT" << 11;
    QTest::newRow("Button4") << "Button4" << QRect(328, 26, 18, 27) << "0"
                             << "Обнуляет напряженность"
                             << "Serifa Th BT" << 11;
}

void WindowTest::components()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    // The search is by object name and goes through all levels, so the parent is checked next;
    // only then does pos() mean the same for each component.
    auto *widget = window->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), window->centralWidget());
    QCOMPARE(widget->pos(), geometry.topLeft());
    if (!geometry.size().isEmpty())
        QCOMPARE(widget->size(), geometry.size());
    else
        QCOMPARE(widget->size(), widget->sizeHint());
    // Only labels and buttons have a text to compare. For an image both casts give null and the
    // text column is ignored.
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    if (auto *button = qobject_cast<QPushButton *>(widget))
        QCOMPARE(button->text(), text);
    QCOMPARE(widget->toolTip(), hint);
    if (!family.isEmpty()) {
        QCOMPARE(widget->font().family(), FaceFor(family));
        QCOMPARE(widget->font().pixelSize(), pixels);
        QVERIFY(!widget->font().bold() && !widget->font().italic());
    }
}

void WindowTest::noTwoComponentsOverlap()
{
    // Geometries can be compared directly because the components share one parent. The labels are
    // the ones at risk: Label1 starts at x = 128 beside Image2 at x = 190, so a text wider than 62
    // pixels would run into it.
    const QList<QWidget *> parts = {window->Image1,  window->Image2,  window->Image3,
                                    window->Image4,  window->Label1,  window->Label2,
                                    window->Label3,  window->Button1, window->Button2,
                                    window->Button3, window->Button4};
    for (QWidget *a : parts)
        for (QWidget *b : parts)
            if (a != b)
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + " overlaps " + b->objectName()));
}

void WindowTest::onlyTheButtonsTakeTheFocus()
{
    // This covers every widget below the central one, also any not listed in components_data().
    // Only the Tab bit is looked at, so a button may accept focus by click as well.
    for (QWidget *w : window->centralWidget()->findChildren<QWidget *>()) {
        const bool button = qobject_cast<QPushButton *>(w) != nullptr;
        QCOMPARE(bool(w->focusPolicy() & Qt::TabFocus), button);
    }
}

void WindowTest::menu()
{
    // A menu appears in the bar as its menuAction(). Comparing whole lists checks the order too,
    // and that there are no further entries.
    QCOMPARE(window->MainMenu1->actions(), QList<QAction *>({window->N1->menuAction()}));
    QCOMPARE(window->N1->title(), QString("Справка"));
    QCOMPARE(window->N1->actions(), QList<QAction *>({window->N2, window->N3}));
    QCOMPARE(window->N2->text(), QString("Справка"));
    QCOMPARE(window->N2->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(window->N2->shortcutContext(), Qt::WindowShortcut); // whichever button has focus
    QCOMPARE(window->N3->text(), QString("О программе"));
    QVERIFY(window->N3->shortcut().isEmpty());
    QCOMPARE(window->menuBar(), window->MainMenu1);
}

void WindowTest::timerRunsFromCreation()
{
    // A window made by the constructor itself, with its timer as the constructor leaves it.
    TForm1 running(Application);
    QVERIFY(running.Timer1->isActive());
    QCOMPARE(running.Timer1->interval(), 100);
    QVERIFY(!running.Timer1->isSingleShot());
    // Building `running` moved Form1 to it, and it is destroyed at the end of this function.
    Form1 = window.get();
}

void WindowTest::surfacesTakeTheirSizes()
{
    QCOMPARE(window->Image1->Canvas().Width(), 600);
    QCOMPARE(window->Image1->Canvas().Height(), 350);
    QCOMPARE(window->Image2->Canvas().Width(), 302);
    QCOMPARE(window->Image2->Canvas().Height(), 19);
    // The panels get their surfaces only with the first tick, so HasCanvas() is asked before
    // Canvas() is used on them.
    QVERIFY(!window->Image3->HasCanvas());
    QVERIFY(!window->Image4->HasCanvas());
    window->Timer1Timer(nullptr);
    QCOMPARE(window->Image3->Canvas().Width(), 113);
    QCOMPARE(window->Image3->Canvas().Height(), 79);
    QCOMPARE(window->Image4->Canvas().Width(), 113);
    QCOMPARE(window->Image4->Canvas().Height(), 78);
}

void WindowTest::panelsShowTheBackgroundUntilTheFirstTick()
{
    const QColor background = window->palette().color(QPalette::Window);
    for (TImage *panel : {window->Image3, window->Image4}) {
        // grab() renders the widget into a pixmap, so the window need not be shown for this.
        const QImage shown = panel->grab().toImage();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                QCOMPARE(shown.pixelColor(x, y), background);
    }
    window->Timer1Timer(nullptr);
    const QImage drift = window->Image4->grab().toImage();
    // The tick fills the panel white, and (52, 36) is the point from which the red drift line
    // starts.
    QCOMPARE(drift.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(drift.pixelColor(52, 36), QColor(Qt::red));
}

void WindowTest::aTickRepaintsOnlySmallAreas()
{
    window->show();
    // Widgets get paint events only once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The first tick gives the panels their surfaces, and they change as a whole. It has to be
    // over, and its painting done during the wait, before anything is recorded.
    window->Timer1Timer(nullptr); // the panels exist from now on
    QTest::qWait(50);
    PaintRecorder recorder;
    // Filters go on the children and on the window itself. The recorder is a local, and Qt drops
    // an event filter when its object is destroyed, so nothing is left on the widgets.
    for (QWidget *w : window->findChildren<QWidget *>())
        w->installEventFilter(&recorder);
    window->installEventFilter(&recorder);
    // The end of the mean velocity line, 5 pixels per unit from (52, 36), with y turned round
    // because it grows downwards on the screen. A mean of (2, 1) ends at (62, 31).
    const auto meanEnd = [] {
        return TPoint{Truncate(MeanVx * 5 + 52), Truncate(36 - MeanVy * 5)};
    };
    // Read before the tick, which replaces the means; the old line has to be erased as well as the
    // new one drawn.
    const TPoint before = meanEnd();
    window->Timer1Timer(nullptr);
    const TPoint after = meanEnd();
    // This runs the event loop until the field has been painted. The further wait collects late
    // paint events, without which the checks for no repaint could pass too early.
    QTRY_VERIFY(recorder.regions.count(window->Image1) == 1);
    QTest::qWait(50);

    // Per electron an erase square, at most one ion and a glyph: 15 x (100 + 400 + 100) pixels.
    QVERIFY(Area(recorder.regions[window->Image1]) <= 15 * 600);
    // The mean panel: at most its last and its new segment, nothing when they are the same; the
    // drift panel: nothing, as E has not changed.
    QRegion segments;
    // The box of each 2 pixel wide line is cut to the 113 x 79 panel, as nothing beyond its edge
    // can be painted.
    for (const TPoint end : {before, after}) {
        const Rect box = LineBounds({52, 36}, end, 2).Intersected({0, 0, 113, 79});
        segments += QRect(box.Left, box.Top, box.Width(), box.Height());
    }
    // Means may change and still truncate to the same end point; the line is then identical and no
    // repaint is expected.
    if (before.x == after.x && before.y == after.y) {
        QVERIFY(!recorder.regions.count(window->Image3));
    } else {
        QVERIFY(recorder.regions.count(window->Image3));
        // Subtracting the allowed boxes must leave nothing, so painting less than the boxes is
        // accepted but one pixel outside them is not.
        QVERIFY((recorder.regions[window->Image3] - segments).isEmpty());
    }
    QVERIFY(!recorder.regions.count(window->Image4));
    for (QWidget *w :
         {static_cast<QWidget *>(window->Button1), (QWidget *)window->Button2,
          (QWidget *)window->Label1, (QWidget *)window->Label2, (QWidget *)window->Image2})
        QVERIFY2(!recorder.regions.count(w), qPrintable(w->objectName() + " was repainted"));
}

void WindowTest::resizingMovesNothing()
{
    window->show();
    const QRect field = window->Image1->geometry(), start = window->Button1->geometry();
    const Snapshot before = Take(window.get());
    // First smaller than the 600 x 350 field alone, then much larger than the layout, so anything
    // that followed the window's size would move.
    window->resize(300, 200);
    window->resize(1200, 900);
    window->showMinimized();
    QCOMPARE(window->Image1->geometry(), field);
    QCOMPARE(window->Button1->geometry(), start);
    QVERIFY(Take(window.get()) == before);
    window->Timer1Timer(nullptr); // the animation goes on while minimised
    QVERIFY(!(Take(window.get()) == before));
}

void WindowTest::firstPictureIsOneStepAfterTheScatter()
{
    ResetModel();
    // A default constructed std::mt19937 has a fixed seed by the standard. The prediction holds
    // only while ResetModel() leaves the model's generator in that same state.
    const std::vector<Scatter> scatter = DecodeScatter(std::mt19937());
    window.reset(NewWindow());
    for (int k = 0; k < ElectronCount; ++k) {
        const Electron &e = Electrons[k];
        QVERIFY2(OneStepFrom(scatter[std::size_t(k)], e), qPrintable(QString::number(k)));
        // OneStepFrom() alone would accept an electron whose step led back to its start; this
        // makes sure that each one has moved.
        QVERIFY(QPoint(e.x, e.y) != QPoint(scatter[std::size_t(k)].x, scatter[std::size_t(k)].y));
    }
    // The bar shows E = 3.01 from (145, 10) to (169, 10); neither panel is drawn.
    QCOMPARE(Picture(window->Image2->Canvas(), 140, 10, 175, 11),
             QStringList({".....BBBBBBBBBBBBBBBBBBBBBBBB......"}));
    QVERIFY(!window->Image3->HasCanvas() && !window->Image4->HasCanvas());
}

void WindowTest::twoFreshRunsShowTheSamePictures()
{
    // Element 0 is the picture before any tick and element n the one after tick n, 41 in all.
    std::vector<Snapshot> first;
    first.push_back(Take(window.get()));
    for (int tick = 0; tick < 40; ++tick) {
        window->Timer1Timer(nullptr);
        first.push_back(Take(window.get()));
        // Without this, a picture that stood still would pass the comparison of the two runs.
        QVERIFY(!(first[first.size() - 1] == first[first.size() - 2])); // the picture moves on
    }
    // The window goes before the reset, so that the second one starts from the same model and
    // generator state as the first.
    window.reset();
    ResetModel();
    window.reset(NewWindow());
    QVERIFY(Take(window.get()) == first[0]);
    for (int tick = 0; tick < 40; ++tick) {
        window->Timer1Timer(nullptr);
        // The index is one ahead of the loop counter because first[0] was taken before the ticks.
        QVERIFY2(Take(window.get()) == first[std::size_t(tick) + 1],
                 qPrintable(QString("tick %1").arg(tick)));
    }
}

void WindowTest::startScattersAfreshAndKeepsTheRest()
{
    TForm1 running(Application); // with its timer, which Start must leave alone
    const int timerId = running.Timer1->timerId();
    // The field is moved off its starting value of 3.01, so a Start that reset E would be noticed.
    running.Button3Click(nullptr); // E = 4.01
    for (int tick = 0; tick < 5; ++tick)
        running.Timer1Timer(nullptr);
    const float field = E, meanVx = MeanVx, meanVy = MeanVy;
    const Snapshot before = Take(&running);
    // This copy serves twice: to foretell the scatter, and to count afterwards how many values
    // Start took. DecodeScatter() gets its own copy and leaves this one where it is.
    const std::mt19937 generator = RandomGenerator;
    const std::vector<Scatter> scatter = DecodeScatter(generator);

    running.Button1Click(nullptr);

    for (int k = 0; k < ElectronCount; ++k) {
        const Electron &e = Electrons[k];
        const Scatter &s = scatter[std::size_t(k)];
        // Start only scatters and takes no step, so the places must match exactly, unlike after
        // construction, where OneStepFrom() is needed.
        QCOMPARE(QPoint(e.x, e.y), QPoint(s.x, s.y));
        QVERIFY(SameBits(e.speed, s.speed) && SameBits(e.direction, s.direction));
    }
    // 15 electrons with four values each make 60. One more or fewer would shift all later
    // pictures.
    QCOMPARE(ValuesTakenSince(generator), 60LL); // the sequence goes on from where it stood
    QVERIFY(SameBits(E, field) && SameBits(MeanVx, meanVx) && SameBits(MeanVy, meanVy));
    const Snapshot after = Take(&running);
    QVERIFY(after.bar == before.bar);
    QVERIFY(after.drift == before.drift);
    // The mean panel is the one that Start clears: it must equal a new, empty surface of the same
    // size.
    QCOMPARE(Picture(running.Image3->Canvas()), Picture(Surface(113, 79)));
    QVERIFY(running.Timer1->isActive());
    // isActive() would also hold for a timer that had been stopped and started again, so the id is
    // compared as well.
    QCOMPARE(running.Timer1->timerId(), timerId);

    // The field holds the lattice and the new glyphs only: nothing of the old picture is left.
    const Surface &view = running.Image1->Canvas();
    for (int y = 0; y < FieldHeight; ++y)
        for (int x = 0; x < FieldWidth; ++x) {
            // An ion fills offsets 5 to 24 of its lattice cell in both directions, a square of 20
            // x 20 pixels.
            bool covered = BandOffset(x, OriginX, StepX) >= 5 &&
                           BandOffset(x, OriginX, StepX) < 25 &&
                           BandOffset(y, OriginY, StepY) >= 5 && BandOffset(y, OriginY, StepY) < 25;
            // A glyph reaches from 5 pixels before the electron's place to 4 after it: one at
            // (100, 50) covers x 95 to 104 and y 45 to 54.
            for (const Scatter &s : scatter)
                covered = covered || (x >= s.x - 5 && x < s.x + 5 && y >= s.y - 5 && y < s.y + 5);
            // Covered pixels are left unchecked, as ions and glyphs may overlap there.
            if (!covered)
                QCOMPARE(view.Pixel(x, y), clWhite);
        }
    // `running` is about to be destroyed, so the global goes back to the window that lives on
    // until cleanup().
    Form1 = window.get();
}

void WindowTest::startsInQuickSuccession()
{
    window->Button1Click(nullptr);
    // Decoded between the two starts: the generator now stands where the second Start will draw
    // from. Taken any earlier, it would give the scatter that is thrown away.
    const std::vector<Scatter> latest = DecodeScatter(RandomGenerator);
    window->Button1Click(nullptr);
    window->Timer1Timer(nullptr);
    // The one tick must have moved the electrons from the second scatter, with no trace of the
    // first.
    for (int k = 0; k < ElectronCount; ++k)
        QVERIFY2(OneStepFrom(latest[std::size_t(k)], Electrons[k]), qPrintable(QString::number(k)));
}

// The test class is declared in a .cpp file with Q_OBJECT, so its moc output has to be included
// after it.
UMBRETT_TEST_MAIN(WindowTest)
#include "tst_window.moc"
