// A panel's blue segment from a fixed start, redrawn clearing only what can have changed.
#pragma once

#include "gfx/Surface.h"

struct SegmentPanel
{
    Rect Cleared;                 // what the rules clear to white before every drawing
    TPoint Start;                 // of the segment
    bool Mark;                    // a red 2 by 2 mark on the start, over the segment
    unsigned long long Stamp = 0; // the surface's stamp once this panel had drawn on it
    TPoint End{};                 // of the segment then
};

// Clears panel.Cleared, draws the segment to `end` with a pen of width 2, then the mark. When
// nothing has drawn on the surface since this panel did, only the last segment's pixels can lie
// in the cleared rectangle: clearing those gives the same pixels, and an unchanged segment needs
// nothing at all. What lies outside the cleared rectangle stays as the rules leave it.
void DrawSegmentPanel(Surface &canvas, SegmentPanel &panel, TPoint end);
