// Lattice bands: where a coordinate lies within its band, and whether a position touches an ion.
#pragma once

// (a - origin + IonRadius + ElectronRadius) rem step, with the sign of the dividend.
int BandOffset(int a, int origin, int step);

// Both band offsets at most ReachLimit. Whether an ion really stands there is not asked.
bool WithinReachOfIon(int x, int y);
