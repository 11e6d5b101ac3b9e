// The window in front of a class, on a 4K screen: zoom, full screen, pause and single steps.
#include "ModelFixture.h"
#include "TestMain.h"
#include "WindowSnapshot.h"

#include "app/Classroom.h"

#include <QMenuBar>
#include <QScreen>

#include <memory>

namespace {

struct Component
{
    const char *name;
    QRect layout; // its place in the layout, at scale 1
};

// Each size here equals that of the image's surface, so place and size together give the area
// BlockViolation checks.
const Component Images[] = {{"Image1", {10, 86, 600, 350}},
                            {"Image2", {190, 60, 302, 19}},
                            {"Image3", {658, 112, 113, 79}},
                            {"Image4", {658, 233, 113, 78}}};

// The window as the platform holds it after its repaints.
QImage Screen(TForm1 *w)
{
    return w->screen()->grabWindow(w->winId()).toImage();
}

// Empty when every pixel of every surface shows on the screen as an exact scale-by-scale block
// at scale times its layout place; otherwise the first pixel that does not.
QString BlockViolation(TForm1 *w, int scale)
{
    const QImage screen = Screen(w);
    // Measured from the widget and not assumed, so the height of the menu bar and the margins of
    // full screen are included.
    const QPoint central = w->centralWidget()->mapTo(w, QPoint(0, 0));
    for (const Component &component : Images) {
        const Surface &surface = w->findChild<TImage *>(component.name)->Canvas();
        // At scale 2, Image2 at (190, 60) starts at (380, 120) within the central widget, and its
        // pixel (1, 0) fills columns 382 and 383 of rows 120 and 121.
        const QPoint origin = central + component.layout.topLeft() * scale;
        for (int y = 0; y < surface.Height(); ++y)
            for (int x = 0; x < surface.Width(); ++x)
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx) {
                        const QPoint at = origin + QPoint(x, y) * scale + QPoint(dx, dy);
                        // A place beyond the grabbed image reads as black instead of asking QImage
                        // for an invalid pixel.
                        const QRgb shown = screen.rect().contains(at) ? screen.pixel(at) : 0;
                        // The top byte of the screen pixel is alpha and is masked off before
                        // comparing.
                        if ((shown & 0xFFFFFFu) != surface.Pixel(x, y))
                            return QString("%1: surface pixel (%2, %3) is %4, the screen at "
                                           "(%5, %6) %7")
                                .arg(component.name)
                                .arg(x)
                                .arg(y)
                                .arg(surface.Pixel(x, y), 6, 16, QChar('0'))
                                .arg(at.x())
                                .arg(at.y())
                                .arg(shown & 0xFFFFFFu, 6, 16, QChar('0'));
                    }
    }
    return {};
}

// The bounding box of the darker pixels within an area of the screen: a glyph on a light button,
// its thin strokes grey at the smaller sizes.
QRect Dark(const QImage &screen, const QRect &area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(screen.pixel(x, y)) < 200)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Places and fonts of the components and the menus.
QList<QPair<QRect, QFont>> Layout(TForm1 *w)
{
    QList<QWidget *> widgets = w->centralWidget()->findChildren<QWidget *>();
    // The menu bar and N1 are not children of the central widget, so they are added by hand. The
    // order of the list matters, as two layouts are compared entry by entry.
    widgets << w->menuBar() << w->N1;
    QList<QPair<QRect, QFont>> layout;
    for (QWidget *widget : widgets)
        layout.append({widget->geometry(), widget->font()});
    return layout;
}

} // namespace

class ProjectorTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void zoomShowsEverySurfacePixelAsABlock_data();
    void zoomShowsEverySurfacePixelAsABlock();
    void zoomStepsUpToTheLargestThatFitsTheScreen();
    void scaleOneIsTheWindowAsBefore();
    void fullScreenCentresTheContentAndLeavesAsItWas_data();
    void fullScreenCentresTheContentAndLeavesAsItWas();
    void pauseStopsTheClockAndAStepRunsOneTick();
    void buttonsAndStartWorkWhilePaused();
    void keysWorkWhicheverButtonHasTheFocus_data();
    void keysWorkWhicheverButtonHasTheFocus();
    void aRunWithAPauseAndStepsShowsThePicturesOfOneWithout();

