// The desktop's trace: the shared path drawn by a TraceOverlay over the field view, and a click
// on the field view choosing the electron to follow.
#include "app/TForm1.h"
#include "app/Trace.h"
#include "model/Constants.h"
#include "toolkit/TraceOverlay.h"

#include <QMouseEvent>

namespace {

TraceOverlay *Overlay(TForm1 *window)
{
    auto *overlay = window->Image1->findChild<TraceOverlay *>();
    return overlay ? overlay : new TraceOverlay(window->Image1, QSize(FieldWidth, FieldHeight));
}

// A click with the left button while tracing follows the electron nearest it.
class FieldClicks : public QObject
{
public:
    explicit FieldClicks(TForm1 *window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && Tracing) {
            auto *click = static_cast<QMouseEvent *>(event);
            const QWidget *field = window_->Image1;
            if (click->button() == Qt::LeftButton &&
                field->rect().contains(click->position().toPoint())) {
                FollowElectronNear(int(click->position().x() * FieldWidth / field->width()),
                                   int(click->position().y() * FieldHeight / field->height()));
                window_->ShowTrace();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TForm1 *window_;
};

} // namespace

void WatchFieldClicks(TForm1 *window)
{
    window->Image1->installEventFilter(new FieldClicks(window));
}

void TForm1::ShowTrace()
{
    QList<QPolygon> pieces;
    for (const TracePoint &point : TracePath) {
        if (!point.joined || pieces.isEmpty())
            pieces.append(QPolygon());
        pieces.last() << QPoint(point.x, point.y);
    }
    auto *overlay = Image1->findChild<TraceOverlay *>();
    if (overlay || !pieces.isEmpty())
        Overlay(this)->Show(pieces);
}
