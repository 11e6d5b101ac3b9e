// Exact pixels of the drawing surface: fills, ellipses, Bresenham lines, pens and clipping.
#include "Pictures.h"
#include "PixelRules.h"
#include "TestMain.h"

#include <climits>

// Paints on small surfaces and compares what is left, either with pictures spelled out as rows of
// characters or, pixel by pixel, with a second statement of the rule (EllipseRule, RuleCanvas). A
// slot whose name ends in _data fills the table for the slot named without that ending, and Qt
// Test runs that slot once per row. The tables store corners and line ends in a QRect merely as
// four numbers, so its width and height hold the second x and y. Each test builds its own
// surfaces. The last two slots look at how a surface tells others that it was painted on: its
// stamp and its change callback.
class SurfaceTest : public QObject
{
    Q_OBJECT

private slots:
    void startsWhite();
    void fillRect_data();
    void fillRect();
    void ellipse_data();
    void ellipse();
    void ellipseCornersInAnyOrder_data();
    void ellipseCornersInAnyOrder();
    void electronDiscCoversExactlyTheEraseSquare();
    void emptyEllipseDrawsNothing();
    void clippedEllipseKeepsItsPixels();
    void ellipseFollowsItsRuleInEveryBox();
    void tallEllipseFollowsItsRule_data();
    void tallEllipseFollowsItsRule();
    void line_data();
    void line();
    void lineMovesTheCurrentPoint();
    void lineFarOffTheSurfaceEnds();
    void straightLinesFollowTheRule();
    void stampChangesWithEveryPaintingOperation();
    void changesAreReportedClipped();
};

// The picture holds one string per row and one character per column, with a dot for white. Unequal
// sides would show width and height being swapped.
void SurfaceTest::startsWhite()
{
    Surface surface(3, 2);
    QCOMPARE(surface.Width(), 3);
    QCOMPARE(surface.Height(), 2);
    QCOMPARE(Picture(surface), QStringList({"...", "..."}));
}

// The four numbers come back from the QRect as they went in, even where they make no valid
// rectangle: (4, 1, 2, 3) reaches FillRect as left 4 and right 2.
void SurfaceTest::fillRect_data()
{
    QTest::addColumn<QRect>("corners"); // left, top, right, bottom as x, y, width, height
    QTest::addColumn<QStringList>("expected");
    // Left 1 and right 4 fill columns 1 to 3, top 1 and bottom 3 fill rows 1 and 2: 3 by 2 pixels.
    QTest::newRow("right and bottom edges excluded")
        << QRect(1, 1, 4, 3) << QStringList({"......", ".RRR..", ".RRR..", "......"});
    QTest::newRow("clipped at every edge")
        << QRect(-5, -5, 50, 50) << QStringList({"RRRRRR", "RRRRRR", "RRRRRR", "RRRRRR"});
    QTest::newRow("right left of left is empty")
        << QRect(4, 1, 2, 3) << QStringList({"......", "......", "......", "......"});
    QTest::newRow("zero height is empty")
        << QRect(1, 2, 4, 2) << QStringList({"......", "......", "......", "......"});
    // Left is 6 on a surface 6 wide, so the fill starts at the first column past the edge;
    // clipping that is off by one would paint column 5.
    QTest::newRow("wholly outside")
        << QRect(6, 0, 9, 4) << QStringList({"......", "......", "......", "......"});
}

void SurfaceTest::fillRect()
{
    QFETCH(QRect, corners);
    QFETCH(QStringList, expected);
    Surface surface(6, 4);
    surface.Brush.Color = clRed;
    surface.Pen.Color = clBlue; // a fill ignores the pen
    surface.FillRect(corners.x(), corners.y(), corners.width(), corners.height());
    QCOMPARE(Picture(surface), expected);
}

