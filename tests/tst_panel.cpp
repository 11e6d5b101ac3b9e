// The instrument panel: the field buttons, the field bar, the mean velocity and both panels.
#include "ModelFixture.h"
#include "Pictures.h"
#include "TestMain.h"

#include "panel/FieldBar.h"
#include "panel/VelocityPanels.h"

#include <QPushButton>
#include <QRegion>

#include <memory>

namespace {

// A blue segment of the width-2 pen along row `y` (and the row below) from `from` to `to`,
// the end left out; one of no length is the 2 by 2 square.
void HorizontalSegment(QStringList &picture, int y, int from, int to)
{
    const int width = picture[0].size();
    const auto paint = [&](int x) {
        // Columns off the picture are skipped, since an end may lie outside the image: 305 or -6
        // on a bar of 302 columns. Rows are not checked, so `y + 1` must still be a row of the
        // picture.
        if (x >= 0 && x < width)
            picture[y][x] = picture[y + 1][x] = 'B';
    };
    // With equal ends neither loop below runs, so the square is painted here: from 145 it takes
    // columns 145 and 146.
    if (to == from) {
        paint(from);
        paint(from + 1);
    }
    for (int x = from; x < to; ++x)
        paint(x);
    // Leftward, too, the start is painted and the end left out: 145 to 137 paints columns 145 down
    // to 138.
    for (int x = from; x > to; --x)
        paint(x);
}

QStringList Blank(int width, int height)
{
    // Rows come first, so a pixel is picture[y][x]; '.' is white.
    return QStringList(height, QString(width, '.'));
}

// The bar on an otherwise white image, as the rules give it.
QStringList Bar(int end)
{
    // `end` is 145 + 8 * E, truncated: a field of 3.01 gives 169.08 and so 169.
    QStringList picture = Blank(302, 19);
    HorizontalSegment(picture, 10, 145, end);
    return picture;
}

// A panel with its segment and the red 2 by 2 origin mark on top.
QStringList Panel(int height, int endX, int endY)
{
    // The two panels differ by one row: the drift panel is 78 high, the mean panel 79. Both
    // segments start at (52, 36).
    QStringList picture = Blank(113, height);
    if (endY == 36) {
        HorizontalSegment(picture, 36, 52, endX);
    } else { // vertical: two columns wide
        const int step = endY > 36 ? 1 : -1;
        for (int y = 36; y != endY; y += step)
            picture[y][52] = picture[y][53] = 'B';
    }
    // Painted last, so the red covers the segment's first two columns: an end of 58 leaves blue in
    // columns 54 to 57 only.
    for (int y : {36, 37})
        for (int x : {52, 53})
            picture[y][x] = 'R';
    return picture;
}

// Calls the handlers directly, one per character, so it does not depend on the signals being
// connected; buttonsAreWiredToTheirHandlers covers that. Any character other than + and - counts
// as the 0 button.
void Press(TForm1 *window, const QString &presses)
{
    for (const QChar c : presses) {
        if (c == '+')
            window->Button3Click(window->Button3);
        else if (c == '-')
            window->Button2Click(window->Button2);
        else
            window->Button4Click(window->Button4);
    }
}

} // namespace

class PanelTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldButtons_data();
    void fieldButtons();
    void buttonsAreWiredToTheirHandlers();
    void barResiduesStayAfterEComesBack();
    void driftPanel_data();
    void driftPanel();
    void driftResidueSurvivesStart();
    void driftFollowsAtTheNextTick();
    void meanOfFifteenEqualElectrons();
    void reinjectedElectronAddsExactlyZero();
    void meanSegmentTruncatesTowardZero_data();
    void meanSegmentTruncatesTowardZero();
    void meanPanelIsClearedEveryTick();
    void startBlanksOnlyTheMeanPanel();
    void panelsRepaintOnlyWhatCanDiffer_data();
    void panelsRepaintOnlyWhatCanDiffer();

private:
    std::unique_ptr<TForm1> window;
};

void PanelTest::init()
{
    // E, the electrons and the mean velocity live outside the window, so they are put back before
    // each test's window is made. The rows below that count from 3.01 rely on this.
    ResetModel();
    window.reset(NewWindow());
}

void PanelTest::cleanup()
{
    window.reset();
    // The unique_ptr owns the window. Form1 does not, so it is cleared by hand once the window is
    // gone, or it would point at a deleted object.
    Form1 = nullptr;
}

