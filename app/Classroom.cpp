// The classroom rules: the scale that fits, the zoom steps, the pause, slow motion, the caption,
// single steps.
#include "app/Classroom.h"

#include <algorithm>
#include <cmath>

// Marks a text for Qt's translation tools, which read the sources; the front end translates it
// where it shows it. Defined here so that this file needs no toolkit header.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

bool Paused = false;
int SlowDown = 1;

int LargestScale(int areaWidth, int areaHeight, int contentWidth, int contentHeight)
{
    if (contentWidth <= 0 || contentHeight <= 0)
        return NormalScale;
    return std::max(NormalScale, std::min(areaWidth / contentWidth, areaHeight / contentHeight));
}

double FittingScale(int areaWidth, int areaHeight, int contentWidth, int contentHeight)
{
    if (contentWidth <= 0 || contentHeight <= 0 || areaWidth <= 0 || areaHeight <= 0)
        return NormalScale;
    const double fits =
        std::min(double(areaWidth) / contentWidth, double(areaHeight) / contentHeight);
    const double whole = std::floor(fits);
    if (whole >= 1 && fits < whole * 1.1)
        return whole;
    return fits;
}

double FullScreenScale(int areaWidth, int areaHeight, int contentWidth, int contentHeight)
{
    return std::max(double(NormalScale),
                    FittingScale(areaWidth, areaHeight, contentWidth, contentHeight));
}

double ViewScale(int zoom, int areaWidth, int areaHeight, int contentWidth, int contentHeight)
{
    if (contentWidth > 0 && contentHeight > 0 &&
        (areaWidth < contentWidth || areaHeight < contentHeight))
        return FittingScale(areaWidth, areaHeight, contentWidth, contentHeight);
    return std::min(zoom, LargestScale(areaWidth, areaHeight, contentWidth, contentHeight));
}

int Scaled(int length, double scale)
{
    return int(std::lround(length * scale));
}

int ZoomedIn(int scale, int largest)
{
    return std::max(scale, std::min(scale + 1, largest));
}

int ZoomedOut(int scale)
{
    return std::max(NormalScale, scale - 1);
}

void TogglePause()
{
    Paused = !Paused;
}

void Slower()
{
    SlowDown = std::min(LargestSlowDown, SlowDown * 2);
}

void Faster()
{
    SlowDown = std::max(1, SlowDown / 2);
}

int ClockInterval(int normalInterval)
{
    return normalInterval * SlowDown;
}

const char *Caption()
{
    // The program's name and version stay as they are in every language.
    if (SlowDown == 2)
        return Paused ? QT_TRANSLATE_NOOP("TForm1", "Umbrett1.0 — пауза, скорость 1/2")
                      : QT_TRANSLATE_NOOP("TForm1", "Umbrett1.0 — скорость 1/2");
    if (SlowDown == 4)
        return Paused ? QT_TRANSLATE_NOOP("TForm1", "Umbrett1.0 — пауза, скорость 1/4")
                      : QT_TRANSLATE_NOOP("TForm1", "Umbrett1.0 — скорость 1/4");
    return Paused ? QT_TRANSLATE_NOOP("TForm1", "Umbrett1.0 — пауза") : "Umbrett1.0";
}

void ClockTick(const std::function<void()> &tick)
{
    if (!Paused)
        tick();
}

bool SingleStep(const std::function<void()> &tick)
{
    if (!Paused)
        return false;
    tick();
    return true;
}
