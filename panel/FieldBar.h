// The field bar: E as a blue bar from the zero of its scale.
#pragma once

void DrawFieldBar();
