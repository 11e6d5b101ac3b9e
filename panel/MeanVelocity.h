// The electrons' mean velocity, summed during a tick [px of the field view per tick].
#pragma once

struct Electron;

extern float MeanVx; // positive to the right
extern float MeanVy; // positive upward

void ResetMeanVelocity();
void AddToMeanVelocity(const Electron &electron); // its thermal step plus the drift
void ScaleMeanVelocity();
