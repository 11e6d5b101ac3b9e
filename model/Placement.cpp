// BuildLattice and ScatterElectrons.
#include "model/Placement.h"

#include "model/Electron.h"
#include "model/Ion.h"
#include "model/Random.h"

void BuildLattice()
{
    for (int i = 0; i < IonColumns; ++i)
        for (int j = 0; j < IonRows; ++j) {
            Ion &ion = Ions[i * IonRows + j];
            ion.Init(OriginX + i * StepX, OriginY + j * StepY);
            ion.Draw();
        }
}

void ScatterElectrons()
{
    for (Electron &electron : Electrons) {
        // Four draws per electron in this order; the bounds 400 and 500 are not the field's.
        const float direction = RandomDirection();
        const float speed = RandomSpeed();
        const int y = RandomInt() % 400;
        const int x = RandomInt() % 500;
        electron.Init(x, y, speed, direction);
        electron.Draw();
    }
}
