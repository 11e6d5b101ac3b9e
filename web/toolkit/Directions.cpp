// The page's cosine and sine of every direction a draw gives, each worked out at its first use and
// kept: a table written at build time would weigh more than the page may.
#include "model/Direction.h"

CosSin KnownCosSin(int k)
{
    struct Known
    {
        CosSin value;
        bool known;
    };
    static Known table[DirectionCount]; // [k] for the direction float(k / 1000)
    Known &entry = table[k];
    if (!entry.known) {
        const double d = DirectionAt(k);
        entry = {{std::cos(d), std::sin(d)}, true};
    }
    return entry.value;
}