void PanelTest::fieldButtons_data()
{
    QTest::addColumn<QString>("presses"); // '+', '-', '0' in order, from the start
    QTest::addColumn<float>("field");
    QTest::addColumn<int>("end");
    QTest::newRow("at start") << "" << 3.01f << 169;
    QTest::newRow("+ from start") << "+" << 4.0100002f << 177;
    QTest::newRow("- from start") << "-" << 2.01f << 161;
    // From 4 upward floats lie twice as far apart as between 2 and 4, so 3.01 + 1 is rounded, and
    // taking 1 away again does not undo the rounding.
    QTest::newRow("+ then - is not 3.01 again") << "+-" << 3.0100002f << 169;
    QTest::newRow("three - carry the fraction") << "---" << 0.0099999905f << 145;
    QTest::newRow("four -: to the left") << "----" << -0.99000001f << 137;
    QTest::newRow("0 stores +0") << "0" << 0.0f << 145;
    QTest::newRow("0 then + gives whole values") << "0++" << 2.0f << 161;
    // 145 + 8 * 20.01 is 305.08, beyond the last column, 301; the expected bar is cut there.
    QTest::newRow("17 +: overrun on the right") << QString(17, '+') << 20.01f << 305;
    QTest::newRow("21 -: overrun on the left") << QString(21, '-') << -17.99f << 1;
    QTest::newRow("0 then 18 -") << "0" + QString(18, '-') << -18.0f << 1;
    // 145 - 8 * 18.99 is -6.92, which truncates to -6; rounding down would give -7.
    QTest::newRow("22 -: truncated toward zero") << QString(22, '-') << -18.99f << -6;
}

void PanelTest::fieldButtons()
{
    QFETCH(QString, presses);
    QFETCH(float, field);
    QFETCH(int, end);
    // The whole image is compared below, so its ground has to be white before the first bar is
    // drawn.
    Fill(window->Image2->Canvas(), clWhite);
    DrawFieldBar();
    Press(window.get(), presses);
    // Compared by bits, as == would take -0 for +0 and QCOMPARE lets floats differ slightly.
    QVERIFY2(SameBits(E, field), qPrintable(QString::number(double(E), 'g', 10)));
    QCOMPARE(Picture(window->Image2->Canvas()), Bar(end));
}

void PanelTest::buttonsAreWiredToTheirHandlers()
{
    // Real clicks on the buttons here, not calls of the handlers, so a missing or crossed
    // connection shows in E.
    QTest::mouseClick(window->Button3, Qt::LeftButton);
    QVERIFY(SameBits(E, 4.0100002f));
    QTest::mouseClick(window->Button4, Qt::LeftButton);
    QVERIFY(SameBits(E, 0.0f));
    QTest::mouseClick(window->Button2, Qt::LeftButton);
    QVERIFY(SameBits(E, -1.0f));
    // Only row 10 is read. E = -1 ends the bar at 145 - 8 = 137, so columns 138 to 145 are blue.
    QCOMPARE(Picture(window->Image2->Canvas(), 0, 10, 302, 11), Bar(137).mid(10, 1));
}

void PanelTest::barResiduesStayAfterEComesBack()
{
    // Columns 0 to 9 and 300 to 301 are never cleared: long bars leave their ends there.
    Fill(window->Image2->Canvas(), clWhite);
    Press(window.get(), QString(18, '+')); // E = 21.01, X = 313
    // The last press leaves a bar of no length, so any blue beyond columns 145 and 146 is left
    // over from an earlier bar.
    Press(window.get(), "0" + QString(18, '-') + "0");
    QStringList expected = Bar(145);
    for (int y : {10, 11}) {
        expected[y].replace(2, 8, QString(8, 'B'));   // from E = -18: X = 1, the end left out
        expected[y].replace(300, 2, QString(2, 'B')); // from E = 21.01
    }
    QCOMPARE(Picture(window->Image2->Canvas()), expected);
}

void PanelTest::driftPanel_data()
{
    // The end is 52 + 2 * E, truncated: 3.01 gives 58.02 and so 58, and 0.0099999905 gives 52.02,
    // no length at all.
    QTest::addColumn<QString>("presses");
    QTest::addColumn<int>("end");
    QTest::newRow("at start, 3.01") << "" << 58;
    QTest::newRow("-0.99: to the left") << "----" << 50;
    QTest::newRow("0: no length") << "0" << 52;
    QTest::newRow("0.0099999905: no length") << "---" << 52;
    QTest::newRow("30.01 reaches the uncleared columns") << QString(27, '+') << 112;
    QTest::newRow("-40 clipped at the left") << "0" + QString(40, '-') << -28;
}

void PanelTest::driftPanel()
{
    QFETCH(QString, presses);
    QFETCH(int, end);
    Press(window.get(), presses);
    // A press redraws the field bar but not this panel, so the test draws it itself.
    DrawDriftVelocity();
    QCOMPARE(Picture(window->Image4->Canvas()), Panel(78, end, 36));
}

