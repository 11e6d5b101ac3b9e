// The strength of the external field: the drift it adds to every electron's step [px per tick].
#pragma once

extern float E;
