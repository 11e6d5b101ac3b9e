// Build tool: draws the program's icon for one size with the field view's own drawing rules.
#include "gfx/Surface.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr TColor Grey = 0x808080;

long Round(double value)
{
    return std::lround(value);
}

// The picture of the 32-pixel icon at another size: two by two ions of the lattice and a free
// electron between them, in a grey frame with cut corners. Each glyph is centred on a pixel or
// on a pixel corner as its width is odd or even, so that it comes out symmetric at every size.
struct Geometry
{
    int frame;          // [px] width of the grey frame, and of the cut corners
    int outline;        // [px] pen of the discs' outlines
    int ionNear;        // [px] centre of the ions near the top or the left edge
    int ionRadius;      // [px] the disc is 2 * ionRadius + 1 wide
    int plusStroke;     // [px], odd
    int plusArm;        // [px] beside the centre
    int electronRadius; // [px] the disc is 2 * electronRadius wide, around the icon's middle
    int minusArm;       // [px] beside the middle
};

Geometry For(int size)
{
    const double k = size / 32.0; // the 32-pixel icon is the pattern
    Geometry g;
    g.frame = std::max(1, size / 32);
    g.outline = std::max(1, size / 48);
    g.ionNear = int(Round(7 * k));
    g.ionRadius = int(5.5 * k - 0.5); // down: a gap stays between the discs and the frame
    g.plusStroke = 2 * (size / 64) + 1;
    g.plusArm = std::max(1, int(Round(0.6 * g.ionRadius)));
    g.electronRadius = std::max(2, int(Round(4 * k)));
    g.minusArm = std::max(1, int(Round(0.7 * g.electronRadius)));
    return g;
}

QImage Draw(int size)
{
    const Geometry g = For(size);
    Surface s(size, size);
    s.Brush.Color = Grey;
    s.FillRect(0, 0, size, size);
    s.Brush.Color = clWhite;
    s.FillRect(g.frame, g.frame, size - g.frame, size - g.frame);

    const int far = size - 1 - g.ionNear;
    for (const int x : {g.ionNear, far})
        for (const int y : {g.ionNear, far}) {
            s.Pen.Width = g.outline;
            s.Pen.Color = clBlack;
            s.Brush.Color = clRed;
            s.Ellipse(x - g.ionRadius, y - g.ionRadius, x + g.ionRadius + 1, y + g.ionRadius + 1);
            s.Pen.Width = g.plusStroke; // an odd pen lies centred on its line
            s.Pen.Color = clBlue;
            s.MoveTo(x - g.plusArm, y);
            s.LineTo(x + g.plusArm + 1, y);
            s.MoveTo(x, y - g.plusArm);
            s.LineTo(x, y + g.plusArm + 1);
        }

    const int middle = size / 2; // the electron lies around the corner between pixels middle - 1
    const int r = g.electronRadius;
    s.Pen.Width = g.outline;
    s.Pen.Color = size < 20 ? clBlue : clBlack; // a black ring would leave no blue at 16 pixels
    s.Brush.Color = clBlue;
    s.Ellipse(middle - r, middle - r, middle + r, middle + r);
    s.Pen.Width = 2 * std::max(1, size / 48); // even: as many rows above the middle as below
    s.Pen.Color = clRed;
    s.MoveTo(middle - g.minusArm, middle - 1);
    s.LineTo(middle + g.minusArm, middle - 1);

    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, 0xFF000000u | s.Pixel(x, y));
    for (int j = 0; j < g.frame; ++j) // the cut corners
        for (int i = 0; i < g.frame; ++i)
            for (const int x : {i, size - 1 - i})
                for (const int y : {j, size - 1 - j})
                    image.setPixel(x, y, 0);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: %s SIZE ICON.png (SIZE from 16 to 1024)\n", argv[0]);
        return 2;
    }
    if (!Draw(size).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