// In the pictures K is the outline, B the filling and a dot an untouched pixel. Right and bottom
// are excluded here too: the box (0, 0)-(10, 10) fills columns and rows 0 to 9.
void SurfaceTest::ellipse_data()
{
    QTest::addColumn<QRect>("box"); // left, top, right, bottom
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("electron disc 10 by 10") << QRect(0, 0, 10, 10) << 1
                                            << QStringList({"...KKKK...", //
                                                            ".KKBBBBKK.", //
                                                            ".KBBBBBBK.", //
                                                            "KBBBBBBBBK", //
                                                            "KBBBBBBBBK", //
                                                            "KBBBBBBBBK", //
                                                            "KBBBBBBBBK", //
                                                            ".KBBBBBBK.", //
                                                            ".KKBBBBKK.", //
                                                            "...KKKK..."});
    QTest::newRow("odd sizes 7 by 5") << QRect(0, 0, 7, 5) << 1
                                      << QStringList({".KKKKK.", //
                                                      "KBBBBBK", //
                                                      "KBBBBBK", //
                                                      "KBBBBBK", //
                                                      ".KKKKK."});
    // Both rows of the thicker outline lie within the box: rows 0 and 1 are all outline, and the
    // filling first shows in row 2.
    QTest::newRow("pen of width 2") << QRect(0, 0, 12, 8) << 2
                                    << QStringList({"...KKKKKK...", //
                                                    ".KKKKKKKKKK.", //
                                                    "KKKBBBBBBKKK", //
                                                    "KKBBBBBBBBKK", //
                                                    "KKBBBBBBBBKK", //
                                                    "KKKBBBBBBKKK", //
                                                    ".KKKKKKKKKK.", //
                                                    "...KKKKKK..."});
}

void SurfaceTest::ellipse()
{
    QFETCH(QRect, box);
    QFETCH(int, penWidth);
    QFETCH(QStringList, expected);
    // Works because the boxes start at (0, 0): right and bottom are then also the size, and the
    // picture covers exactly the box.
    Surface surface(box.width(), box.height());
    surface.Pen.Width = penWidth;
    surface.Pen.Color = clBlack;
    surface.Brush.Color = clBlue;
    surface.Ellipse(box.x(), box.y(), box.width(), box.height());
    QCOMPARE(Picture(surface), expected);
}

// The four rows name the same box, columns 2 to 11 and rows 3 to 12, from each of its corners in
// turn.
void SurfaceTest::ellipseCornersInAnyOrder_data()
{
    QTest::addColumn<QRect>("corners"); // x1, y1, x2, y2
    QTest::newRow("top-left, bottom-right") << QRect(2, 3, 12, 13);
    QTest::newRow("bottom-left, top-right") << QRect(2, 13, 12, 3);
    QTest::newRow("bottom-right, top-left") << QRect(12, 13, 2, 3);
    QTest::newRow("top-right, bottom-left") << QRect(12, 3, 2, 13);
}

void SurfaceTest::ellipseCornersInAnyOrder()
{
    QFETCH(QRect, corners);
    // The pens of both surfaces keep their defaults and the brushes are set alike, so a difference
    // can come only from the order of the corners.
    Surface reference(16, 16), surface(16, 16);
    reference.Brush.Color = surface.Brush.Color = clBlue;
    reference.Ellipse(2, 3, 12, 13);
    surface.Ellipse(corners.x(), corners.y(), corners.width(), corners.height());
    QCOMPARE(Picture(surface), Picture(reference));
}

void SurfaceTest::electronDiscCoversExactlyTheEraseSquare()
{
    // An electron at (20, 20) is drawn in (15, 25)-(25, 15) and erased by the square 15..24.
    Surface surface(40, 40);
    surface.Brush.Color = clBlue;
    // The y values are given bottom first, so this also relies on Ellipse putting its corners in
    // order.
    surface.Ellipse(15, 25, 25, 15);
    const QStringList drawn = Painted(surface);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (x < 15 || x >= 25 || y < 15 || y >= 25)
                QCOMPARE(drawn[y][x], QChar('.'));
    // The top row of the disc is 4 pixels wide, columns 18 to 21, and row 19 spans all 10. The
    // disc thus reaches both sides of the square, and a smaller erase square would leave pixels
    // behind.
    QCOMPARE(drawn[15].mid(15, 10), QString("...####..."));
    QCOMPARE(drawn[19].mid(15, 10), QString("##########"));
    surface.Brush.Color = clWhite;
    surface.FillRect(15, 15, 25, 25);
    // Comparing with a fresh surface shows that nothing of the disc, outline included, outlives
    // the erasing.
    QCOMPARE(Painted(surface), Painted(Surface(40, 40)));
}

