// TImage: the surface is the state; painting only copies changed rectangles to the screen.
#include "toolkit/TImage.h"

#include "toolkit/PictureCopy.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <utility>

namespace {

// What setting a rectangle of clip costs, in pixels copied within a clip region. [px]
constexpr long long ClipCost = 300;

long long Area(const QRect &r)
{
    return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

// A screen reader sees an image, with its name and the description of what it shows, rather
// than a nameless filler.
QAccessibleInterface *ImageAccessible(const QString &key, QObject *object)
{
    if (key == QLatin1String("QWidget"))
        if (auto *image = dynamic_cast<TImage *>(object))
            return new QAccessibleWidget(image, QAccessible::Graphic);
    return nullptr;
}

} // namespace

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    static const bool installed = (QAccessible::installFactory(ImageAccessible), true);
    Q_UNUSED(installed);
}

TImage::~TImage() = default;

Surface &TImage::Canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<Surface>(int(std::lround(width() / scale_)),
                                            int(std::lround(height() / scale_)));
        // The surface's pixels never move: one image over them serves every paint event.
        shown_ = QImage(reinterpret_cast<const uchar *>(canvas_->Bits()), canvas_->Width(),
                        canvas_->Height(), canvas_->Width() * 4, QImage::Format_RGB32);
        canvas_->OnChange([this](const Rect &r) {
            if (!Whole()) {
                const QRect shown = Sharpen(r);
                if (!shown.isEmpty())
                    Changed(shown);
            } else
                Changed(QRect(int(r.Left * scale_), int(r.Top * scale_), int(r.Width() * scale_),
                              int(r.Height() * scale_)));
        });
        setAttribute(Qt::WA_OpaquePaintEvent); // the surface covers the widget from now on
        Reshape();
        update();
    }
    return *canvas_;
}

void TImage::SetScale(double scale)
{
    scale_ = scale;
    Reshape();
    update();
}

void TImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Reshape();
}

void TImage::Reshape()
{
    if (!canvas_ || Whole() || width() <= 0 || height() <= 0) {
        sharpened_ = QImage();
        return;
    }
    // The picture is worked out for the device's pixels: whole ones per widget pixel, as the
    // scale factor is rounded.
    const int device = std::max(1, int(std::lround(devicePixelRatioF())));
    const QSize shown = size() * device;
    if (!sharpened_.isNull() && sharpened_.size() == shown && sharp_.Width() == canvas_->Width() &&
        sharp_.Height() == canvas_->Height())
        return;
    sharp_ = SharpScale(canvas_->Width(), canvas_->Height(), shown.width(), shown.height());
    sharpened_ = QImage(shown, QImage::Format_RGB32);
    sharpened_.setDevicePixelRatio(device);
    sharp_.Paint(canvas_->Bits(), reinterpret_cast<std::uint32_t *>(sharpened_.bits()),
                 {0, 0, shown.width(), shown.height()});
}

QRect TImage::Sharpen(const Rect &area)
{
    if (sharpened_.isNull())
        return {};
    const Rect shown = sharp_.Shown(area);
    sharp_.Paint(canvas_->Bits(), reinterpret_cast<std::uint32_t *>(sharpened_.bits()), shown);
    // In widget pixels, all that the device's pixels reach into.
    const int device = int(sharpened_.devicePixelRatio());
    return QRect(QPoint(shown.Left / device, shown.Top / device),
                 QPoint((shown.Right - 1) / device, (shown.Bottom - 1) / device));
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
    const QRegion &region = event->region();
    if (CopyInto(region))
        return;
    QPainter painter(this);
    if (!sharpened_.isNull()) {
        const int device = int(sharpened_.devicePixelRatio());
        for (const QRect &area : region)
            painter.drawImage(area, sharpened_,
                              QRect(area.topLeft() * device, area.size() * device));
        handed_.Clear();
        return;
    }
    if (scale_ != 1) {
        PaintScaled(painter, region);
        handed_.Clear();
        return;
    }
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

bool TImage::CopyInto(const QRegion &region)
{
    if (scale_ != 1 || !sharpened_.isNull() || sharedPainter())
        return false;
    // Where Qt paints this widget: the window's backing store, or an image it renders into.
    QPoint offset;
    if (!CopyPicture(redirected(&offset), offset, shown_, region))
        return false;
    handed_.Clear();
    return true;
}

void TImage::PaintScaled(QPainter &painter, const QRegion &region) const
{
    const int scale = int(scale_);
    for (const QRect &area : region) {
        // The surface pixels under the area, each drawn as a whole block; no smoothing is on.
        const QRect shown = QRect(QPoint(area.left() / scale, area.top() / scale),
                                  QPoint(area.right() / scale, area.bottom() / scale)) &
                            shown_.rect();
        if (!shown.isEmpty())
            painter.drawImage(QRect(shown.topLeft() * scale, shown.size() * scale), shown_, shown);
    }
}
