// Electron::Move: the thermal step with drift, scattering on the limits and the ions, re-injection.
#include "model/Electron.h"

#include "model/Band.h"
#include "model/Direction.h"
#include "model/ExternalField.h"
#include "model/Random.h"
#include "model/Truncate.h"

namespace {

constexpr int WanderMin = -10;  // a stored coordinate below this is too far off [px]
constexpr int WanderMax = 1000; // a stored coordinate above this is too far off [px]
// From a corner where every reachable position touches an ion no draw can end the ion loop.
constexpr int MaxIonDraws = 10000;

// At speed -E and direction 0 the thermal step cancels the drift: the electron stands still.
void Reinject(Electron &electron)
{
    electron.x = ReinjectX;
    electron.y = ReinjectY;
    electron.speed = -E;
    electron.direction = 0;
}

} // namespace

void Electron::Move()
{
    int nx = 0;
    int ny = 0;
    // Every candidate starts from the stored position, never from a rejected one.
    const auto candidate = [&] {
        const CosSin step = CosSinOf(direction);
        nx = Truncate(step.cos * speed + x + E);
        ny = Truncate(y - step.sin * speed);
    };
    const auto drawAnew = [&] {
        speed = RandomSpeed();
        direction = RandomDirection();
        candidate();
    };

    candidate();
    if (!(ElectronRadius < ny && ny < FieldHeight - ElectronRadius)) {
        do // ends as soon as the candidate is below the top edge, whatever else it breaks
            drawAnew();
        while (ny <= 0);
    }
    // A candidate on the electron's own place is scattered like one that touches an ion: a step
    // of less than a pixel would otherwise come out the same at every tick, and the electron
    // would stand still for good.
    for (int draws = 0; WithinReachOfIon(nx, ny) || (nx == x && ny == y); ++draws) {
        if (draws == MaxIonDraws) {
            Reinject(*this);
            return;
        }
        drawAnew();
    }
    x = nx;
    y = ny;
    if (x < WanderMin || x > WanderMax || y < WanderMin || y > WanderMax)
        Reinject(*this);
}