// The first box has no width (x 2 to 2), the second no height (y 5 to 5). Not even an outline may
// appear.
void SurfaceTest::emptyEllipseDrawsNothing()
{
    Surface surface(8, 8);
    surface.Brush.Color = clBlue;
    surface.Ellipse(2, 2, 2, 6);
    surface.Ellipse(1, 5, 7, 5);
    QCOMPARE(Picture(surface), Picture(Surface(8, 8)));
}

void SurfaceTest::clippedEllipseKeepsItsPixels()
{
    // The outline near a clipped edge depends on pixels off the surface: it must not move there.
    for (const int penWidth : {1, 2}) {
        // The small surface cuts the disc on all four sides: moved, it spans columns -5 to 14 and
        // rows -6 to 13, of which 0 to 11 and 0 to 8 are in view.
        Surface whole(30, 30), clipped(12, 9);
        for (Surface *s : {&whole, &clipped}) {
            s->Pen.Width = penWidth;
            s->Pen.Color = clBlack;
            s->Brush.Color = clRed;
        }
        whole.Ellipse(5, 5, 25, 25);
        clipped.Ellipse(-5, -6, 15, 14); // the same disc moved by (-10, -11)
        // The window from (10, 11) to (22, 20) is 12 by 9, the size of the clipped surface, and
        // its corner (10, 11) is the clipped surface's (0, 0).
        QCOMPARE(Picture(clipped), Picture(whole, 10, 11, 22, 20));
    }
}

namespace {

// The first pixel of the surface that is not as the rule gives it, or an empty string.
QString Mismatch(const Surface &surface, const EllipseRule &rule)
{
    // Goes row by row, so the pixel named is the leftmost one of the topmost wrong row.
    for (int j = 0; j < surface.Height(); ++j)
        for (int i = 0; i < surface.Width(); ++i) {
            // The colours are fixed here: a caller must start from a white surface and draw with a
            // black pen and a red brush, or correct pixels are reported as wrong.
            const TColor expected = !rule.Inside(i, j)   ? clWhite
                                    : rule.Outline(i, j) ? clBlack
                                                         : clRed;
            if (surface.Pixel(i, j) != expected)
                return QString("box %1 by %2 at (%3, %4), pen %5: pixel (%6, %7) is %8")
                    .arg(rule.r - rule.l)
                    .arg(rule.b - rule.t)
                    .arg(rule.l)
                    .arg(rule.t)
                    .arg(rule.w)
                    .arg(i)
                    .arg(j)
                    .arg(surface.Pixel(i, j), 6, 16, QChar('0'));
        }
    return {};
}

} // namespace

void SurfaceTest::ellipseFollowsItsRuleInEveryBox()
{
    // Every box up to 23 by 23, whole or cut by an edge, with pens 1 to 3, pixel for pixel. The
    // surface keeps the rows of a shape once worked out: the first place draws from new rows, the
    // others from kept ones, the three pens of a size are kept side by side, and the next size
    // takes the places of older ones.
    Surface surface(30, 24);
    surface.Pen.Color = clBlack;
    // The order of the loops matters: size outside, then place, then pen, so that a size comes
    // back at four places before the next one. That makes 24 * 24 * 4 * 3 = 6912 ellipses, sizes
    // of zero included.
    for (int width = 0; width <= 23; ++width)
        for (int height = 0; height <= 23; ++height)
            for (const QPoint at : {QPoint(3, 2), QPoint(-7, 5), QPoint(14, -9), QPoint(9, 4)})
                for (int w = 1; w <= 3; ++w) {
                    // The surface still holds the ellipse before, so it is made white again first;
                    // the brush must then go back to red before the drawing.
                    surface.Brush.Color = clWhite;
                    surface.FillRect(0, 0, 30, 24);
                    surface.Pen.Width = w;
                    surface.Brush.Color = clRed;
                    surface.Ellipse(at.x(), at.y(), at.x() + width, at.y() + height);
                    const QString mismatch =
                        Mismatch(surface, {at.x(), at.y(), at.x() + width, at.y() + height, w});
                    if (!mismatch.isEmpty())
                        QFAIL(qPrintable(mismatch));
                }
}

