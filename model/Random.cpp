// RandomInt and the two draws of a scattered electron.
#include "model/Random.h"

#include "model/Direction.h"

std::mt19937 RandomGenerator;

int RandomInt()
{
    return static_cast<int>(RandomGenerator() >> 1);
}

float RandomSpeed()
{
    return float(RandomInt() % 20 + 1);
}

float RandomDirection()
{
    return DirectionAt(RandomInt() % DirectionCount);
}
