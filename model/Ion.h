// A fixed positive ion of the lattice, and the table of all of them.
#pragma once

#include "model/Constants.h"

struct Ion
{
    int x = 0;              // centre [px]
    int y = 0;              // centre [px]
    int radius = IonRadius; // [px]

    void Init(int x, int y);
    void Draw();
};

// Column i, row j is Ions[i * IonRows + j]: a column's ions lie together, top row first.
extern Ion Ions[IonCount];