// The box of 300 by 280 is centred on (60, 40), and the 120 by 100 surface lies well inside its
// outline, so those two rows see just filling. The box 41 wide brings its left and right outline
// into view, at columns 40 and 80.
void SurfaceTest::tallEllipseFollowsItsRule_data()
{
    QTest::addColumn<QRect>("box"); // left, top, right, bottom
    QTest::addColumn<int>("penWidth");
    // Taller than the shapes whose rows are kept: only the visible rows are worked out.
    QTest::newRow("300 by 280, cut on every side, pen 1") << QRect(-90, -100, 210, 180) << 1;
    QTest::newRow("300 by 280, cut on every side, pen 2") << QRect(-90, -100, 210, 180) << 2;
    QTest::newRow("41 by 900, top and bottom cut, pen 3") << QRect(40, -400, 81, 500) << 3;
    QTest::newRow("1 by 500, a single column") << QRect(7, -200, 8, 300) << 1;
}

void SurfaceTest::tallEllipseFollowsItsRule()
{
    QFETCH(QRect, box);
    QFETCH(int, penWidth);
    Surface surface(120, 100);
    surface.Pen.Width = penWidth;
    surface.Pen.Color = clBlack;
    surface.Brush.Color = clRed;
    surface.Ellipse(box.x(), box.y(), box.width(), box.height());
    const QString mismatch =
        Mismatch(surface, {box.x(), box.y(), box.width(), box.height(), penWidth});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// The end point is left out: from (0, 0) to (7, 3) the row is 3x/7 rounded, which gives rows 0, 0,
// 1, 1, 2, 2, 3 for x 0 to 6, and (7, 3) stays white.
void SurfaceTest::line_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("ends"); // x0, y0, x1, y1
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("shallow, right and down, end left out")
        << QSize(8, 5) << QRect(0, 0, 7, 3) << 1
        << QStringList({"##......", "..##....", "....##..", "......#.", "........"});
    // The path is the same, but now (0, 0) is the end left out and (7, 3) is painted.
    QTest::newRow("the same segment backwards")
        << QSize(8, 5) << QRect(7, 3, 0, 0) << 1
        << QStringList({".#......", "..##....", "....##..", "......##", "........"});
    QTest::newRow("steep, down") << QSize(6, 8) << QRect(1, 0, 4, 7) << 1
                                 << QStringList({".#....", ".#....", "..#...", "..#...", "...#..",
                                                 "...#..", "....#.", "......"});
    QTest::newRow("steep, up") << QSize(6, 8) << QRect(4, 7, 1, 0) << 1
                               << QStringList({"......", ".#....", "..#...", "..#...", "...#..",
                                               "...#..", "....#.", "....#."});
    QTest::newRow("shallow, right and up")
        << QSize(8, 5) << QRect(0, 4, 7, 1) << 1
        << QStringList({"........", "......#.", "....##..", "..##....", "##......"});
    QTest::newRow("steep, left and down") << QSize(6, 8) << QRect(5, 0, 0, 7) << 1
                                          << QStringList({".....#", "....#.", "....#.", "...#..",
                                                          "..#...", ".#....", ".#....", "......"});
    // The second row of a pen of width 2 goes below the path, here rows 1 and 2. The length does
    // not grow with the pen: columns 1 to 5, the end at 6 left out as before.
    QTest::newRow("horizontal, width 2: two rows, flat ends")
        << QSize(8, 5) << QRect(1, 1, 6, 1) << 2
        << QStringList({"........", ".#####..", ".#####..", "........", "........"});
    QTest::newRow("vertical, width 2: two columns")
        << QSize(6, 8) << QRect(2, 1, 2, 6) << 2
        << QStringList(
               {"......", "..##..", "..##..", "..##..", "..##..", "..##..", "......", "......"});
    // The path runs through rows 1, 2, 2, 3, 3 in columns 1 to 5, and each column paints its path
    // row and the one below, so column 2 has rows 2 and 3.
    QTest::newRow("diagonal, width 2: below the path")
        << QSize(8, 6) << QRect(1, 1, 6, 4) << 2
        << QStringList({"........", ".#......", ".###....", "..####..", "....##..", "........"});
    QTest::newRow("diagonal, width 3: one above, one below")
        << QSize(8, 6) << QRect(1, 1, 6, 4) << 3
        << QStringList({".#......", ".###....", ".#####..", "..####..", "....##..", "........"});
    QTest::newRow("no length, width 1: nothing")
        << QSize(4, 4) << QRect(1, 1, 1, 1) << 1 << QStringList({"....", "....", "....", "...."});
    // With a wider pen a segment without length still leaves a mark, from the point to the right
    // and down: columns and rows 1 and 2.
    QTest::newRow("no length, width 2: the 2 by 2 mark")
        << QSize(4, 4) << QRect(1, 1, 1, 1) << 2 << QStringList({"....", ".##.", ".##.", "...."});
    QTest::newRow("no length, width 3: centred square")
        << QSize(6, 6) << QRect(2, 2, 2, 2) << 3
        << QStringList({"......", ".###..", ".###..", ".###..", "......", "......"});
    QTest::newRow("clipped at the edges")
        << QSize(5, 3) << QRect(-3, 1, 9, 1) << 2 << QStringList({".....", "#####", "#####"});
}

