// cos and sin on the page as the desktop's maths library gives them for every direction an
// electron can take, so that the page's pictures are the desktop's to the last bit. Emscripten's
// own differ in the last bit for some of them: those are moved onto the desktop's; other
// arguments go to Emscripten's unchanged.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Where the page's result parts from the desktop's, the steps of its bit pattern that mend it.
struct Correction
{
    std::uint16_t K; // the direction float(K / 1000)
    std::int8_t Cos;
    std::int8_t Sin;
};

// Written at build time by web/tools/directions.cpp, which compares both libraries, sorted by K;
// the last entry, beyond every direction, keeps the table from being empty.
constexpr Correction Corrections[] = {
#include "Directions.inc"
    {UINT16_MAX, 0, 0},
};

constexpr int DirectionCount = 6280;

const Correction *Find(double x)
{
    const double k = std::nearbyint(x * 1000);
    if (!(k >= 0 && k < DirectionCount) || double(float(k / 1000)) != x)
        return nullptr;
    const Correction *found = std::lower_bound(
        std::begin(Corrections), std::end(Corrections), k,
        [](const Correction &c, double key) { return c.K < key; });
    return found->K == k ? found : nullptr;
}

double Stepped(double value, int steps)
{
    std::int64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    bits += steps;
    std::memcpy(&value, &bits, sizeof bits);
    return value;
}

} // namespace

// The linker sends the program's calls of cos and sin here (--wrap) and the __real_ names to
// Emscripten's.
extern "C" double __real_cos(double x);
extern "C" double __real_sin(double x);

extern "C" double __wrap_cos(double x)
{
    const Correction *found = Find(x);
    return found ? Stepped(__real_cos(x), found->Cos) : __real_cos(x);
}

extern "C" double __wrap_sin(double x)
{
    const Correction *found = Find(x);
    return found ? Stepped(__real_sin(x), found->Sin) : __real_sin(x);
}
