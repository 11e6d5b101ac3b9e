// The four images and the field buttons as a screen reader finds them on the desktop.
#pragma once

#include <QtGlobal>

class TForm1;

// Only while a screen reader listens (QAccessible::isActive): until then they cost nothing, and
// as one begins to listen every image is described at once. Each image is named by its title
// with its value ("E(внеш): 4,01"), which a review of the window reads, and described by the
// value alone.

// The bar and the drift panel, from E; after a press, the new E is also told as a notification,
// which a screen reader speaks wherever the focus is, and which leaves it there.
void DescribeField(TForm1 &form);
void TellField(TForm1 &form);

// The mean-velocity panel and the field view, from the last tick, at most once a second of the
// clock given in milliseconds; without one, the monotonic clock of the program is used.
void DescribeMotion(TForm1 &form);
void DescribeMotion(TForm1 &form, qint64 nowMs);
