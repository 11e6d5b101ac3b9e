// A window of its own beside the main window: the help's and the measurements' one way.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// What of the main window must stay in sight: its parts marked "helpKeepsClear", on the screen.
QRect KeepClearOf(const QWidget *beside);

// Places the window beside the main window where the screen has room, else where it hides least of
// it and nothing that must stay in sight (PlaceHelpWindow); its height beside it is the main
// window's. A window of at least `minimum` (its client area); where nothing fits, the window
// manager places it.
void PlaceBeside(QWidget *window, const QWidget *beside, QSize minimum, int gap);
