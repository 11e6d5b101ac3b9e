// Full screen, zoom, pause and single steps in front of a class: the rules, free of any toolkit.
#pragma once

#include <functional>

// Zoom steps are whole numbers, so that every surface pixel shows as an exact square block.
constexpr int NormalScale = 1;

// The largest whole scale, at least 1, at which content of the given size fits the area. [px]
int LargestScale(int areaWidth, int areaHeight, int contentWidth, int contentHeight);
// The largest scale, whole or not, at which content of the given size fits the area; below 1
// where the area is smaller. A scale less than a tenth above a whole one gives way to it: a
// whole scale keeps every surface pixel an exact block, for a loss the class cannot see. [px]
double FittingScale(int areaWidth, int areaHeight, int contentWidth, int contentHeight);
// Full screen: the scale that fits, never below NormalScale.
double FullScreenScale(int areaWidth, int areaHeight, int contentWidth, int contentHeight);
// The page in a window: the zoom's whole scale where the content fits the browser's view at it,
// else the largest whole scale below it that fits, else, in a view smaller than the content, the
// scale below 1 that fits. The desktop's window is never shown below 1.
double ViewScale(int zoom, int areaWidth, int areaHeight, int contentWidth, int contentHeight);
// A length of the layout at a scale, in whole pixels: the nearest. [px]
int Scaled(int length, double scale);
// One zoom step up, to at most largest; a scale already above largest stays where it is.
int ZoomedIn(int scale, int largest);
// One zoom step down, to at least NormalScale.
int ZoomedOut(int scale);

// While paused the clock runs no tick; the field buttons and Start work as always.
extern bool Paused;
void TogglePause();
// Slow motion: the clock's interval is the normal one times SlowDown, 1, 2 or 4. Every tick is
// the same tick, so only the rate of the pictures changes, never the pictures.
constexpr int LargestSlowDown = 4;
extern int SlowDown;
void Slower();                         // half the speed, down to a quarter
void Faster();                         // twice the speed, up to the normal one
int ClockInterval(int normalInterval); // [ms]

// The window's caption in the present state: "Umbrett1.0", or one that says it is paused or
// slowed down. A front end shows it through its translations; only the plain name is not offered
// to translators.
const char *Caption();

// What the clock runs at each of its ticks: the tick (Timer1Timer), unless paused.
void ClockTick(const std::function<void()> &tick);
// A single step: while paused exactly one tick, the same the clock runs; otherwise nothing.
// True when the tick ran.
bool SingleStep(const std::function<void()> &tick);
