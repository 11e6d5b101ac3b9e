// What both editions' window constructors share: the clock's interval and the set-up sequence.
#pragma once

constexpr int TickInterval = 100; // [ms]

// Run once Form1 names the window: the field view's size, the particles, the bar, a first step.
void RunSetUp();