private:
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sent to the window handle, as the platform delivers keys, so shortcuts are matched
        // before the focused button sees the key.
        QTest::keyClick(window->windowHandle(), Qt::Key(key), modifiers);
    }
    void ClockTicks(int count) // as the timer delivers them
    {
        // Goes through the timer's signal and whatever is connected to it, unlike a direct call of
        // Timer1Timer; that is how a paused clock can be tested. QVERIFY returns from this helper
        // only, not from the test that calls it.
        for (int i = 0; i < count; ++i)
            QVERIFY(QMetaObject::invokeMethod(window->Timer1, "timeout"));
    }

    // The client area at scale 1: the layout's outer size less the frame, if the platform draws
    // one.
    QSize Client() const
    {
        // Without a frame this is the full 789 by 537. Full screen has no frame margins, so a test
        // that needs the windowed size there has to ask beforehand.
        return QSize(789, 537).shrunkBy(window->windowHandle()->frameMargins());
    }

    std::unique_ptr<TForm1> window;
};

void ProjectorTest::init()
{
    ResetModel();
    // Paused is a global that outlives the window, so a test that failed during a pause would
    // otherwise leave the next one paused. cleanup resets it for the same reason.
    Paused = false;
    window.reset(NewWindow());
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void ProjectorTest::cleanup()
{
    window.reset();
    Form1 = nullptr;
    Paused = false;
}

void ProjectorTest::zoomShowsEverySurfacePixelAsABlock_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("scale 1") << 1;
    QTest::newRow("scale 2") << 2;
    QTest::newRow("scale 3") << 3;
}

void ProjectorTest::zoomShowsEverySurfacePixelAsABlock()
{
    QFETCH(int, scale);
    // A new window is at scale 1, so scale 3 takes two presses.
    for (int step = 1; step < scale; ++step)
        Press(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window->Scale(), scale);
    QCOMPARE(window->LayoutClientSize(), Client());
    QCOMPARE(window->size(), Client() * scale);
    // The two panels get their surfaces at the first tick, which comes after the zoom here.
    window->Timer1Timer(window->Timer1);
    // The surfaces keep their unscaled size at any scale; only the showing of them is enlarged.
    QCOMPARE(QSize(window->Image3->Canvas().Width(), window->Image3->Canvas().Height()),
             QSize(113, 79));
    QCOMPARE(QSize(window->Image4->Canvas().Width(), window->Image4->Canvas().Height()),
             QSize(113, 78));
    // Repaints reach the screen some time after the tick, so the check is repeated until it holds
    // or five seconds are over.
    QTRY_VERIFY2_WITH_TIMEOUT(BlockViolation(window.get(), scale).isEmpty(),
                              qPrintable(BlockViolation(window.get(), scale)), 5000);

    // Texts at the scaled pixel size: drawn by the font, not an enlarged picture of it.
    QCOMPARE(window->Button3->fontInfo().pixelSize(), 11 * scale);
    QCOMPARE(window->Button1->fontInfo().pixelSize(), 16 * scale);
    QCOMPARE(window->Label2->fontInfo().pixelSize(), 13 * scale);

    // The "+" as drawn: the darker pixels inside the scaled place of the button. A click in
    // their middle presses "+".
    const QPoint central = window->centralWidget()->mapTo(window.get(), QPoint(0, 0));
    // At scale 2 the button's 18 by 27 at (474, 26) becomes 36 by 54 at (948, 52).
    const QRect button(central + QPoint(474, 26) * scale, QSize(18, 27) * scale);
    // Three pixels are cut from each side, so the button's border does not count as part of the
    // glyph.
    const QRect plus = Dark(Screen(window.get()), button.adjusted(3, 3, -3, -3));
    QVERIFY2(plus.height() >= 5 * scale,
             qPrintable(QString("the + is %1 high").arg(plus.height())));
    const std::vector<std::uint32_t> bar = Bits(window->Image2);
    // Sent to the window at a place on the screen, not to Button3, so it succeeds only if the
    // button really lies where its glyph is seen.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, plus.center());
    QCOMPARE(E, 4.01f);
    QVERIFY(Bits(window->Image2) != bar);
}

