// Check tool, built for the desktop and for the page: the cosine and sine of every direction an
// electron can take, and of a few other arguments, as bits; the two editions must print the same.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

unsigned long long Bits(double value)
{
    unsigned long long bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void Print(double x)
{
    std::printf("%a %016llx %016llx\n", x, Bits(std::cos(x)), Bits(std::sin(x)));
}

} // namespace

int main()
{
    for (int k = 0; k < 6280; ++k)
        Print(double(float(double(k) / 1000))); // as RandomDirection draws them
    for (double x : {-0.0, 0.5, 1.0, 3.0, 6.2795, 7.0})
        Print(x);
    return 0;
}