void PanelTest::driftResidueSurvivesStart()
{
    Press(window.get(), QString(27, '+'));
    // This tick draws the long segment, to 52 + 2 * 30.01 = 112.02. Without it there would be
    // nothing to leave behind.
    window->Timer1Timer(nullptr);
    Press(window.get(), "0");
    // Start comes between the two ticks, so the leftover has to outlast both Start and the
    // clearing before the next segment.
    window->Button1Click(nullptr);
    window->Timer1Timer(nullptr);
    QStringList expected = Panel(78, 52, 36);
    for (int y : {36, 37})
        expected[y].replace(110, 2, "BB"); // X = 112 painted columns 110 and 111
    QCOMPARE(Picture(window->Image4->Canvas()), expected);
}

void PanelTest::driftFollowsAtTheNextTick()
{
    window->Timer1Timer(nullptr);
    // The press changes E at once, to 4.01, but the segment stays at 58 until a tick moves it to
    // 52 + 2 * 4.01 = 60.02, so 60.
    Press(window.get(), "+");
    QCOMPARE(Picture(window->Image4->Canvas()), Panel(78, 58, 36)); // not yet
    window->Timer1Timer(nullptr);
    QCOMPARE(Picture(window->Image4->Canvas()), Panel(78, 60, 36));
}

void PanelTest::meanOfFifteenEqualElectrons()
{
    // (50, 60) with speed 10 to the right lands on (60, 60), clear of every ion: no draw.
    Press(window.get(), "0");
    // With E at 0 the field adds no speed, so the mean is exactly 10 and the segment ends at 52 +
    // 5 * 10 = 102.
    for (Electron &electron : Electrons)
        electron.Init(50, 60, 10, 0);
    window->Timer1Timer(nullptr);
    QVERIFY(SameBits(MeanVx, 10.0f));
    QVERIFY(SameBits(MeanVy, 0.0f));
    QCOMPARE(Picture(window->Image3->Canvas()), Panel(79, 102, 36));
}

void PanelTest::reinjectedElectronAddsExactlyZero()
{
    // Fields of both signs, and one no button gives, so that the cancelling does not hang on one
    // lucky rounding.
    for (const float field : {3.01f, -0.99f, 4.0100002f, 123.456f}) {
        E = field;
        ResetMeanVelocity();
        Electron reinjected;
        // A vx of exactly -E cancels against the field and must leave +0, with neither a rounding
        // error nor a -0.
        reinjected.Init(-30, 90, -field, 0);
        AddToMeanVelocity(reinjected);
        QVERIFY(SameBits(MeanVx, 0.0f));
        QVERIFY(SameBits(MeanVy, 0.0f));
    }
}

void PanelTest::meanSegmentTruncatesTowardZero_data()
{
    // The end is (52 + 5 * vx, 36 - 5 * vy), since y grows downward. The finished coordinate is
    // truncated, not the offset: 52 - 10.5 is 41.5 and gives 41, while cutting -10.5 to -10 first
    // would give 42.
    QTest::addColumn<float>("vx");
    QTest::addColumn<float>("vy");
    QTest::addColumn<QPoint>("end");
    QTest::newRow("vx 2.1: 62.5 to 62") << 2.1f << 0.0f << QPoint(62, 36);
    QTest::newRow("vx -2.1: 41.5 to 41, not 42") << -2.1f << 0.0f << QPoint(41, 36);
    QTest::newRow("vy 2.1 points up: 25.5 to 25") << 0.0f << 2.1f << QPoint(52, 25);
    QTest::newRow("vy -2.1 points down: 46.5 to 46") << 0.0f << -2.1f << QPoint(52, 46);
    QTest::newRow("far off: clipped at the edges") << 40.0f << -30.0f << QPoint(252, 186);
}

void PanelTest::meanSegmentTruncatesTowardZero()
{
    QFETCH(float, vx);
    QFETCH(float, vy);
    QFETCH(QPoint, end);
    MeanVx = vx;
    MeanVy = vy;
    DrawMeanVelocity();
    // Slanted and clipped segments are awkward to spell out by hand, so the expected picture is
    // drawn with the same Surface calls: the blue line first, then the red mark of no length over
    // its start.
    Surface expected(113, 79);
    expected.Pen.Width = 2;
    expected.Pen.Color = clBlue;
    expected.MoveTo(52, 36);
    expected.LineTo(end.x(), end.y());
    expected.Pen.Color = clRed;
    expected.MoveTo(52, 36);
    expected.LineTo(52, 36);
    QCOMPARE(Picture(window->Image3->Canvas()), Picture(expected));
    // Horizontal segments are also checked against Panel, which does not use LineTo, so an error
    // in LineTo cannot hide in both pictures.
    if (end.y() == 36)
        QCOMPARE(Picture(window->Image3->Canvas()), Panel(79, end.x(), 36));
}

