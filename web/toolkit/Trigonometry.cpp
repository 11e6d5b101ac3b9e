// cos and sin on the page as the desktop's maths library gives them for every direction an
// electron can take, so that the page's pictures are the desktop's to the last bit. Emscripten's
// own differ in the last bit for some of them; other arguments still go to those.
#include <cmath>

namespace {

struct CosSin
{
    double Cos;
    double Sin;
};

// Written at build time by web/tools/directions.cpp, compiled for the machine that builds.
constexpr CosSin Directions[] = {
#include "Directions.inc"
};
constexpr int DirectionCount = sizeof Directions / sizeof *Directions;

const CosSin *Direction(double x)
{
    const double k = std::nearbyint(x * 1000);
    if (!(k >= 0 && k < DirectionCount) || double(float(k / 1000)) != x)
        return nullptr;
    return &Directions[int(k)];
}

} // namespace

// The linker sends the program's calls of cos and sin here (--wrap) and the __real_ names to
// Emscripten's.
extern "C" double __real_cos(double x);
extern "C" double __real_sin(double x);

extern "C" double __wrap_cos(double x)
{
    const CosSin *direction = Direction(x);
    return direction ? direction->Cos : __real_cos(x);
}

extern "C" double __wrap_sin(double x)
{
    const CosSin *direction = Direction(x);
    return direction ? direction->Sin : __real_sin(x);
}
