// Truncate: toward zero, saturating instead of overflowing.
#include "model/Truncate.h"

#include <climits>
#include <cmath>

int Truncate(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}
