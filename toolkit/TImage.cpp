// TImage: the surface is the state; painting only copies changed rectangles to the screen.
#include "toolkit/TImage.h"

#include <QAccessibleWidget>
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
