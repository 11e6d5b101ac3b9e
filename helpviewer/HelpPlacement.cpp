// PlaceHelpWindow: beside the main window, or in the free area that hides least of it.
#include "helpviewer/HelpPlacement.h"

#include <QList>

namespace {

long long Area(const QRect &rect)
{
    return rect.isEmpty() ? 0 : static_cast<long long>(rect.width()) * rect.height();
}

// The window placed in a free area: as large as allowed, at the edge where it hides least.
QRect InArea(const QRect &area, const HelpPlacementRoom &room)
{
    const QSize size(qMin(area.width(), room.Preferred.width() * 3 / 2),
                     qMin(area.height(), room.Preferred.height()));
    if (size.width() < room.Minimum.width() || size.height() < room.Minimum.height())
        return {};
    QRect best;
    for (const int x : {area.left(), area.right() + 1 - size.width()})
        for (const int y : {area.top(), area.bottom() + 1 - size.height()}) {
            const QRect candidate(QPoint(x, y), size);
            if (best.isNull() || Area(candidate & room.Main) < Area(best & room.Main))
                best = candidate;
        }
    return best;
}

} // namespace

QRect PlaceHelpWindow(const HelpPlacementRoom &room)
{
    const QRect &screen = room.Screen;
    const int beside = room.Main.right() + 1 + room.Gap;
    if (beside + room.Preferred.width() <= screen.right() + 1)
        return QRect(QPoint(beside, room.Main.top()), room.Preferred) & screen;

    const QRect keep = room.KeepClear.isEmpty() ? room.Main : room.KeepClear;
    const QList<QRect> areas = {
        QRect(QPoint(screen.left(), screen.top()),
              QPoint(keep.left() - 1 - room.Gap, screen.bottom())),
        QRect(QPoint(keep.right() + 1 + room.Gap, screen.top()), screen.bottomRight()),
        QRect(QPoint(screen.left(), screen.top()),
              QPoint(screen.right(), keep.top() - 1 - room.Gap)),
        QRect(QPoint(screen.left(), keep.bottom() + 1 + room.Gap), screen.bottomRight()),
    };
    QRect best;
    for (const QRect &area : areas) {
        const QRect candidate = InArea(area & screen, room);
        if (candidate.isNull())
            continue;
        const long long hidden = Area(candidate & room.Main);
        const long long bestHidden = Area(best & room.Main);
        if (best.isNull() || hidden < bestHidden ||
            (hidden == bestHidden && Area(candidate) > Area(best)))
            best = candidate;
    }
    return best;
}
