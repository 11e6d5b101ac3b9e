// The external field at start-up.
#include "model/ExternalField.h"

float E = 3.01f;
