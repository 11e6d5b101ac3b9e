// BandOffset and the within-reach test.
#include "model/Band.h"

#include "model/Constants.h"

int BandOffset(int a, int origin, int step)
{
    // Wide arithmetic: a saturated candidate of a huge field must not overflow.
    return int((static_cast<long long>(a) - origin + IonRadius + ElectronRadius) % step);
}

bool WithinReachOfIon(int x, int y)
{
    return BandOffset(x, OriginX, StepX) <= ReachLimit &&
           BandOffset(y, OriginY, StepY) <= ReachLimit;
}
