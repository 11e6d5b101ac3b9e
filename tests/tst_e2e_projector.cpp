// The built program in front of a class, through X: zoom, pause and single steps, and full
// screen under a window manager.
#include "e2e/XSession.h"

#include <QtTest>

#include <X11/keysym.h>

namespace {

const QString Caption = QStringLiteral("Umbrett1.0");
const QString PausedCaption = QStringLiteral("Umbrett1.0 — пауза");

// Empty when the zoomed picture is the plain one with each pixel an exact scale-by-scale block.
QString BlockViolation(const QImage &plain, const QImage &zoomed, int scale)
{
    if (zoomed.size() != plain.size() * scale)
        return "the zoomed picture has the wrong size";
    for (int y = 0; y < zoomed.height(); ++y)
        for (int x = 0; x < zoomed.width(); ++x)
            if (zoomed.pixel(x, y) != plain.pixel(x / scale, y / scale))
                return QString("(%1, %2) is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(zoomed.pixel(x, y), 8, 16)
                    .arg(plain.pixel(x / scale, y / scale), 8, 16);
    return {};
}

// The middle of the darker pixels inside a button: the glyph as it is drawn.
QPoint GlyphCentre(const QImage &shot, const QRect &button)
{
    QRect glyph;
    for (int y = 3; y < button.height() - 3; ++y)
        for (int x = 3; x < button.width() - 3; ++x)
            if (qGray(shot.pixel(x, y)) < 200)
                glyph |= QRect(x, y, 1, 1);
    return glyph.isEmpty() ? QPoint(-1, -1) : button.topLeft() + glyph.center();
}

// The mean distance between neighbouring ions on the screen, across and down: each red disc found
// near where the lattice puts it, as the middle of its pure red pixels; the median, as an
// electron passing an ion moves its middle.
QPointF LatticeSpacing(const QImage &shot, const QRectF &field)
{
    const double scale = field.width() / 600;
    QList<QPointF> centres;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 9; ++column) {
            const QPointF guess =
                field.topLeft() + QPointF(30 + 70 * column, 30 + 70 * row) * scale;
            const int reach = int(20 * scale);
            double sx = 0, sy = 0, n = 0;
            for (int y = int(guess.y()) - reach; y <= int(guess.y()) + reach; ++y)
                for (int x = int(guess.x()) - reach; x <= int(guess.x()) + reach; ++x)
                    if (shot.rect().contains(x, y) && (shot.pixel(x, y) & 0xFFFFFF) == 0xFF0000u) {
                        sx += x;
                        sy += y;
                        ++n;
                    }
            centres.append(n ? QPointF(sx / n, sy / n) : QPointF(-1, -1));
        }
    QList<double> across, down;
    for (int i = 0; i < 45; ++i) {
        if (centres[i].x() < 0)
            continue;
        if (i % 9 < 8 && centres[i + 1].x() >= 0)
            across.append(centres[i + 1].x() - centres[i].x());
        if (i < 36 && centres[i + 9].x() >= 0)
            down.append(centres[i + 9].y() - centres[i].y());
    }
    if (across.isEmpty() || down.isEmpty())
        return {};
    std::sort(across.begin(), across.end());
    std::sort(down.begin(), down.end());
    return {across[across.size() / 2], down[down.size() / 2]};
}

// The field view in a shot of the whole screen, from the columns and rows that cross the ions'
// red discs: many pure red pixels each, where the panels' marks and the electrons have a few.
QRectF FieldIn(const QImage &shot)
{
    QList<int> columns(shot.width()), rows(shot.height());
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if ((shot.pixel(x, y) & 0xFFFFFF) == 0xFF0000u) {
                ++columns[x];
                ++rows[y];
            }
    int left = shot.width(), right = -1, top = shot.height();
    for (int x = 0; x < shot.width(); ++x)
        if (columns[x] >= 20) {
            left = std::min(left, x);
            right = x;
        }
    for (int y = 0; y < shot.height(); ++y)
        if (rows[y] >= 20)
            top = std::min(top, y);
    // The discs' red fills columns 21 to 598 of the field view and begins at row 21.
    const double scale = (right - left + 1) / 578.0;
    return {left - 21 * scale, top - 21 * scale, 600 * scale, 350 * scale};
}

// Where a test may leave its pictures for people to look at: UMBRETT_SHOTS, if set.
void Keep(const QImage &shot, const QString &name)
{
    const QString folder = qEnvironmentVariable("UMBRETT_SHOTS");
    if (!folder.isEmpty())
        shot.save(folder + "/" + name + ".png");
}

} // namespace