void SurfaceTest::line()
{
    QFETCH(QSize, size);
    QFETCH(QRect, ends);
    QFETCH(int, penWidth);
    QFETCH(QStringList, expected);
    Surface surface(size.width(), size.height());
    surface.Pen.Width = penWidth;
    surface.Pen.Color = clBlue;
    surface.MoveTo(ends.x(), ends.y());
    surface.LineTo(ends.width(), ends.height());
    QCOMPARE(Painted(surface), expected);
}

void SurfaceTest::lineMovesTheCurrentPoint()
{
    Surface surface(8, 3);
    surface.Pen.Color = clRed;
    // The first line leaves (3, 1) out and the second starts by painting it, so joined segments
    // have no gap: columns 0 to 5 are red. The current point ends on (6, 1), itself not painted.
    surface.MoveTo(0, 1);
    surface.LineTo(3, 1);
    surface.LineTo(6, 1); // goes on from (3, 1)
    QCOMPARE(Picture(surface), QStringList({"........", "RRRRRR..", "........"}));
    QCOMPARE(surface.PenPos.x, 6);
    QCOMPARE(surface.PenPos.y, 1);
}

void SurfaceTest::lineFarOffTheSurfaceEnds()
{
    // A bar for a huge field ends at the edge of the surface instead of walking to INT_MAX.
    Surface surface(10, 3);
    surface.Pen.Width = 2;
    surface.MoveTo(4, 1);
    surface.LineTo(INT_MAX, 1);
    surface.MoveTo(4, 0);
    // The distance from 4 to INT_MIN does not fit in an int, so this end also catches arithmetic
    // that overflows. Row 1 comes out full because both bars, two rows high, cover it: columns 4
    // to 9 from the first and 0 to 4 from this one.
    surface.LineTo(INT_MIN, 0);
    QCOMPARE(Painted(surface), QStringList({"#####.....", "##########", "....######"}));
}

