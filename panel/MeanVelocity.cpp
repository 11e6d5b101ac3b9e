// The sums of the electrons' velocities and their scaling to the mean.
#include "panel/MeanVelocity.h"

#include "model/Direction.h"
#include "model/Electron.h"
#include "model/ExternalField.h"

float MeanVx = 0;
float MeanVy = 0;

namespace {
// Means are formed by this product, not by a division.
constexpr long double InverseElectronCount = 1.0L / ElectronCount;
} // namespace

void ResetMeanVelocity()
{
    MeanVx = 0;
    MeanVy = 0;
}

void AddToMeanVelocity(const Electron &electron)
{
    // Formed in double, stored in single after every addition.
    const CosSin step = CosSinOf(electron.direction);
    MeanVx = float(step.cos * electron.speed + E + MeanVx);
    MeanVy = float(step.sin * electron.speed + MeanVy);
}

void ScaleMeanVelocity()
{
    MeanVx = float(MeanVx * InverseElectronCount);
    MeanVy = float(MeanVy * InverseElectronCount);
}
