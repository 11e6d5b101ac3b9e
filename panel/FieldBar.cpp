// DrawFieldBar on Image2, 8 pixels per unit of E from (145, 10).
#include "panel/FieldBar.h"

#include "app/TForm1.h"
#include "model/ExternalField.h"
#include "model/Truncate.h"

namespace {
constexpr int ZeroX = 145;          // the bar's start, under the "0" button [px]
constexpr int BarY = 10;            // [px]
constexpr double PixelsPerUnit = 8; // [px per unit of E]
} // namespace

void DrawFieldBar()
{
    Surface &canvas = Form1->Image2->Canvas();
    canvas.Brush.Color = clWhite;
    canvas.Pen.Color = clWhite;
    canvas.FillRect(10, 1, 300, 20); // leaves columns 0-9, 300-301 and row 0 as they are
    canvas.Pen.Width = 2;
    canvas.Pen.Color = clBlue;
    canvas.MoveTo(ZeroX, BarY);
    canvas.LineTo(Truncate(E * PixelsPerUnit + ZeroX), BarY);
}