void SurfaceTest::straightLinesFollowTheRule()
{
    // Horizontal and vertical segments are filled as one rectangle: the same pixels as the path
    // walked point by point, for every pen, length and direction, on and off the edges, and the
    // rectangle reported is the box of what was painted.
    for (int w = 1; w <= 4; ++w)
        for (int length = -7; length <= 7; ++length)
            for (const bool horizontal : {true, false})
                for (const QPoint from : {QPoint(4, 3), QPoint(0, 0), QPoint(-2, 9), QPoint(11, -1),
                                          QPoint(5, -2), QPoint(12, 9)}) {
                    const QPoint to = from + (horizontal ? QPoint(length, 0) : QPoint(0, length));
                    Surface surface(12, 10);
                    // The reference for the same segment; it gets the same pen and the same calls
                    // as the surface.
                    RuleCanvas rules(12, 10);
                    QRect reported;
                    // Unites whatever is reported, so one rectangle or several count alike.
                    // Joining a null QRect with another gives the other.
                    surface.OnChange([&](const Rect &r) {
                        reported |= QRect(r.Left, r.Top, r.Width(), r.Height());
                    });
                    surface.Pen.Width = rules.Pen.Width = w;
                    surface.Pen.Color = rules.Pen.Color = clBlue;
                    surface.MoveTo(from.x(), from.y());
                    rules.MoveTo(from.x(), from.y());
                    surface.LineTo(to.x(), to.y());
                    rules.LineTo(to.x(), to.y());
                    const QString what = QString("pen %1 from (%2, %3) to (%4, %5)")
                                             .arg(w)
                                             .arg(from.x())
                                             .arg(from.y())
                                             .arg(to.x())
                                             .arg(to.y());
                    QRect painted;
                    const Rect bounds = LineBounds({from.x(), from.y()}, {to.x(), to.y()}, w);
                    for (int y = 0; y < 10; ++y)
                        for (int x = 0; x < 12; ++x) {
                            // The reference pixels lie row by row, 12 to a row; the mask drops
                            // their top byte, which Pixel does not give.
                            const TColor expected = rules.Bits()[y * 12 + x] & 0xFFFFFFu;
                            QVERIFY2(surface.Pixel(x, y) == expected, qPrintable(what));
                            if (expected != clWhite) {
                                painted |= QRect(x, y, 1, 1);
                                // LineBounds is checked one way: it must hold each painted pixel,
                                // with right and bottom excluded, but it may be larger.
                                QVERIFY2(x >= bounds.Left && x < bounds.Right && y >= bounds.Top &&
                                             y < bounds.Bottom,
                                         qPrintable(what + ": outside LineBounds"));
                            }
                        }
                    // Exact, unlike the bounds: pen 2 from (4, 3) to (7, 3) must report columns 4
                    // to 6 and rows 3 to 4. If nothing is painted, both rectangles stay null and
                    // are equal.
                    QVERIFY2(reported == painted, qPrintable(what));
                }
}

void SurfaceTest::stampChangesWithEveryPaintingOperation()
{
    Surface a(10, 10), b(10, 10);
    // Two blank surfaces of one size look the same but must differ in stamp, so a stamp also tells
    // surfaces apart.
    QVERIFY(a.Stamp() != b.Stamp());
    unsigned long long last = a.Stamp();
    // Each call also takes the current stamp as the new starting point, so a check covers just
    // what was done since the one before.
    const auto changed = [&] {
        const bool differs = a.Stamp() != last && a.Stamp() != b.Stamp();
        last = a.Stamp();
        return differs;
    };
    a.MoveTo(2, 2);
    QVERIFY(!changed()); // the current point is no pixel
    a.LineTo(5, 2);
    QVERIFY(changed());
    a.LineTo(5, 2); // paints nothing with a pen of width 1, and still counts
    QVERIFY(changed());
    // A new stamp therefore does not prove that a pixel differs; an unchanged one is what says
    // that nothing was painted.
    a.FillRect(20, 20, 30, 30); // off the surface
    QVERIFY(changed());
    a.Ellipse(1, 1, 6, 6);
    QVERIFY(changed());
    a.Pen.Color = clRed;
    a.Brush.Color = clBlue;
    QVERIFY(!changed()); // settings are no pixels either
}

void SurfaceTest::changesAreReportedClipped()
{
    Surface surface(20, 10);
    QList<QRect> reported;
    surface.OnChange(
        [&](const Rect &r) { reported << QRect(r.Left, r.Top, r.Width(), r.Height()); });
    surface.FillRect(-5, 2, 4, 6);
    // The box reaches to (25, 15) on a surface of 20 by 10, so the report is cut to columns 15 to
    // 19 and rows 5 to 9.
    surface.Ellipse(15, 5, 25, 15);
    surface.MoveTo(3, 3);
    surface.LineTo(3, 3); // width 1, no length: nothing painted, nothing reported
    surface.Pen.Width = 2;
    // Starts at (3, 3), where the line without length left the current point, and paints columns 3
    // to 7 of rows 3 and 4.
    surface.LineTo(8, 3);
    surface.FillRect(30, 0, 40, 5); // off the surface
    // Three painting calls reach the surface and give three rectangles in the order of the calls;
    // MoveTo and the two calls that paint nothing add none.
    QCOMPARE(reported, QList<QRect>({QRect(0, 2, 4, 4), QRect(15, 5, 5, 5), QRect(3, 3, 5, 2)}));
}

// The moc file is included at the end because the class with Q_OBJECT is declared in this source
// file, not in a header, and its generated code needs that declaration before it.
UMBRETT_TEST_MAIN(SurfaceTest)
#include "tst_surface.moc"