void ProjectorTest::zoomStepsUpToTheLargestThatFitsTheScreen()
{
    // 3840 by 2160 holds the window four times over in both directions.
    const QRect room = window->screen()->availableGeometry();
    struct Step
    {
        int key;
        int scale;
    };
    // Without a frame, four times 789 by 537 is 3156 by 2148, which fits, while five times is 2685
    // high and does not. So Ctrl and + at 4 changes nothing, nor does Ctrl and - at 1. Ctrl and =
    // zooms in like Ctrl and +, and Ctrl and 0 goes from 3 straight to 1.
    const Step steps[] = {{Qt::Key_Plus, 2},  {Qt::Key_Equal, 3}, {Qt::Key_Plus, 4},
                          {Qt::Key_Plus, 4},  {Qt::Key_Minus, 3}, {Qt::Key_Minus, 2},
                          {Qt::Key_Equal, 3}, {Qt::Key_0, 1},     {Qt::Key_Minus, 1}};
    for (const Step &step : steps) {
        Press(step.key, Qt::ControlModifier);
        const QString at = QString("at scale %1").arg(step.scale);
        QVERIFY2(window->Scale() == step.scale, qPrintable(at));
        QVERIFY2(window->size() == Client() * step.scale, qPrintable(at));
        // The frame counts too: a window enlarged near an edge has to be moved back onto the
        // screen.
        QVERIFY2(room.contains(window->frameGeometry()), qPrintable(at));
        QVERIFY2(window->Button3->geometry() ==
                     QRect(QPoint(474, 26) * step.scale, QSize(18, 27) * step.scale),
                 qPrintable(at));
    }
}

