// Full screen at the scale that fits a projector, whole or not: places, texts and sharp pictures.
#include "HelpTesting.h"
#include "ModelFixture.h"
#include "TestMain.h"

#include "app/Classroom.h"
#include "gfx/SharpScale.h"

#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

struct Component
{
    const char *name;
    QRect layout; // its place in the layout, at scale 1
};

const Component Images[] = {{"Image1", {10, 86, 600, 350}},
                            {"Image2", {190, 60, 302, 19}},
                            {"Image3", {658, 112, 113, 79}},
                            {"Image4", {658, 233, 113, 78}}};

QImage Screen(TForm1 *w)
{
    return w->screen()->grabWindow(w->winId()).toImage();
}

// Where an image stands in the window.
QRect Placed(TForm1 *w, TImage *image)
{
    return {image->mapTo(w, QPoint(0, 0)), image->size()};
}

// Empty when every image shows on the screen exactly what sharp scaling of its surface to the
// image's size gives; otherwise the first pixel that does not.
QString SharpViolation(TForm1 *w)
{
    const QImage screen = Screen(w);
    for (const Component &component : Images) {
        auto *image = w->findChild<TImage *>(component.name);
        const Surface &surface = image->Canvas();
        const QRect at = Placed(w, image);
        const SharpScale sharp(surface.Width(), surface.Height(), at.width(), at.height());
        std::vector<std::uint32_t> expected(std::size_t(at.width()) * at.height());
        sharp.Paint(surface.Bits(), expected.data(), {0, 0, at.width(), at.height()});
        for (int y = 0; y < at.height(); ++y)
            for (int x = 0; x < at.width(); ++x) {
                const QRgb shown = screen.pixel(at.topLeft() + QPoint(x, y)) | 0xFF000000u;
                const QRgb rule = expected[std::size_t(y) * at.width() + x];
                if (shown != rule)
                    return QString("%1: (%2, %3) is %4, sharp scaling gives %5")
                        .arg(component.name)
                        .arg(x)
                        .arg(y)
                        .arg(shown, 8, 16)
                        .arg(rule, 8, 16);
            }
    }
    return {};
}

// The mean distance between the centres of neighbouring ions on the screen, across and down: the
// red discs found in the picture, each as the middle of its red pixels.
QPointF LatticeSpacing(const QImage &screen, const QRect &field)
{
    const auto red = [&](int x, int y) { return (screen.pixel(x, y) & 0xFFFFFF) == 0xFF0000u; };
    // Sums of the red pixels' places, per cell of a coarse grid around each expected ion.
    const double step = field.width() / (600.0 / 70);
    QList<QPointF> centres;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 9; ++column) {
            const QPointF guess(field.left() + (30 + 70 * column) * field.width() / 600.0,
                                field.top() + (30 + 70 * row) * field.height() / 350.0);
            double sx = 0, sy = 0, n = 0;
            for (int y = int(guess.y() - step / 3); y <= int(guess.y() + step / 3); ++y)
                for (int x = int(guess.x() - step / 3); x <= int(guess.x() + step / 3); ++x)
                    if (red(x, y)) {
                        sx += x;
                        sy += y;
                        ++n;
                    }
            centres.append(n ? QPointF(sx / n, sy / n) : QPointF(-1, -1));
        }
    // The median of the distances, as an electron passing an ion moves its middle.
    QList<double> across, down;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 9; ++column) {
            const QPointF here = centres[row * 9 + column];
            if (column < 8 && here.x() >= 0 && centres[row * 9 + column + 1].x() >= 0)
                across.append(centres[row * 9 + column + 1].x() - here.x());
            if (row < 4 && here.x() >= 0 && centres[(row + 1) * 9 + column].x() >= 0)
                down.append(centres[(row + 1) * 9 + column].y() - here.y());
        }
    std::sort(across.begin(), across.end());
    std::sort(down.begin(), down.end());
    if (across.isEmpty() || down.isEmpty())
        return {};
    return {across[across.size() / 2], down[down.size() / 2]};
}

} // namespace

class FullScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fillsTheScreenAtTheScaleThatFits();
    void picturesStaySharpWhileTheyChange();
    void aWholeScaleIsTheZoomedPicture();
    void leavingReturnsToTheWindowAsItWas();
    void theHelpKeepsStartAndThePanelsInSight();

private:
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->windowHandle(), Qt::Key(key), modifiers);
    }
    void GoFullScreen()
    {
        Press(Qt::Key_F11);
        QTRY_COMPARE(window->geometry(), window->screen()->geometry());
    }

    std::unique_ptr<TForm1> window;
    double expected = 0; // the scale that fits this screen, from the test's environment
};

void FullScreenTest::init()
{
    ResetModel();
    Paused = false;
    window.reset(NewWindow());
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // "width" or "height": the screen's over the client area's, the side that decides; or a
    // whole scale.
    const QString fits = qEnvironmentVariable("UMBRETT_EXPECT_SCALE");
    const QSize client = QSize(789, 537).shrunkBy(window->windowHandle()->frameMargins());
    const QSize screen = window->screen()->geometry().size();
    expected = fits == "width"    ? double(screen.width()) / client.width()
               : fits == "height" ? double(screen.height()) / client.height()
                                  : fits.toDouble();
    window->Timer1Timer(window->Timer1); // every surface in use
}

void FullScreenTest::cleanup()
{
    window.reset();
    Form1 = nullptr;
    Paused = false;
}

