// Sharp scaling of a surface to a size that is not a whole multiple: exact pixels of its rule.
#include "gfx/SharpScale.h"
#include "gfx/Surface.h"

#include <QtTest>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using Pixels = std::vector<std::uint32_t>;

// The rule as it is stated: the surface enlarged k times with nearest neighbour, k the next whole
// scale (1 below scale 1), then each shown pixel the mean of the enlarged pixels it covers,
// weighted by the area of each that lies in it, rounded to the nearest with a half up.
Pixels ByTheRule(const Surface &surface, int shownWidth, int shownHeight)
{
    const int w = surface.Width(), h = surface.Height();
    const int k =
        std::max(1, int(std::ceil(std::max(double(shownWidth) / w, double(shownHeight) / h))));
    const int bigWidth = w * k, bigHeight = h * k;
    const auto big = [&](int x, int y) { return surface.Pixel(x / k, y / k); };
    // Lengths in units of which an enlarged pixel has shown and a shown pixel big ones.
    const auto overlap = [](long long from, long long to, long long at, long long length) {
        return std::max(0LL, std::min(to, (at + 1) * length) - std::max(from, at * length));
    };
    Pixels shown;
    for (int y = 0; y < shownHeight; ++y)
        for (int x = 0; x < shownWidth; ++x) {
            long long sums[3] = {0, 0, 0}, whole = 0;
            for (int by = 0; by < bigHeight; ++by) {
                const long long wy =
                    overlap(y * 1LL * bigHeight, (y + 1LL) * bigHeight, by, shownHeight);
                for (int bx = 0; wy && bx < bigWidth; ++bx) {
                    const long long wx =
                        overlap(x * 1LL * bigWidth, (x + 1LL) * bigWidth, bx, shownWidth);
                    const std::uint32_t c = big(bx, by);
                    sums[0] += wx * wy * ((c >> 16) & 0xFF);
                    sums[1] += wx * wy * ((c >> 8) & 0xFF);
                    sums[2] += wx * wy * (c & 0xFF);
                    whole += wx * wy;
                }
            }
            std::uint32_t pixel = 0xFF000000u;
            for (int c = 0; c < 3; ++c)
                pixel |= std::uint32_t((sums[c] + whole / 2) / whole) << (16 - 8 * c);
            shown.push_back(pixel);
        }
    return shown;
}

Pixels Scaled(const Surface &surface, int shownWidth, int shownHeight)
{
    const SharpScale sharp(surface.Width(), surface.Height(), shownWidth, shownHeight);
    Pixels shown(std::size_t(shownWidth) * shownHeight, 0);
    sharp.Paint(surface.Bits(), shown.data(), {0, 0, shownWidth, shownHeight});
    return shown;
}

// A small picture with what the field view holds: discs, lines of two widths and the four colours.
Surface Fixture()
{
    Surface s(23, 13);
    s.Brush.Color = clRed;
    s.Pen.Color = clBlack;
    s.Pen.Width = 1;
    s.Ellipse(1, 1, 11, 11);
    s.Pen.Width = 2;
    s.Pen.Color = clBlue;
    s.MoveTo(3, 6);
    s.LineTo(9, 6);
    s.Pen.Width = 1;
    s.Pen.Color = clBlack;
    s.MoveTo(13, 0);
    s.LineTo(22, 12);
    s.Brush.Color = clBlue;
    s.FillRect(15, 2, 18, 4);
    return s;
}

QString FirstDifference(const Pixels &got, const Pixels &expected, int width)
{
    for (std::size_t i = 0; i < got.size(); ++i)
        if (got[i] != expected[i])
            return QString("(%1, %2) is %3, the rule gives %4")
                .arg(int(i) % width)
                .arg(int(i) / width)
                .arg(got[i], 8, 16)
                .arg(expected[i], 8, 16);
    return {};
}

} // namespace

class SharpScaleTest : public QObject
{
    Q_OBJECT

private slots:
    void followsTheRule_data();
    void followsTheRule();
    void wholeScalesAreExactBlocks_data();
    void wholeScalesAreExactBlocks();
    void aLineKeepsItsWidthAndEdgesBlurByOnePixelAtMost();
    void aChangeRepaintsJustWhatItTouches();
};

