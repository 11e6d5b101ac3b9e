// DrawMeanVelocity and DrawDriftVelocity: a blue segment from (52, 36) with a red origin mark.
#include "panel/VelocityPanels.h"

#include "app/TForm1.h"
#include "model/ExternalField.h"
#include "model/Truncate.h"
#include "panel/MeanVelocity.h"
#include "panel/Segment.h"

namespace {

constexpr int OriginX = 52;      // start of both segments [px]
constexpr int OriginY = 36;      // [px]
constexpr double MeanScale = 5;  // [panel px per field px per tick]
constexpr double DriftScale = 2; // [panel px per unit of E]

SegmentPanel Mean{{0, 0, 150, 100}, {OriginX, OriginY}, true}; // more than the whole panel
// Columns 110 to 112 are never cleared and keep what a long segment once left there.
SegmentPanel Drift{{0, 0, 110, 100}, {OriginX, OriginY}, true};

} // namespace

void DrawMeanVelocity()
{
    const int y = Truncate(OriginY - MeanVy * MeanScale);
    const int x = Truncate(MeanVx * MeanScale + OriginX);
    DrawSegmentPanel(Form1->Image3->Canvas(), Mean, {x, y});
}

void DrawDriftVelocity()
{
    DrawSegmentPanel(Form1->Image4->Canvas(), Drift, {Truncate(E * DriftScale + OriginX), OriginY});
}
