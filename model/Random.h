// The one pseudo-random source and the draws of speed and direction made from it.
#pragma once

#include <random>

// Never seeded, and its sequence is fixed by the C++ standard: every run replays the same pictures.
extern std::mt19937 RandomGenerator;

int RandomInt();         // 0 to 2^31 - 1
float RandomSpeed();     // 1 to 20 [px per tick]
float RandomDirection(); // 0.000 to 6.279 in steps of 0.001 [rad]
