// What the four images tell a screen reader: E, the mean velocity and the electrons in view.
#pragma once

#include <QtGlobal>

class TForm1;

// Only while a screen reader listens (QAccessible::isActive): until then they cost nothing, and
// as one begins to listen every image is described at once.

// The bar and the drift panel: the current E, as "E = 3,01". After every change of E.
void DescribeField(TForm1 &form);

// The mean-velocity panel and the field view, from the last tick. A screen reader must not be
// flooded ten times a second, so this changes them at most once a second of the clock given in
// milliseconds; without one, the monotonic clock of the program is used.
void DescribeMotion(TForm1 &form);
void DescribeMotion(TForm1 &form, qint64 nowMs);
