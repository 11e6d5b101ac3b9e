// The desktop's cosine and sine of every direction a draw gives, from a table written at build
// time: the program calls no cosine or sine of the maths library as it runs, whose code and tables
// it would otherwise keep in memory.
#include "model/Direction.h"

namespace {

constexpr CosSin Table[DirectionCount] = {
#include "Directions.inc"
};

} // namespace

CosSin KnownCosSin(int k)
{
    return Table[k];
}
