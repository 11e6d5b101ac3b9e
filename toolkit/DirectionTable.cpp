// Build tool: the tables of toolkit/Directions.cpp from this machine's maths library, the cosine
// and sine of every base direction and, for every direction a draw gives, the steps that turn
// what Turned works out into the library's own result. Fails where a step would not fit.
#include "toolkit/Directions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

std::int64_t Bits(double value)
{
    std::int64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

int Steps(double wanted, double turned, int k)
{
    const std::int64_t steps = Bits(wanted) - Bits(turned);
    if (std::signbit(wanted) != std::signbit(turned) || steps < INT8_MIN || steps > INT8_MAX) {
        std::fprintf(stderr, "directions: direction %d is too far from its base's turn\n", k);
        std::exit(1);
    }
    return int(steps);
}

} // namespace

int main()
{
    CosSin bases[BaseCount];
    std::printf("// Written by toolkit/DirectionTable.cpp.\n");
    std::printf("constexpr CosSin Bases[BaseCount] = {\n");
    for (int i = 0; i < BaseCount; ++i) {
        const double d = DirectionOf(i * DirectionsPerBase);
        bases[i] = {std::cos(d), std::sin(d)};
        std::printf("{%a, %a},\n", bases[i].cos, bases[i].sin);
    }
    std::printf("};\nconstexpr DirectionSteps Steps[DirectionCount] = {\n");
    int largest = 0;
    for (int k = 0; k < DirectionCount; ++k) {
        const double d = DirectionOf(k);
        const CosSin turned = Turned(bases[k / DirectionsPerBase], k);
        const int cosSteps = Steps(std::cos(d), turned.cos, k);
        const int sinSteps = Steps(std::sin(d), turned.sin, k);
        largest = std::max({largest, std::abs(cosSteps), std::abs(sinSteps)});
        std::printf("{%d, %d},\n", cosSteps, sinSteps);
    }
    std::printf("};\n");
    std::fprintf(stderr, "directions: at most %d steps\n", largest);
    return std::ferror(stdout) ? 1 : 0;
}
