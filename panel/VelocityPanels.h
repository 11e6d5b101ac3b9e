// The two panels on the right: mean velocity of the electrons and drift velocity.
#pragma once

void DrawMeanVelocity();  // Image3, from MeanVx and MeanVy
void DrawDriftVelocity(); // Image4, from E
