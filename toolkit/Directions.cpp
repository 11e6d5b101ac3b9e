// The desktop's cosine and sine of every direction a draw gives, from tables written at build
// time (toolkit/DirectionTable.cpp): the program calls no cosine or sine of the maths library as
// it runs, whose code and tables it would otherwise keep in memory, and its tables take 19 KiB
// where one of every value would take 100.
#include "toolkit/Directions.h"

namespace {

#include "Directions.inc"

} // namespace

CosSin KnownCosSin(int k)
{
    const CosSin turned = Turned(Bases[k / DirectionsPerBase], k);
    return {Stepped(turned.cos, Steps[k].cos), Stepped(turned.sin, Steps[k].sin)};
}
