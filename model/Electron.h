// A free electron of the metal, and the table of all of them.
#pragma once

#include "model/Constants.h"

constexpr int ReinjectX = -30; // where a wanderer comes back, left of the field [px]
constexpr int ReinjectY = 90;  // [px]

struct Electron
{
    int x = 0;                   // centre [px]
    int y = 0;                   // centre [px]
    int radius = ElectronRadius; // [px]
    float speed = 0;             // length of the thermal step [px per tick]
    float direction = 0;         // of the thermal step [rad] from +x, counter-clockwise

    void Init(int x, int y, float speed, float direction);
    void Draw();
    void Erase(); // blanks the glyph and repairs the one ion it may have cut into
    void Move();  // one tick: thermal step, drift, scattering and re-injection
};

extern Electron Electrons[ElectronCount];
