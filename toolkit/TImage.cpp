// TImage: the surface is the state; painting only copies changed rectangles to the screen.
#include "toolkit/TImage.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace {

// What setting a rectangle of clip costs, in pixels copied within a clip region. [px]
constexpr long long ClipCost = 300;

long long Area(const QRect &r)
{
    return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

} // namespace

TImage::TImage(QWidget *parent) : QWidget(parent) {}

TImage::~TImage() = default;

Surface &TImage::Canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<Surface>(width(), height());
        // The surface's pixels never move: one image over them serves every paint event.
        shown_ = QImage(reinterpret_cast<const uchar *>(canvas_->Bits()), canvas_->Width(),
                        canvas_->Height(), canvas_->Width() * 4, QImage::Format_RGB32);
        canvas_->OnChange(
            [this](const Rect &r) { Changed(QRect(r.Left, r.Top, r.Width(), r.Height())); });
        setAttribute(Qt::WA_OpaquePaintEvent); // the surface covers the widget from now on
        update();
    }
    return *canvas_;
}

void TImage::Changed(const QRect &area)
{
    if (!isVisible())
        return; // showing paints the whole widget
    if (!repaintAsked_) {
        // The first change goes to Qt at once, so that the window's repaint is asked for in this
        // turn of the message loop; the rest follow when that repaint begins.
        if (!watching_) {
            window()->installEventFilter(this);
            watching_ = true;
        }
        update(area);
        repaintAsked_ = true;
    }
    pending_.Add(area);
}

void TImage::HandOver()
{
    pending_.Settle();
    handedRegion_ = pending_.Region();
    if (!pending_.Empty())
        update(handedRegion_);
    std::swap(handed_, pending_);
    pending_.Clear();
    repaintAsked_ = false;
}

bool TImage::eventFilter(QObject *watched, QEvent *event)
{
    // The window repaints everything that is dirty once it handles this event.
    if (event->type() == QEvent::UpdateRequest && repaintAsked_ && watched == window())
        HandOver();
    return QWidget::eventFilter(watched, event);
}

void TImage::paintEvent(QPaintEvent *event)
{
    if (!canvas_)
        return;
    if (repaintAsked_)
        HandOver(); // this repaint came by another way (an expose): the rest go to the next
    QPainter painter(this);
    const QRegion &region = event->region();
    const QRect box = region.boundingRect() & shown_.rect();
    // Within a region Qt copies pixel by pixel, within a plain rectangle of clip line by line, but
    // setting such a clip costs as much as some 300 pixels copied within the region: a small box
    // goes as one copy, clipped to the region by Qt, a spread-out region a rectangle at a time.
    if (region.rectCount() == 1 || Area(box) <= ClipCost * region.rectCount()) {
        if (!box.isEmpty())
            painter.drawImage(box, shown_, box);
        return;
    }
    // The region of the last hand-over: its rectangles are fewer than Qt's bands of it, and
    // where two overlap they copy the same pixels.
    const bool handed = !handed_.Empty() && region == handedRegion_;
    for (const QRect *r = handed ? handed_.begin() : region.begin(),
                     *end = handed ? handed_.end() : region.end();
         r != end; ++r) {
        const QRect shown = *r & shown_.rect();
        if (!shown.isEmpty()) {
            painter.setClipRect(shown);
            painter.drawImage(shown, shown_, shown);
        }
    }
    handed_.Clear();
}
