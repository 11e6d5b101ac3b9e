// DrawMeanVelocity and DrawDriftVelocity: a blue segment from (52, 36) with a red origin mark.
#include "panel/VelocityPanels.h"

#include "app/TForm1.h"
#include "model/ExternalField.h"
#include "model/Truncate.h"
#include "panel/MeanVelocity.h"

namespace {

constexpr int OriginX = 52;      // start of both segments [px]
constexpr int OriginY = 36;      // [px]
constexpr double MeanScale = 5;  // [panel px per field px per tick]
constexpr double DriftScale = 2; // [panel px per unit of E]

void DrawSegment(Surface &canvas, int clearRight, int x, int y)
{
    canvas.Brush.Color = clWhite;
    canvas.Pen.Color = clWhite;
    canvas.FillRect(0, 0, clearRight, 100);
    canvas.Pen.Width = 2;
    canvas.Pen.Color = clBlue;
    canvas.MoveTo(OriginX, OriginY);
    canvas.LineTo(x, y);
    canvas.Pen.Width = 2;
    canvas.Pen.Color = clRed;
    canvas.MoveTo(OriginX, OriginY);
    canvas.LineTo(OriginX, OriginY); // a 2 by 2 mark
}

} // namespace

void DrawMeanVelocity()
{
    const int y = Truncate(OriginY - MeanVy * MeanScale);
    const int x = Truncate(MeanVx * MeanScale + OriginX);
    DrawSegment(Form1->Image3->Canvas(), 150, x, y); // clears more than the whole panel
}

void DrawDriftVelocity()
{
    // Columns 110 to 112 are never cleared and keep what a long segment once left there.
    DrawSegment(Form1->Image4->Canvas(), 110, Truncate(E * DriftScale + OriginX), OriginY);
}