void SharpScaleTest::followsTheRule_data()
{
    QTest::addColumn<QSize>("shown");
    QTest::newRow("1.298, as 1024 by 768 gives") << QSize(30, 17);
    QTest::newRow("1.49, as 1280 by 800 gives") << QSize(34, 19);
    QTest::newRow("2.23, above the next whole scale") << QSize(51, 29);
    QTest::newRow("its own size") << QSize(23, 13);
    QTest::newRow("wider than high") << QSize(40, 14);
    QTest::newRow("0.7, the page in a small view") << QSize(16, 9);
    QTest::newRow("0.3") << QSize(7, 4);
    QTest::newRow("one pixel") << QSize(1, 1);
}

void SharpScaleTest::followsTheRule()
{
    QFETCH(QSize, shown);
    const Surface surface = Fixture();
    const Pixels got = Scaled(surface, shown.width(), shown.height());
    const QString difference =
        FirstDifference(got, ByTheRule(surface, shown.width(), shown.height()), shown.width());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void SharpScaleTest::wholeScalesAreExactBlocks_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
}

void SharpScaleTest::wholeScalesAreExactBlocks()
{
    QFETCH(int, scale);
    const Surface surface = Fixture();
    const int w = surface.Width() * scale, h = surface.Height() * scale;
    const Pixels got = Scaled(surface, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            QCOMPARE(got[std::size_t(y) * w + x],
                     surface.Pixel(x / scale, y / scale) | 0xFF000000u);
}

void SharpScaleTest::aLineKeepsItsWidthAndEdgesBlurByOnePixelAtMost()
{
    // A black column one pixel wide on white, at every place, shown 1.3 times as wide: its ink
    // adds up to 1.3 shown pixels wherever it is, with at most one grey pixel on either side of
    // the black ones, never as one pixel here and two there.
    constexpr int Width = 20, Shown = 26;
    for (int at = 0; at < Width; ++at) {
        Surface surface(Width, 1);
        surface.Brush.Color = clBlack;
        surface.FillRect(at, 0, at + 1, 1);
        const Pixels got = Scaled(surface, Shown, 1);
        int ink = 0, first = Shown, last = -1;
        for (int x = 0; x < Shown; ++x) {
            const int darkness = 255 - int(got[std::size_t(x)] & 0xFF);
            ink += darkness;
            if (darkness) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
        const QString where = QString("a line at %1").arg(at);
        QVERIFY2(std::abs(ink - 255 * Shown / Width) <= 2, qPrintable(where));
        QVERIFY2(last - first <= 2, qPrintable(where)); // 1.3 pixels touch three at most
        for (int x = first + 1; x < last; ++x)
            QVERIFY2(got[std::size_t(x)] == 0xFF000000u, qPrintable(where));
    }
}

void SharpScaleTest::aChangeRepaintsJustWhatItTouches()
{
    // Painting only the shown pixels that a change reaches gives the picture painted whole.
    Surface surface = Fixture();
    const int w = 30, h = 17;
    const SharpScale sharp(surface.Width(), surface.Height(), w, h);
    Pixels shown = Scaled(surface, w, h);
    const Pixels before = shown;
    surface.Brush.Color = clBlue;
    surface.FillRect(6, 4, 9, 5);
    const Rect touched = sharp.Shown({6, 4, 9, 5});
    QVERIFY(touched.Width() <= 5 && touched.Height() <= 3); // 3 by 1 at 1.3 times
    sharp.Paint(surface.Bits(), shown.data(), touched);
    const Pixels whole = Scaled(surface, w, h);
    QVERIFY(shown != before);
    const QString difference = FirstDifference(shown, whole, w);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(sharp.Shown({-5, -5, 0, 40}).Empty(), true); // off the surface
}

QTEST_GUILESS_MAIN(SharpScaleTest)
#include "tst_sharp_scale.moc"
