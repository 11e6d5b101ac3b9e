// TraceOverlay: a child of the image at its size, transparent for the mouse, painting only its
// line; Qt repaints the image beneath wherever the line changes, so the image's pixels show again
// exactly where the line was.
#include "toolkit/TraceOverlay.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

const QColor TraceColour(0, 160, 0); // none of the model's four colours

} // namespace

TraceOverlay::TraceOverlay(QWidget *image, QSize surface) : QWidget(image), surface_(surface)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(image->rect());
    image->installEventFilter(this);
    hide();
}

QPointF TraceOverlay::OnScreen(QPoint p) const
{
    return {(p.x() + 0.5) * width() / surface_.width(),
            (p.y() + 0.5) * height() / surface_.height()};
}

QRect TraceOverlay::Covering(const Segment &s) const
{
    const QPointF a = OnScreen({s[0], s[1]});
    const QPointF b = OnScreen({s[2], s[3]});
    const int margin = int(std::ceil(double(width()) / surface_.width())) + 2;
    return QRectF(a, b).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin);
}

void TraceOverlay::Show(const QList<QPolygon> &pieces)
{
    std::set<Segment> segments;
    for (const QPolygon &piece : pieces)
        for (int i = 1; i < piece.size(); ++i)
            segments.insert({piece[i - 1].x(), piece[i - 1].y(), piece[i].x(), piece[i].y()});
    // Only the segments that came or went: the oldest step and the newest, at each tick.
    std::set<Segment> changed;
    std::set_symmetric_difference(segments.begin(), segments.end(), segments_.begin(),
                                  segments_.end(), std::inserter(changed, changed.end()));
    pieces_ = pieces;
    segments_ = std::move(segments);
    if (!segments_.empty())
        show();
    for (const Segment &segment : changed)
        update(Covering(segment));
    if (segments_.empty())
        hide(); // the image beneath is repainted where the line was
}

void TraceOverlay::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(TraceColour, std::max(1.0, double(width()) / surface_.width()),
                        Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygon &piece : pieces_) {
        QPolygonF line;
        for (const QPoint &p : piece)
            line << OnScreen(p);
        painter.drawPolyline(line);
    }
}

bool TraceOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect()); // zoom and full screen scale the image
    return QWidget::eventFilter(watched, event);
}