class EndToEndProjectorTest : public QObject, ProgramOnScreen
{
    Q_OBJECT

private slots:
    void cleanup();
    void zoomShowsTheFieldInExactBlocksAndPlusIsHitWhereDrawn();
    void pauseHoldsThePictureAndCtrlRightStepsOnce();
    void fullScreenUnderAWindowManager_data();
    void fullScreenUnderAWindowManager();
    void fullScreenFillsAProjectorAtAFraction_data();
    void fullScreenFillsAProjectorAtAFraction();

private:
    // A click into the field view gives the window the keyboard when no window manager does.
    bool TakeKeyboard() const
    {
        const QPoint inside = screen.FieldView().center();
        server->Click(inside.x(), inside.y());
        return WaitFor([&] { return server->Focused() == window; }, 5000);
    }
    bool Relocate(int scale)
    {
        return WaitFor(
            [&] {
                screen = LocateMainWindow(*server, window, scale);
                return screen.Found;
            },
            10000);
    }
};

void EndToEndProjectorTest::cleanup()
{
    Stop();
}

void EndToEndProjectorTest::zoomShowsTheFieldInExactBlocksAndPlusIsHitWhereDrawn()
{
    screenSize = {1920, 1200}; // holds the window twice over, not three times
    const QString failure = Start(UMBRETT_BINARY);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(TakeKeyboard());
    server->Key(XK_Pause); // the pictures hold still, so that they can be compared
    QVERIFY(server->FindWindow(PausedCaption) == window);
    const QImage plain = Shot(screen.FieldView());
    const QImage whole = Shot({server->Origin(window), server->Size(window)});

    server->Keys({XK_Control_L, XK_equal});
    QVERIFY(Relocate(2));
    QTRY_COMPARE_WITH_TIMEOUT(server->Size(window), QSize(789, 537) * 2, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(BlockViolation(plain, Shot(screen.FieldView()), 2), QString(), 5000);
    server->Keys({XK_Control_L, XK_KP_Add}); // already the largest that fits
    QTest::qWait(300);
    QCOMPARE(server->Size(window), QSize(789, 537) * 2);

    server->Keys({XK_Control_L, XK_0}); // back to today's window, pixel for pixel
    QTRY_COMPARE_WITH_TIMEOUT(server->Size(window), QSize(789, 537), 5000);
    QCOMPARE(server->Origin(window), QPoint(40, 43));
    QTRY_COMPARE_WITH_TIMEOUT(Shot({server->Origin(window), server->Size(window)}), whole, 5000);

    server->Keys({XK_Control_L, XK_plus});
    QVERIFY(Relocate(2));
    // E = 3.01 ends the bar before column 169; "+" makes it 4.01, to column 176.
    const QPoint beyond = screen.FieldBar().topLeft() + QPoint(172, 10) * 2;
    QCOMPARE(Shot({beyond, QSize(1, 1)}).pixel(0, 0), 0xFFFFFFFFu);
    const QRect button = screen.Area(474, 26, 18, 27);
    QPoint plus;
    QVERIFY(WaitFor(
        [&] {
            plus = GlyphCentre(Shot(button), button);
            return plus.x() >= 0;
        },
        5000));
    server->Click(plus.x(), plus.y());
    QTRY_COMPARE_WITH_TIMEOUT(Shot({beyond, QSize(1, 1)}).pixel(0, 0), 0xFF0000FFu, 5000);
}

void EndToEndProjectorTest::pauseHoldsThePictureAndCtrlRightStepsOnce()
{
    const QString failure = Start(UMBRETT_BINARY);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(TakeKeyboard());
    server->Key(XK_Pause);
    QVERIFY(server->FindWindow(PausedCaption) == window);
    const QRect panels = screen.FieldView().united(screen.DriftPanel());
    QTest::qWait(500); // a tick already on its way to the screen
    const QImage paused = Shot(panels);
    QTest::qWait(1000);
    QVERIFY2(Shot(panels) == paused, "the picture changed while paused");

    server->Keys({XK_Control_L, XK_Right});
    QVERIFY2(WaitFor([&] { return Shot(panels) != paused; }, 2000), "Ctrl+Right ran no tick");
    QTest::qWait(500); // the rest of the step's repaint
    const QImage stepped = Shot(panels);
    QTest::qWait(1000);
    QVERIFY2(Shot(panels) == stepped, "more than one tick ran");

    server->Keys({XK_Control_L, XK_space});
    QVERIFY(server->FindWindow(Caption) == window);
    QVERIFY2(WaitFor([&] { return Shot(panels) != stepped; }, 2000), "the clock did not go on");
}

void EndToEndProjectorTest::fullScreenUnderAWindowManager_data()
{
    QTest::addColumn<unsigned long>("leave");
    QTest::newRow("F11 leaves") << (unsigned long)XK_F11;
    QTest::newRow("Esc leaves") << (unsigned long)XK_Escape;
}

void EndToEndProjectorTest::fullScreenUnderAWindowManager()
{
    QFETCH(unsigned long, leave);
    server = std::make_unique<XServer>(1920, 1080);
    QVERIFY2(server->Ok(), "Xvfb did not start");
    Program manager("/usr/bin/openbox", *server);
    QVERIFY(WaitFor([&] { return manager.Running(); }, 2000));
    QTest::qWait(500); // openbox takes over the screen
    program = std::make_unique<Program>(UMBRETT_BINARY, *server);
    window = server->FindWindow(Caption);
    QVERIFY(window);
    QMargins frame;
    QVERIFY(WaitFor(
        [&] {
            frame = server->FrameExtents(window);
            return !frame.isNull();
        },
        10000));
    const QSize client = QSize(789, 537).shrunkBy(frame);
    QTRY_COMPARE_WITH_TIMEOUT(server->Size(window), client, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(server->Origin(window), QPoint(40 + frame.left(), 43 + frame.top()),
                              10000);
    QVERIFY(Relocate(1));
    const QPoint windowed = screen.Central;
    const QRgb face = Shot({screen.At(2, 2), QSize(1, 1)}).pixel(0, 0);
    QVERIFY(TakeKeyboard());
    server->Key(XK_Pause); // the pictures hold still, so that they can be compared
    QVERIFY(server->FindWindow(PausedCaption) == window);
    QTest::qWait(300);
    const QImage plain = Shot(screen.FieldView());

    server->Key(XK_F11);
    QTRY_COMPARE_WITH_TIMEOUT(server->Origin(window), QPoint(0, 0), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(server->Size(window), QSize(1920, 1080), 10000);
    // The largest whole scale at which the client area of scale 1 fits the screen, centred.
    const int scale = std::min(1920 / client.width(), 1080 / client.height());
    QVERIFY(scale >= 2);
    const QRect content(
        QPoint((1920 - client.width() * scale) / 2, (1080 - client.height() * scale) / 2),
        client * scale);
    QVERIFY(Relocate(scale));
    // 1080 over the client's height is a little above 2: the whole scale, today's 2x picture.
    QTRY_COMPARE_WITH_TIMEOUT(BlockViolation(plain, Shot(screen.FieldView()), scale), QString(),
                              5000);
    QCOMPARE(screen.Central.x(), content.left());
    QVERIFY(screen.Central.y() > content.top()); // below the menu bar, which tops the content
    QVERIFY(screen.FieldView().bottom() <= content.bottom());
    for (const QPoint &margin : {QPoint(content.left() - 3, 540), QPoint(content.right() + 3, 540),
                                 QPoint(960, content.bottom() + 2)})
        if (QRect(0, 0, 1920, 1080).contains(margin))
            QCOMPARE(Shot({margin, QSize(1, 1)}).pixel(0, 0), face);

    server->Key(leave);
    QTRY_COMPARE_WITH_TIMEOUT(server->Size(window), client, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(server->Origin(window), QPoint(40 + frame.left(), 43 + frame.top()),
                              10000);
    QVERIFY(Relocate(1));
    QCOMPARE(screen.Central, windowed);
}

void EndToEndProjectorTest::fullScreenFillsAProjectorAtAFraction_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1024 by 768") << QSize(1024, 768);
    QTest::newRow("1280 by 800") << QSize(1280, 800);
}

void EndToEndProjectorTest::fullScreenFillsAProjectorAtAFraction()
{
    QFETCH(QSize, size);
    server = std::make_unique<XServer>(size.width(), size.height());
    QVERIFY2(server->Ok(), "Xvfb did not start");
    Program manager("/usr/bin/openbox", *server);
    QVERIFY(WaitFor([&] { return manager.Running(); }, 2000));
    QTest::qWait(500); // openbox takes over the screen
    program = std::make_unique<Program>(UMBRETT_BINARY, *server);
    window = server->FindWindow(Caption);
    QVERIFY(window);
    QMargins frame;
    QVERIFY(WaitFor(
        [&] {
            frame = server->FrameExtents(window);
            return !frame.isNull();
        },
        10000));
    const QSize client = QSize(789, 537).shrunkBy(frame);
    QTRY_COMPARE_WITH_TIMEOUT(server->Size(window), client, 10000);
    QVERIFY(Relocate(1));
    QVERIFY(TakeKeyboard());
    const QString name = QString("full-screen-%1x%2").arg(size.width()).arg(size.height());

    server->Key(XK_F11);
    QTRY_COMPARE_WITH_TIMEOUT(server->Size(window), size, 10000);
    // The largest scale at which the client area fits the screen: here not a whole number.
    const double scale =
        std::min(double(size.width()) / client.width(), double(size.height()) / client.height());
    QVERIFY(scale > 1.2 && scale < 1.6);
    server->Key(XK_Pause);
    QVERIFY(server->FindWindow(PausedCaption) == window);
    QTest::qWait(500); // the last tick and the new size on the screen
    const QImage shot = Shot({QPoint(0, 0), size});
    Keep(shot, "desktop-" + name);
    const QRectF field = FieldIn(shot);
    QVERIFY2(qAbs(field.width() / (600 * scale) - 1) < 0.03,
             qPrintable(QString("the field is %1 wide").arg(field.width())));
    const QPointF spacing = LatticeSpacing(shot, field);
    const QString ions =
        QString("ions %1 by %2 apart, at scale %3").arg(spacing.x()).arg(spacing.y()).arg(scale);
    QVERIFY2(qAbs(spacing.x() / (70 * scale) - 1) < 0.03, qPrintable(ions));
    QVERIFY2(qAbs(spacing.y() / (70 * scale) - 1) < 0.03, qPrintable(ions));
    QVERIFY(QRectF(QPointF(0, 0), QSizeF(size)).contains(field));

    server->Key(XK_F11);
    QTRY_COMPARE_WITH_TIMEOUT(server->Size(window), client, 10000);
    QVERIFY(Relocate(1));
}

QTEST_GUILESS_MAIN(EndToEndProjectorTest)
#include "tst_e2e_projector.moc"
