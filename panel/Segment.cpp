// DrawSegmentPanel: the rules' clearing, segment and mark, narrowed to what can differ.
#include "panel/Segment.h"

namespace {
constexpr int SegmentPen = 2; // [px]
}

void DrawSegmentPanel(Surface &canvas, SegmentPanel &panel, TPoint end)
{
    const bool untouched = canvas.Stamp() == panel.Stamp; // stamps differ between surfaces too
    canvas.Brush.Color = clWhite;
    if (untouched && end.x == panel.End.x && end.y == panel.End.y) {
        // The same pixels again: only the settings the drawing leaves behind.
        canvas.Pen.Width = SegmentPen;
        canvas.Pen.Color = panel.Mark ? clRed : clBlue;
        canvas.PenPos = panel.Mark ? panel.Start : end;
        return;
    }
    const Rect cleared =
        untouched ? LineBounds(panel.Start, panel.End, SegmentPen).Intersected(panel.Cleared)
                  : panel.Cleared;
    canvas.Pen.Color = clWhite;
    canvas.FillRect(cleared.Left, cleared.Top, cleared.Right, cleared.Bottom);
    canvas.Pen.Width = SegmentPen;
    canvas.Pen.Color = clBlue;
    canvas.MoveTo(panel.Start.x, panel.Start.y);
    canvas.LineTo(end.x, end.y);
    if (panel.Mark) {
        canvas.Pen.Width = SegmentPen;
        canvas.Pen.Color = clRed;
        canvas.MoveTo(panel.Start.x, panel.Start.y);
        canvas.LineTo(panel.Start.x, panel.Start.y);
    }
    panel.Stamp = canvas.Stamp();
    panel.End = end;
}
