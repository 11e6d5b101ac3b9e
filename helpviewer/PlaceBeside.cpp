// PlaceBeside: the help window's placement rules applied to a window, from the widgets' geometry.
#include "helpviewer/PlaceBeside.h"

#include "helpviewer/HelpPlacement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

QRect KeepClearOf(const QWidget *beside)
{
    QRect keep;
    for (const QWidget *part : beside->findChildren<QWidget *>())
        if (part->property("helpKeepsClear").toBool() && part->isVisible())
            keep |= QRect(part->mapToGlobal(QPoint(0, 0)), part->size());
    return keep;
}

void PlaceBeside(QWidget *window, const QWidget *beside, QSize minimum, int gap)
{
    // The window gets a frame like the main window's, which is all that is known before it is
    // shown.
    const QMargins margins =
        beside->windowHandle() ? beside->windowHandle()->frameMargins() : QMargins();
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    HelpPlacementRoom room;
    room.Screen = beside->screen() ? beside->screen()->availableGeometry() : QRect();
    room.Main = beside->frameGeometry();
    room.KeepClear = KeepClearOf(beside);
    room.Minimum = minimum + frame;
    // A window that needs more than the main window's height (the measurements) gets what it
    // needs rather than no place at all.
    room.Preferred = QSize(window->width() + frame.width(), beside->height() + frame.height())
                         .expandedTo(room.Minimum);
    room.Gap = gap;
    const QRect placed = PlaceHelpWindow(room);
    if (!placed.isEmpty()) { // else the window manager places it
        window->resize(placed.size() - frame);
        window->move(placed.topLeft());
    }
}
