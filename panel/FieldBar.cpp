// DrawFieldBar on Image2, 8 pixels per unit of E from (145, 10).
#include "panel/FieldBar.h"

#include "app/TForm1.h"
#include "model/ExternalField.h"
#include "model/Truncate.h"
#include "panel/Segment.h"

namespace {
constexpr int ZeroX = 145;          // the bar's start, under the "0" button [px]
constexpr int BarY = 10;            // [px]
constexpr double PixelsPerUnit = 8; // [px per unit of E]

// Columns 0-9, 300-301 and row 0 lie outside the cleared rectangle and keep what long bars left.
SegmentPanel Bar{{10, 1, 300, 20}, {ZeroX, BarY}, false};
} // namespace

void DrawFieldBar()
{
    DrawSegmentPanel(Form1->Image2->Canvas(), Bar, {Truncate(E * PixelsPerUnit + ZeroX), BarY});
}
