// The class's measurements: ticks, crossings of the cross-section, current and mean velocity, by
// spans of constant E. Counted after every tick from the electrons; they never change the model.
#pragma once

#include <cstddef>
#include <vector>

constexpr int CrossSectionX = 300;    // the cross-section the crossings are counted at [px]
constexpr double TicksPerSecond = 10; // of model time: the clock's interval is 0.1 s

// One span during which E was held: a row of the table.
struct MeasuredRow
{
    float Field = 0;         // E during the span [px per tick]
    long long Ticks = 0;     // ticks of the span
    long long Crossings = 0; // net crossings of the cross-section, left to right counting +1
    double SumVx = 0;        // of MeanVx after each tick of the span [px per tick]
    double SumVxSquared = 0; // of its square, for the uncertainty
};

double Seconds(const MeasuredRow &row); // model time of the span [s]
double Current(const MeasuredRow &row); // net crossings per second [1/s]
double
CurrentUncertainty(const MeasuredRow &row);   // the counting error sqrt(|crossings|) over the time
double MeanVelocityX(const MeasuredRow &row); // the mean of MeanVx over the span [px per tick]
double MeanVelocityXUncertainty(const MeasuredRow &row); // the standard error of that mean

// The net crossing of an electron that stood at x0 before its Move and at x1 after it: +1 from
// left of the cross-section to it or beyond, -1 back, 0 for a re-injection, which is no crossing.
int Crossing(int x0, int x1);

// An electron whose centre lies in the field view.
int CountElectronsInView();

extern long long MeasuredTicks; // ticks since start-up
extern int ElectronsInView;     // after the last tick
extern bool RowOpen;            // the last row of the table is still being measured
// The table, oldest first. A tick allocates nothing and the program's memory stays bounded
// however long it runs: room for the rows is made, and touched, at start-up, and beyond that many
// the oldest row goes.
constexpr std::size_t MaxMeasuredRows = 500;
extern std::vector<MeasuredRow> MeasuredRows;

// The open row's net crossings against its ticks, for the plot against time: a sample after every
// Stride ticks of the row; when the samples fill their room, every other one goes and Stride
// doubles.
constexpr int MaxRowSamples = 600;
struct CrossingSeries
{
    int Stride = 1;
    int Count = 0;
    int Crossings[MaxRowSamples] = {}; // [i] after tick (i + 1) * Stride of the row
};
extern CrossingSeries RowSeries;

// An open measurements window shows the live values again after this many ticks (a second) and
// its plots after five times as many, both at once after a press: drawing the plots is what an
// open window costs most.
constexpr int RefreshTicks = 10;
constexpr int PlotRefreshTicks = 5 * RefreshTicks;
inline bool RefreshDue()
{
    return MeasuredTicks % RefreshTicks == 0;
}
inline bool PlotRefreshDue()
{
    return MeasuredTicks % PlotRefreshTicks == 0;
}

// After each tick, with the net crossings that tick's moves made: counts the tick into the open
// row, or into a new one where none is open or E has changed.
void MeasureTick(int crossings);
// Start ends the open row; so does a field button that changes E.
void EndRow();
void EndRowIfFieldChanged();
// The user's clear command: the table goes, the ticks since start-up stay.
void ClearMeasuredRows();