void ProjectorTest::scaleOneIsTheWindowAsBefore()
{
    window->Timer1Timer(window->Timer1); // the panels too
    // Gives the repaints time to finish, so the image taken next is not a half-drawn one.
    QTest::qWait(100);
    const QImage before = window->grab().toImage();
    const auto layout = Layout(window.get());
    Press(Qt::Key_Plus, Qt::ControlModifier);
    Press(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window->Scale(), 3);
    Press(Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(window->Scale(), 1);
    QCOMPARE(window->size(), Client());
    // Places and fonts are compared apart from the pixels, so a rounding left over from scale 3 is
    // found even where it does not show.
    QCOMPARE(Layout(window.get()), layout);
    QCOMPARE(window->grab().toImage(), before);
}

void ProjectorTest::fullScreenCentresTheContentAndLeavesAsItWas_data()
{
    QTest::addColumn<int>("scale"); // before full screen
    QTest::addColumn<int>("leave"); // the key that leaves it
    QTest::addColumn<bool>("maximised");
    QTest::newRow("from scale 1, left with F11") << 1 << int(Qt::Key_F11) << false;
    QTest::newRow("from scale 2, left with Esc") << 2 << int(Qt::Key_Escape) << false;
    QTest::newRow("from a maximised window") << 1 << int(Qt::Key_F11) << true;
}

void ProjectorTest::fullScreenCentresTheContentAndLeavesAsItWas()
{
    QFETCH(int, scale);
    QFETCH(int, leave);
    QFETCH(bool, maximised);
    const QSize client = Client(); // there is no frame in full screen
    for (int step = 1; step < scale; ++step)
        Press(Qt::Key_Plus, Qt::ControlModifier);
    // A place of its own, so that coming back to the old geometry cannot be mistaken for being put
    // at some default one.
    window->move(100, 120);
    if (maximised) {
        window->showMaximized();
        // Maximising takes effect only after the window system answers; the geometry to come back
        // to must not be read before that.
        QTRY_COMPARE(window->frameGeometry(), window->screen()->availableGeometry());
    }
    window->Timer1Timer(window->Timer1);
    const QRect windowed = window->geometry();

    Press(Qt::Key_F11);
    const QRect whole = window->screen()->geometry();
    QTRY_COMPARE(window->geometry(), whole);
    QVERIFY(window->isFullScreen());
    // 3840 by 2160 holds the content, the client area at scale 1, four times over.
    QCOMPARE(window->Scale(), 4);
    const QSize size = client * 4;
    // Without a frame the content is 3156 by 2148, so it starts at (342, 6): 684 columns and 12
    // rows are left over and split evenly.
    const QRect content(QPoint((3840 - size.width()) / 2, (2160 - size.height()) / 2), size);
    const QRect bar = window->menuBar()->geometry(), central = window->centralWidget()->geometry();
    QCOMPARE(bar.topLeft(), content.topLeft());
    QCOMPARE(bar.width(), content.width());
    // QRect's bottom is the last row inside it, so the central widget starts one row further down,
    // with no gap and no overlap.
    QCOMPARE(central.top(), bar.bottom() + 1);
    // The rectangle only carries three edges into one comparison; its last number is a filler. The
    // top edge is checked above.
    QCOMPARE(QRect(central.left(), central.right(), central.bottom(), 0),
             QRect(content.left(), content.right(), content.bottom(), 0));
    QTRY_VERIFY2_WITH_TIMEOUT(BlockViolation(window.get(), 4).isEmpty(),
                              qPrintable(BlockViolation(window.get(), 4)), 5000);
    const QImage screen = Screen(window.get());
    const QColor face = window->palette().color(QPalette::Window);
    // Points in the left, right and top margins. Without a frame these are columns 0 to 341 and
    // 3498 to 3839, and rows 0 to 5, so the 2 in the last point has little room to grow.
    for (const QPoint &margin : {QPoint(5, 1000), QPoint(3835, 1000), QPoint(1900, 2)})
        QCOMPARE(screen.pixelColor(margin), face);
    // The middle of the + button in layout units, times 4: the button has to answer where it is
    // shown in full screen too.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      window->centralWidget()->pos() + QPoint(474 + 9, 26 + 13) * 4);
    QCOMPARE(E, 4.01f);

    Press(leave);
    QTRY_COMPARE(window->geometry(), windowed);
    QVERIFY(!window->isFullScreen());
    QCOMPARE(window->isMaximized(), maximised);
    QCOMPARE(window->Scale(), scale);
    // No contents margin may stay behind, or the menu bar and the images would remain shifted in
    // the window.
    QCOMPARE(window->contentsMargins(), QMargins());
    QTRY_VERIFY2_WITH_TIMEOUT(BlockViolation(window.get(), scale).isEmpty(),
                              qPrintable(BlockViolation(window.get(), scale)), 5000);
}

void ProjectorTest::pauseStopsTheClockAndAStepRunsOneTick()
{
    Press(Qt::Key_Pause);
    QCOMPARE(window->windowTitle(), QString("Umbrett1.0 — пауза"));
    window->Timer1->start(); // the clock runs as in the program, every 100 ms
    // Two intervals of the clock, enough for a late repaint of the new title or images to be over
    // before the state is taken.
    QTest::qWait(200);
    const Snapshot paused = Take(window.get());
    const QImage shown = Screen(window.get());
    // About ten intervals of the clock, none of which may change the surfaces or the screen.
    QTest::qWait(1000);
    QVERIFY(Take(window.get()) == paused);
    QCOMPARE(Screen(window.get()), shown);

    // The pause began before the first tick, so this step is the first tick of the run; the
    // comparison at the end depends on that.
    Press(Qt::Key_Right, Qt::ControlModifier);
    const Snapshot stepped = Take(window.get());
    QVERIFY(!(stepped == paused));
    QTest::qWait(500);
    QVERIFY(Take(window.get()) == stepped); // one tick, and no more
    QTRY_VERIFY2_WITH_TIMEOUT(BlockViolation(window.get(), 1).isEmpty(),
                              qPrintable(BlockViolation(window.get(), 1)), 5000);

    Press(Qt::Key_Pause);
    QCOMPARE(window->windowTitle(), QString("Umbrett1.0"));
    QTRY_VERIFY_WITH_TIMEOUT(!(Take(window.get()) == stepped), 2000); // the clock ticks again

    // A fresh run that ticked once shows what the step showed.
    window.reset();
    ResetModel();
    Paused = false;
    window.reset(NewWindow());
    window->Timer1Timer(window->Timer1);
    QVERIFY(Take(window.get()) == stepped);
}

void ProjectorTest::buttonsAndStartWorkWhilePaused()
{
    // One tick first, so the mean panel has its surface and a picture that Start can blank.
    window->Timer1Timer(window->Timer1);
    Press(Qt::Key_Pause);
    const Snapshot paused = Take(window.get());
    QTest::mouseClick(window->Button3, Qt::LeftButton);
    QCOMPARE(E, 4.01f);
    QVERIFY(Take(window.get()).bar != paused.bar);
    // In a pause the + button changes E and the bar at once, while the field picture waits for a
    // tick or for Start.
    QVERIFY(Take(window.get()).field == paused.field);
    QTest::mouseClick(window->Button1, Qt::LeftButton);
    const Snapshot started = Take(window.get());
    QVERIFY(started.field != paused.field && started.electrons != paused.electrons);
    QCOMPARE(started.mean, std::vector<std::uint32_t>(113 * 79, 0xFFFFFFFFu)); // Start's white
    // Start must not end the pause: three timeouts after it still change nothing.
    ClockTicks(3);
    QVERIFY(Take(window.get()) == started);
    QTRY_VERIFY2_WITH_TIMEOUT(BlockViolation(window.get(), 1).isEmpty(),
                              qPrintable(BlockViolation(window.get(), 1)), 5000);
}

void ProjectorTest::keysWorkWhicheverButtonHasTheFocus_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("Start") << "Button1";
    QTest::newRow("-") << "Button2";
    QTest::newRow("+") << "Button3";
    QTest::newRow("0") << "Button4";
}

