// Real to 32-bit integer conversion toward zero, the only one the model and the panels use.
#pragma once

// Values beyond the 32-bit range saturate at its ends; NaN gives 0.
int Truncate(double value);