void FullScreenTest::fillsTheScreenAtTheScaleThatFits()
{
    GoFullScreen();
    const double scale = window->Scale();
    QVERIFY2(qAbs(scale - expected) < 1e-9,
             qPrintable(QString("scale %1, not %2").arg(scale).arg(expected)));
    // The content, centred, fills the screen in the direction that decided.
    const QSize screen = window->screen()->geometry().size();
    const QSize client = window->LayoutClientSize();
    const QRect content = window->contentsRect();
    if (scale != int(scale))
        QVERIFY(content.width() == screen.width() || content.height() == screen.height());
    QVERIFY(qAbs(content.width() - client.width() * scale) <= 0.5 &&
            qAbs(content.height() - client.height() * scale) <= 0.5);
    QVERIFY(qAbs(content.left() * 2 + content.width() - screen.width()) <= 1);
    QVERIFY(qAbs(content.top() * 2 + content.height() - screen.height()) <= 1);

    // Every component at its scaled place, its text laid out at the scaled size.
    const QPoint central = window->centralWidget()->mapTo(window.get(), QPoint(0, 0));
    for (const Component &component : Images) {
        const QRect at = Placed(window.get(), window->findChild<TImage *>(component.name));
        const QRectF exact(QPointF(central) + QPointF(component.layout.topLeft()) * scale,
                           QSizeF(component.layout.size()) * scale);
        QVERIFY2(qAbs(at.left() - exact.left()) <= 0.5 && qAbs(at.width() - exact.width()) <= 1 &&
                     qAbs(at.height() - exact.height()) <= 1,
                 component.name);
    }
    QCOMPARE(window->Button1->fontInfo().pixelSize(), qRound(16 * scale));
    QCOMPARE(window->Button3->fontInfo().pixelSize(), qRound(11 * scale));
    QCOMPARE(window->Label2->fontInfo().pixelSize(), qRound(13 * scale));

    // The lattice on the screen: 70 pixels of the field view apart, times the scale.
    const QRect field = Placed(window.get(), window->Image1);
    QTRY_VERIFY_WITH_TIMEOUT(SharpViolation(window.get()).isEmpty(), 5000);
    const QPointF spacing = LatticeSpacing(Screen(window.get()), field);
    QVERIFY2(qAbs(spacing.x() / (70 * scale) - 1) < 0.03 &&
                 qAbs(spacing.y() / (70 * scale) - 1) < 0.03,
             qPrintable(QString("ions %1 by %2 apart").arg(spacing.x()).arg(spacing.y())));

    // "+" is where it is drawn.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      window->Button3->mapTo(window.get(), window->Button3->rect().center()));
    QCOMPARE(E, 4.01f);
}

void FullScreenTest::picturesStaySharpWhileTheyChange()
{
    GoFullScreen();
    QTRY_VERIFY2_WITH_TIMEOUT(SharpViolation(window.get()).isEmpty(),
                              qPrintable(SharpViolation(window.get())), 5000);
    // Ticks, presses and Start repaint just what changed: the screen still follows the rule.
    for (int tick = 0; tick < 20; ++tick) {
        window->Timer1Timer(window->Timer1);
        if (tick == 5)
            QTest::mouseClick(window->Button2, Qt::LeftButton);
        if (tick == 12)
            QTest::mouseClick(window->Button1, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY2_WITH_TIMEOUT(SharpViolation(window.get()).isEmpty(),
                              qPrintable(SharpViolation(window.get())), 5000);
}

void FullScreenTest::aWholeScaleIsTheZoomedPicture()
{
    if (expected != int(expected))
        QSKIP("the scale that fits this screen is not whole");
    // Full screen at a whole scale shows the field as zooming to it does: exact blocks.
    const int scale = int(expected);
    Press(Qt::Key_Pause);
    for (int step = 1; step < scale; ++step)
        Press(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window->Scale(), double(scale));
    QTest::qWait(100);
    const QImage zoomed = Screen(window.get()).copy(Placed(window.get(), window->Image1));
    Press(Qt::Key_0, Qt::ControlModifier);
    GoFullScreen();
    QCOMPARE(window->Scale(), double(scale));
    QTRY_COMPARE_WITH_TIMEOUT(Screen(window.get()).copy(Placed(window.get(), window->Image1)),
                              zoomed, 5000);
}

void FullScreenTest::leavingReturnsToTheWindowAsItWas()
{
    window->move(30, 40);
    QTest::qWait(50);
    const QRect windowed = window->geometry();
    const QImage before = window->grab().toImage();
    for (int leave : {int(Qt::Key_Escape), int(Qt::Key_F11)}) {
        GoFullScreen();
        Press(leave);
        QTRY_COMPARE(window->geometry(), windowed);
        QCOMPARE(window->Scale(), 1.);
        QCOMPARE(window->Image1->size(), QSize(600, 350));
        QCOMPARE(window->Button1->fontInfo().pixelSize(), 16);
        QCOMPARE(window->grab().toImage(), before);
    }
}

void FullScreenTest::theHelpKeepsStartAndThePanelsInSight()
{
    // Full screen leaves no room beside the window: the help goes where it hides least, never
    // over Start or the panels where the scale puts them.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath("Umbrett.hlp"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("@topic F1\n# Начало\n\nТекст.\n");
    file.close();
    Application->HelpFile = "Umbrett.hlp";
    GoFullScreen();
    Application->HelpJump("F1", {folder.path()});
    HelpViewer *viewer = TheHelpViewer();
    QVERIFY(Settled(viewer));
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    const QRect help = viewer->frameGeometry();
    QVERIFY(window->screen()->geometry().contains(help));
    for (QWidget *part : QList<QWidget *>{window->Button1, window->Image3, window->Image4,
                                          window->Label2, window->Label3}) {
        const QRect shown(part->mapToGlobal(QPoint(0, 0)), part->size());
        QVERIFY2(!help.intersects(shown), qPrintable(part->objectName()));
    }
    delete viewer;
}

UMBRETT_TEST_MAIN(FullScreenTest)
#include "tst_full_screen.moc"