void ProjectorTest::keysWorkWhicheverButtonHasTheFocus()
{
    QFETCH(QString, focus);
    auto *button = window->findChild<QPushButton *>(focus);
    // A focused button takes Space as a press and arrow keys as a move of the focus, so the
    // shortcuts built on these keys are where a button could get in the way.
    button->setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(button, &QPushButton::clicked);

    Press(Qt::Key_Pause);
    QVERIFY(Paused);
    const Snapshot paused = Take(window.get());
    Press(Qt::Key_Right, Qt::ControlModifier);
    QVERIFY(!(Take(window.get()) == paused));
    // Ctrl and Space ends the pause that the Pause key began: both keys switch the same state.
    Press(Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(!Paused);
    QCOMPARE(window->windowTitle(), QString("Umbrett1.0"));
    const Snapshot running = Take(window.get());
    Press(Qt::Key_Right, Qt::ControlModifier); // outside a pause: nothing
    QVERIFY(Take(window.get()) == running);
    Press(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window->Scale(), 2);
    Press(Qt::Key_F11);
    QVERIFY(window->FullScreen());
    Press(Qt::Key_Escape);
    QVERIFY(!window->FullScreen());
    Press(Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(window->Scale(), 1);

    // No key may have pressed the button, and the focus must still be on it after the zoom and
    // full screen.
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(QApplication::focusWidget(), button);
}

void ProjectorTest::aRunWithAPauseAndStepsShowsThePicturesOfOneWithout()
{
    // Every picture of the run with the pause, tick by tick, against a run without one.
    std::vector<Snapshot> ticked;
    // Sends timeouts and sorts them by state: outside a pause each one adds a picture, in a pause
    // each one must leave the picture as it was and adds nothing.
    const auto clock = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const Snapshot before = Take(window.get());
            ClockTicks(1);
            if (!Paused)
                ticked.push_back(Take(window.get()));
            else
                QVERIFY(Take(window.get()) == before);
        }
    };
    clock(12);
    Press(Qt::Key_Pause);
    clock(4);
    Press(Qt::Key_Plus, Qt::ControlModifier); // zoom and full screen change no picture
    Press(Qt::Key_F11);
    // Each step adds one picture by hand; the two timeouts after it must add none.
    for (int step = 0; step < 3; ++step) {
        Press(Qt::Key_Right, Qt::ControlModifier);
        ticked.push_back(Take(window.get()));
        clock(2);
    }
    Press(Qt::Key_Escape);
    Press(Qt::Key_0, Qt::ControlModifier);
    Press(Qt::Key_Pause);
    clock(12);
    // Ten timeouts fell into the pause, 4 and three times 2, and must not be counted. The total of
    // 27 makes sure the loop below compares the whole run.
    QCOMPARE(ticked.size(), std::size_t(12 + 3 + 12));

    window.reset();
    ResetModel();
    window.reset(NewWindow());
    // Pictures 0 to 11 are from before the pause, 12 to 14 from the steps and 15 to 26 from after
    // it. A tick lost or run twice shifts all later ones, so the first number reported tells where
    // it happened.
    for (std::size_t tick = 0; tick < ticked.size(); ++tick) {
        window->Timer1Timer(window->Timer1);
        QVERIFY2(Take(window.get()) == ticked[tick], qPrintable(QString("tick %1").arg(tick)));
    }
}

UMBRETT_TEST_MAIN(ProjectorTest)
#include "tst_projector.moc"
