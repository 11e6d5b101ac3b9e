// Build tool: the cosine and sine of every direction a draw gives, as this machine's maths library
// works them out, written as the table that toolkit/Directions.cpp compiles in.
#include "model/Direction.h"

#include <cstdio>

int main()
{
    std::printf("// Written by toolkit/DirectionTable.cpp: {cos, sin} of float(k / 1000), by k.\n");
    for (int k = 0; k < DirectionCount; ++k) {
        const double d = DirectionAt(k);
        std::printf("{%a, %a},\n", std::cos(d), std::sin(d));
    }
    return std::ferror(stdout) ? 1 : 0;
}
