// TImage: the surface is the state; painting only copies changed rectangles to the screen.
#include "toolkit/TImage.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// Pixels a merged rectangle may add to the two it replaces: copying a thousand pixels more costs
// less than one more rectangle through Qt's dirty region, painter and X server. [px]
constexpr long long MergeSlack = 1024;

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
        // turn of the message loop; the rest follow merged when that repaint begins.
        if (!watching_) {
            window()->installEventFilter(this);
            watching_ = true;
        }
        update(area);
        repaintAsked_ = true;
        return;
    }
    // A tick draws many small shapes close together (an erase square, an ion, a glyph): Qt gets
    // them as a few larger rectangles.
    const QRect merged = pending_ | area;
    if (Area(merged) > Area(pending_) + Area(area) + MergeSlack) {
        update(pending_);
        pending_ = area;
    } else {
        pending_ = merged;
    }
}

bool TImage::eventFilter(QObject *watched, QEvent *event)
{
    // The window repaints everything that is dirty once it handles this event.
    if (event->type() == QEvent::UpdateRequest && watched == window() && repaintAsked_) {
        update(pending_);
        pending_ = QRect();
        repaintAsked_ = false;
    }
    return QWidget::eventFilter(watched, event);
}

void TImage::paintEvent(QPaintEvent *event)
{
    if (!canvas_)
        return;
    QPainter painter(this);
    const QRegion &region = event->region();
    const QRect box = region.boundingRect() & shown_.rect();
    long long area = 0;
    for (const QRect &r : region)
        area += Area(r & shown_.rect());
    // One copy of the bounding box, which Qt clips to the region, costs less than one per
    // rectangle unless the box holds much that is not to be painted.
    if (Area(box) <= area + MergeSlack * (region.rectCount() - 1)) {
        painter.drawImage(box, shown_, box);
        return;
    }
    for (const QRect &r : region) {
        const QRect shown = r & shown_.rect();
        if (!shown.isEmpty())
            painter.drawImage(shown, shown_, shown);
    }
}