void PanelTest::meanPanelIsClearedEveryTick()
{
    window->Timer1Timer(nullptr);
    // Black stands for anything an earlier tick may have left. Every pixel must be white again, so
    // this panel has no uncleared columns like the bar and the drift panel.
    Fill(window->Image3->Canvas(), clBlack);
    MeanVx = 0;
    MeanVy = 0;
    DrawMeanVelocity();
    QCOMPARE(Picture(window->Image3->Canvas()), Panel(79, 52, 36));
}

void PanelTest::startBlanksOnlyTheMeanPanel()
{
    Press(window.get(), "++");
    window->Timer1Timer(nullptr);
    const float field = E, vx = MeanVx, vy = MeanVy;
    const QStringList bar = Picture(window->Image2->Canvas());
    const QStringList drift = Picture(window->Image4->Canvas());
    // Makes sure there is something to blank; on an empty panel the check after Start would prove
    // nothing.
    QVERIFY(Picture(window->Image3->Canvas()) != Blank(113, 79));
    window->Button1Click(nullptr);
    QCOMPARE(Picture(window->Image3->Canvas()), Blank(113, 79));
    QCOMPARE(Picture(window->Image2->Canvas()), bar);
    QCOMPARE(Picture(window->Image4->Canvas()), drift);
    QVERIFY(SameBits(E, field) && SameBits(MeanVx, vx) && SameBits(MeanVy, vy));
}

void PanelTest::panelsRepaintOnlyWhatCanDiffer_data()
{
    QTest::addColumn<bool>("bar");        // the field bar, else the drift panel
    QTest::addColumn<QString>("presses"); // between the two drawings
    QTest::addColumn<int>("before");      // the segment's end before and after
    QTest::addColumn<int>("after");
    QTest::newRow("drift, E as it was: nothing") << false << "" << 58 << 58;
    QTest::newRow("drift, one +: the two segments") << false << "+" << 58 << 60;
    QTest::newRow("drift, 0: back to the mark") << false << "0" << 58 << 52;
    QTest::newRow("bar, one -: the two bars") << true << "-" << 169 << 161;
    QTest::newRow("bar, 0 then 0: nothing") << true << "0" << 145 << 145;
}

void PanelTest::panelsRepaintOnlyWhatCanDiffer()
{
    // A panel that only it has drawn on since clears and repaints no more than its last and its
    // new segment, and nothing when they are the same; the pixels are the rules' all the same.
    QFETCH(bool, bar);
    QFETCH(QString, presses);
    QFETCH(int, before);
    QFETCH(int, after);
    const auto draw = [&] {
        if (bar)
            DrawFieldBar();
        else
            DrawDriftVelocity();
    };
    // The "0 then 0" row needs the bar at 145 before the first drawing, while a new model would
    // put it at 169.
    if (bar && before == 145)
        Press(window.get(), "0");
    // The first drawing comes before the listener is set, so only the second one is reported, and
    // the panel has a last segment to compare with.
    draw();
    Surface &canvas = (bar ? window->Image2 : window->Image4)->Canvas();
    QRegion reported;
    // Gathers every changed rectangle in one region, whatever their number and order.
    canvas.OnChange(
        [&](const Rect &r) { reported += QRect(r.Left, r.Top, r.Width(), r.Height()); });
    Press(window.get(), presses); // a press draws the bar itself
    if (!bar)
        draw();
    const TPoint start = bar ? TPoint{145, 10} : TPoint{52, 36};
    QRegion segments;
    for (const int end : {before, after}) {
        // The box includes the pen's width, so it covers both rows of the segment.
        const Rect box = LineBounds(start, {end, start.y}, 2);
        segments += QRect(box.Left, box.Top, box.Width(), box.Height());
    }
    // An unchanged end must report nothing. Otherwise something must be reported, and none of it
    // may lie outside the two boxes.
    if (before == after)
        QVERIFY(reported.isEmpty());
    else
        QVERIFY(!reported.isEmpty() && (reported - segments).isEmpty());
    if (bar)
        QCOMPARE(Picture(canvas), Bar(after));
    else
        QCOMPARE(Picture(canvas), Panel(78, after, 36));
}

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it.
UMBRETT_TEST_MAIN(PanelTest)
#include "tst_panel.moc"
