// The measurements' arithmetic and state, fed by Timer1Timer after every tick.
#include "measure/Measurements.h"

#include "measure/Plots.h"
#include "model/Constants.h"
#include "model/Electron.h"
#include "model/ExternalField.h"
#include "panel/MeanVelocity.h"

#include <cmath>
#include <cstdlib>

long long MeasuredTicks = 0;
int ElectronsInView = 0;
bool RowOpen = false;
std::vector<MeasuredRow> MeasuredRows = [] {
    std::vector<MeasuredRow> rows;
    rows.resize(MaxMeasuredRows); // written once, so that no page of it comes later
    rows.clear();
    return rows;
}();
CrossingSeries RowSeries;

namespace {

void Sample(long long ticks, long long crossings)
{
    if (ticks % RowSeries.Stride != 0)
        return;
    if (RowSeries.Count == MaxRowSamples) {
        for (int i = 0; i < MaxRowSamples / 2; ++i)
            RowSeries.Crossings[i] = RowSeries.Crossings[2 * i + 1];
        RowSeries.Count = MaxRowSamples / 2;
        RowSeries.Stride *= 2;
        if (ticks % RowSeries.Stride != 0)
            return;
    }
    RowSeries.Crossings[RowSeries.Count++] = int(crossings);
}

} // namespace

double Seconds(const MeasuredRow &row)
{
    return double(row.Ticks) / TicksPerSecond;
}

double Current(const MeasuredRow &row)
{
    return row.Ticks > 0 ? double(row.Crossings) / Seconds(row) : 0.0;
}

double CurrentUncertainty(const MeasuredRow &row)
{
    return row.Ticks > 0 ? std::sqrt(double(std::llabs(row.Crossings))) / Seconds(row) : 0.0;
}

double MeanVelocityX(const MeasuredRow &row)
{
    return row.Ticks > 0 ? row.SumVx / double(row.Ticks) : 0.0;
}

double MeanVelocityXUncertainty(const MeasuredRow &row)
{
    if (row.Ticks < 2)
        return 0.0;
    const double n = double(row.Ticks);
    const double squares = row.SumVxSquared - row.SumVx * row.SumVx / n;
    return squares > 0 ? std::sqrt(squares / (n - 1) / n) : 0.0;
}

int Crossing(int x0, int x1)
{
    if (x1 == ReinjectX) // no move ends there but a re-injection: every other x is at least -10
        return 0;
    if (x0 < CrossSectionX && CrossSectionX <= x1)
        return +1;
    if (x1 < CrossSectionX && CrossSectionX <= x0)
        return -1;
    return 0;
}

int CountElectronsInView()
{
    int count = 0;
    for (const Electron &e : Electrons)
        count += e.x >= 0 && e.x < FieldWidth && e.y >= 0 && e.y < FieldHeight;
    return count;
}

void MeasureTick(int crossings)
{
    ++MeasuredTicks;
    ElectronsInView = CountElectronsInView();
    if (RowOpen && MeasuredRows.back().Field != E)
        EndRow();
    if (!RowOpen) {
        if (MeasuredRows.size() == MaxMeasuredRows) {
            MeasuredRows.erase(MeasuredRows.begin());
            CurrentReach = VelocityReach = PlotReach(); // the row gone may have been the largest
        }
        MeasuredRows.push_back(MeasuredRow{E, 0, 0, 0, 0});
        RowOpen = true;
    }
    MeasuredRow &row = MeasuredRows.back();
    ++row.Ticks;
    row.Crossings += crossings;
    row.SumVx += double(MeanVx);
    row.SumVxSquared += double(MeanVx) * double(MeanVx);
    Sample(row.Ticks, row.Crossings);
}

void EndRow()
{
    RowOpen = false;
    RowSeries = CrossingSeries();
}

void EndRowIfFieldChanged()
{
    if (RowOpen && MeasuredRows.back().Field != E)
        EndRow();
}

void ClearMeasuredRows()
{
    MeasuredRows.clear();
    CurrentReach = VelocityReach = PlotReach();
    EndRow();
}
