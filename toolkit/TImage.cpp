// TImage: the surface is the state; painting only copies changed rectangles to the screen.
#include "toolkit/TImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace {

// Pixels a merged rectangle may add to the two it replaces: copying a thousand pixels more costs
// less than one more rectangle through Qt's dirty region, painter and X server. [px]
constexpr long long MergeSlack = 1024;

const QEvent::Type HandOver = QEvent::Type(QEvent::registerEventType());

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
        canvas_ = std::make_unique<Surface>(width() / scale_, height() / scale_);
        canvas_->OnChange([this](const Rect &r) {
            Changed(
                QRect(r.Left * scale_, r.Top * scale_, r.Width() * scale_, r.Height() * scale_));
        });
        setAttribute(Qt::WA_OpaquePaintEvent); // the surface covers the widget from now on
        update();
    }
    return *canvas_;
}

void TImage::SetScale(int scale)
{
    scale_ = scale;
    update();
}

void TImage::Changed(const QRect &area)
{
    if (!isVisible())
        return; // showing paints the whole widget
    if (!handOverPosted_) {
        // The first change goes to Qt at once, so that the repaint is asked for in this turn of
        // the message loop; the rest follow merged once the handler has returned, and reach Qt
        // before that repaint, which Qt posts with low priority.
        update(area);
        handOverPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(HandOver));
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

void TImage::customEvent(QEvent *event)
{
    if (event->type() != HandOver)
        return QWidget::customEvent(event);
    handOverPosted_ = false;
    update(pending_);
    pending_ = QRect();
}

void TImage::paintEvent(QPaintEvent *event)
{
    if (!canvas_)
        return;
    const QImage image(reinterpret_cast<const uchar *>(canvas_->Bits()), canvas_->Width(),
                       canvas_->Height(), canvas_->Width() * 4, QImage::Format_RGB32);
    QPainter painter(this);
    for (const QRect &area : event->region()) {
        // The surface pixels under the area, each drawn as a whole block; no smoothing is on.
        const QRect shown = QRect(QPoint(area.left() / scale_, area.top() / scale_),
                                  QPoint(area.right() / scale_, area.bottom() / scale_)) &
                            image.rect();
        if (!shown.isEmpty())
            painter.drawImage(QRect(shown.topLeft() * scale_, shown.size() * scale_), image, shown);
    }
}
