// PlotView: the shared plot's lines, markers and texts with QPainter, into a picture kept between
// refreshes; a new sample repaints its own segment, a moved point its old and new place, and
// only new axes make and draw every shape again.
#include "measurewindow/PlotView.h"

#include "measure/MeasurementText.h"
#include "measurewindow/PlotAccessible.h"
#include "toolkit/PictureCopy.h"
#include "toolkit/Translations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QColor InkColour(PlotShape::Ink ink)
{
    switch (ink) {
    case PlotShape::Frame:
        return Qt::black;
    case PlotShape::Grid:
        return QColor(0xdd, 0xdd, 0xdd);
    case PlotShape::Data:
        return QColor(0x00, 0x40, 0xc0);
    case PlotShape::Fit:
        return QColor(0xc0, 0x20, 0x20);
    }
    return Qt::black;
}

// The frame's height at least [px], enough to be read from the back of a class; the shared
// margins for the axes' labels and titles come on top.
constexpr int FrameHeight = 90;

bool Same(const PlotPoint &a, const PlotPoint &b)
{
    return a.X == b.X && a.Y == b.Y && a.Error == b.Error;
}

bool Same(const PlotShape &a, const PlotShape &b)
{
    return a.Type == b.Type && a.Colour == b.Colour && a.X1 == b.X1 && a.Y1 == b.Y1 &&
           a.X2 == b.X2 && a.Y2 == b.Y2 && a.AlignX == b.AlignX && a.AlignY == b.AlignY &&
           a.Label == b.Label;
}

QPointF TextAt(const PlotShape &s, const QSizeF &size)
{
    return {s.X1 - (s.AlignX + 1) * size.width() / 2, s.Y1 - (s.AlignY + 1) * size.height() / 2};
}

} // namespace

PlotView::PlotView(Plot (*source)(), const char *xTitle, const char *yTitle, QString (*summary)(),
                   QWidget *parent)
    : QWidget(parent), source_(source), xTitle_(xTitle), yTitle_(yTitle), summary_(summary)
{
    InstallPlotAccessibility();
    setMinimumSize(150, FrameHeight + PlotMarginsHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus); // a screen reader's user reaches its name and summary
}

// A title rendered by Qt once, on the plot's white: copied at each drawing of the plot.
const QImage &PlotView::Text(const QString &text)
{
    auto found = texts_.find(text);
    if (found == texts_.end()) {
        if (texts_.size() > 50) // the titles of many languages: start afresh
            texts_.clear();
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), font());
        const qreal scale = picture_.devicePixelRatio();
        QImage image((laid.size().toSize().expandedTo(QSize(1, 1)) + QSize(1, 0)) * scale,
                     QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font());
        painter.setPen(InkColour(PlotShape::Frame));
        painter.drawStaticText(QPointF(0, 0), laid);
        painter.end();
        found = texts_.insert(text, image);
    }
    return *found;
}

NumberPainter &PlotView::Numbers(PlotShape::Ink ink)
{
    std::unique_ptr<NumberPainter> &numbers = numbers_[ink];
    if (!numbers)
        numbers = std::make_unique<NumberPainter>(font(), InkColour(ink), Qt::white,
                                                  picture_.devicePixelRatio());
    return *numbers;
}

const PlotView::Label &PlotView::LabelOf(const PlotShape &s)
{
    std::unordered_map<std::string, Label> &labels = labels_[s.Colour];
    const auto found = labels.find(s.Label);
    if (found != labels.end())
        return found->second;
    if (labels.size() > 200) // the labels of many axes: start afresh
        labels.clear();
    const QString text = QString::fromStdString(s.Label);
    // A number at a whole pixel, from its characters' images; at a scale that is not whole their
    // rounded widths add up to more than the text's: its place holds them all, so that drawing
    // it again covers what it drew.
    Label label;
    label.Picture = NumberPainter::Holds(text) ? Numbers(s.Colour).Picture(text) : Text(text);
    const qreal scale = label.Picture.devicePixelRatio();
    label.Size = QSize(int(std::ceil(label.Picture.width() / scale - 1e-9)),
                       int(std::ceil(label.Picture.height() / scale - 1e-9)));
    return labels.emplace(s.Label, std::move(label)).first->second;
}

// Where a text is drawn.
QRect PlotView::TextRect(const PlotShape &s)
{
    const QSize size = LabelOf(s).Size;
    return QRect(TextAt(s, size).toPoint(), size);
}

QRect PlotView::Bounds(const PlotShape &s)
{
    switch (s.Type) {
    case PlotShape::Line:
        return QRectF(QPointF(std::min(s.X1, s.X2), std::min(s.Y1, s.Y2)),
                      QPointF(std::max(s.X1, s.X2), std::max(s.Y1, s.Y2)))
            .toAlignedRect()
            .adjusted(-2, -2, 2, 2);
    case PlotShape::Marker:
        return QRectF(s.X1 - s.X2, s.Y1 - s.X2, 2 * s.X2, 2 * s.X2)
            .toAlignedRect()
            .adjusted(-2, -2, 2, 2);
    case PlotShape::Text:
        return TextRect(s).adjusted(-2, -2, 2, 2);
    }
    return {};
}

void PlotView::Replace(std::size_t from, std::size_t to, std::vector<PlotShape> &shapes,
                       QVector<QRect> &changes)
{
    // Shapes come in the same order each time: a new sample is a shape more at the end, a moved
    // point or line a shape that differs in its place.
    const std::size_t common = std::min(to - from, shapes.size());
    std::vector<QRect> bounds(shapes.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (Same(shapes[i], shapes_[from + i])) {
            bounds[i] = bounds_[from + i];
            continue;
        }
        bounds[i] = Bounds(shapes[i]);
        changes.append(bounds_[from + i]);
        changes.append(bounds[i]);
    }
    for (std::size_t i = from + common; i < to; ++i)
        changes.append(bounds_[i]);
    for (std::size_t i = common; i < shapes.size(); ++i) {
        bounds[i] = Bounds(shapes[i]);
        changes.append(bounds[i]);
    }
    const auto at = [from](auto &list) { return list.begin() + std::ptrdiff_t(from); };
    shapes_.erase(at(shapes_), at(shapes_) + std::ptrdiff_t(to - from));
    shapes_.insert(at(shapes_), std::make_move_iterator(shapes.begin()),
                   std::make_move_iterator(shapes.end()));
    bounds_.erase(at(bounds_), at(bounds_) + std::ptrdiff_t(to - from));
    bounds_.insert(at(bounds_), bounds.begin(), bounds.end());
}

void PlotView::Refresh()
{
    Plot plot = source_();
    const qreal scale = devicePixelRatioF();
    const QSize size = (QSizeF(width(), std::max(1, height())) * scale).toSize();
    bool afresh = false;
    if (picture_.size() != size || picture_.devicePixelRatio() != scale) {
        picture_ = QImage(size, QImage::Format_RGB32);
        picture_.setDevicePixelRatio(scale);
        numbers_.clear();
        texts_.clear();
        for (auto &labels : labels_)
            labels.clear();
        markers_.clear();
        const QFontMetricsF metrics(font());
        sizes_ = PlotFont();
        sizes_.LineHeight = metrics.height();
        for (const QChar c : QStringLiteral("0123456789-") + ProgramLocale().decimalPoint())
            sizes_.DigitWidth = std::max(sizes_.DigitWidth, metrics.horizontalAdvance(c));
        afresh = true;
    }
    const std::string point = ProgramLocale().decimalPoint().toStdString();
    if (titles_.empty()) { // at first and for a new language
        const auto tr = [](const char *text) {
            return QCoreApplication::translate(MeasurementsContext, text).toStdString();
        };
        titles_ = {tr(xTitle_), tr(yTitle_)};
    }
    const std::string &xText = titles_[0], &yText = titles_[1];
    const PlotFrame frame = FramePlot(plot, width(), height(), sizes_);
    if (afresh || !(frame == frame_) || point != point_ || xText != xText_ || yText != yText_) {
        // New axes move everything: all drawn afresh.
        std::vector<PlotShape> shapes;
        DrawAxes(frame, point, xText, yText, shapes);
        axes_ = shapes.size();
        DrawFit(plot, frame, point, shapes);
        fit_ = shapes.size() - axes_;
        DrawPoints(plot, frame, 0, shapes);
        shapes_ = std::move(shapes);
        bounds_.clear();
        for (const PlotShape &shape : shapes_)
            bounds_.push_back(Bounds(shape));
        frame_ = frame;
        point_ = point, xText_ = xText, yText_ = yText;
        points_ = std::move(plot.Points);
        Draw(QRegion(rect()));
        update();
        return;
    }
    // The same axes: the line through the points, and the points from the first that moved or
    // came. A joined line ending at a point depends on the point after it too: the lines go on
    // from the last one that ended before that.
    QVector<QRect> changes;
    std::vector<PlotShape> fit;
    DrawFit(plot, frame, point, fit);
    Replace(axes_, axes_ + fit_, fit, changes);
    fit_ = fit.size();
    const std::vector<PlotPoint> &points = plot.Points;
    std::size_t same = 0;
    while (same < points.size() && same < points_.size() && Same(points[same], points_[same]))
        ++same;
    std::size_t kept = axes_ + fit_, first = same;
    if (plot.Joined) {
        while (kept < shapes_.size() && std::size_t(shapes_[kept].Point) + 1 < same)
            ++kept;
        first = kept > axes_ + fit_ ? std::size_t(shapes_[kept - 1].Point) : 0;
    } else {
        while (kept < shapes_.size() && std::size_t(shapes_[kept].Point) < same)
            ++kept;
    }
    std::vector<PlotShape> drawn;
    DrawPoints(plot, frame, first, drawn);
    Replace(kept, shapes_.size(), drawn, changes);
    points_ = std::move(plot.Points);
    // Many changes are one rectangle: a region of hundreds costs more than it saves. A shape's
    // old and new place mostly overlap: those that do are one rectangle too.
    QRegion changed;
    if (changes.size() > 16) {
        QRect bound;
        for (const QRect &r : changes)
            bound |= r;
        changed = bound;
    } else {
        for (int i = 0; i < changes.size(); ++i)
            for (int j = i + 1; j < changes.size(); ++j)
                if (changes[i].intersects(changes[j])) {
                    changes[i] |= changes[j];
                    changes.remove(j);
                    j = i; // what it meets now, from the start
                }
        for (const QRect &r : changes)
            changed += r;
    }
    changed &= QRect(0, 0, width(), height());
    if (changed.isEmpty())
        return;
    // At a scale that is not whole a shape's edge falls within a device pixel its neighbours'
    // smoothing also touches: only the whole picture drawn again is the one drawn afresh.
    if (scale != std::floor(scale))
        changed = QRegion(rect());
    Draw(changed);
    update(changed);
}

// A line along an axis is a rectangle a pixel wide: far cheaper than a line the painter follows
// from end to end.
bool PlotView::Along(const PlotShape &s, QRect &r)
{
    const int x1 = int(std::floor(std::min(s.X1, s.X2))),
              x2 = int(std::floor(std::max(s.X1, s.X2)));
    const int y1 = int(std::floor(std::min(s.Y1, s.Y2))),
              y2 = int(std::floor(std::max(s.Y1, s.Y2)));
    r = QRect(QPoint(x1, y1), QPoint(x2, y2));
    return x1 == x2 || y1 == y2;
}

// A marker rendered once for each quarter of a pixel its centre lies off a whole one: put over
// the plot, where the painter would follow its outline each time.
const QImage &PlotView::Marker(const PlotShape &s, QPoint &at)
{
    const int size = 2 * int(std::ceil(s.X2)) + 4;
    const double left = s.X1 - size / 2.0, top = s.Y1 - size / 2.0;
    at = QPoint(int(std::floor(left)), int(std::floor(top)));
    const int qx = int((left - at.x()) * 4), qy = int((top - at.y()) * 4);
    QImage &marker = markers_[{int(s.Colour), qx * 4 + qy}];
    if (marker.isNull()) {
        marker = QImage(size + 1, size + 1, QImage::Format_ARGB32_Premultiplied);
        marker.fill(Qt::transparent);
        QPainter painter(&marker);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(InkColour(s.Colour));
        painter.drawEllipse(QPointF(size / 2.0 + qx / 4.0, size / 2.0 + qy / 4.0), s.X2, s.X2);
    }
    return marker;
}

void PlotView::Draw(const QRegion &region)
{
    const QRect area = region.boundingRect();
    // The shapes that reach into the region, found once: most of a plot lies outside a change.
    std::vector<std::size_t> within;
    within.reserve(shapes_.size());
    for (std::size_t i = 0; i < shapes_.size(); ++i)
        if (area.intersects(bounds_[i]) && region.intersects(bounds_[i]))
            within.push_back(i);
    if (picture_.devicePixelRatio() != 1) {
        DrawPainted(region, within);
        return;
    }
    // At scale 1 everything but the slanting lines goes straight into the picture's pixels, cut
    // to each rectangle of the region: no painter, no clip, unless a slanting line needs them.
    for (const QRect &r : region)
        FillPicture(picture_, r, qRgb(255, 255, 255));
    const QRect *const rects = region.begin();
    const int count = int(region.end() - region.begin());
    std::unique_ptr<QPainter> painter;
    for (const PlotShape::Ink ink :
         {PlotShape::Grid, PlotShape::Frame, PlotShape::Fit, PlotShape::Data}) {
        QVector<QLineF> lines;
        const QColor colour = InkColour(ink);
        const QRgb rgb = colour.rgb();
        for (const std::size_t i : within) {
            const PlotShape &s = shapes_[i];
            if (s.Type != PlotShape::Line || s.Colour != ink)
                continue;
            QRect line;
            if (!Along(s, line)) {
                lines.append(QLineF(s.X1, s.Y1, s.X2, s.Y2));
                continue;
            }
            for (int r = 0; r < count; ++r)
                if (line.intersects(rects[r]))
                    FillPicture(picture_, line & rects[r], rgb);
        }
        if (lines.isEmpty())
            continue;
        if (!painter) {
            painter = std::make_unique<QPainter>(&picture_);
            painter->setClipRegion(region);
        }
        painter->setPen(QPen(colour, 0));
        painter->drawLines(lines);
    }
    painter.reset();
    for (const std::size_t i : within) {
        const PlotShape &s = shapes_[i];
        if (s.Type == PlotShape::Marker) {
            QPoint at;
            const QImage &marker = Marker(s, at);
            for (const QRect &r : region)
                BlendPicture(picture_, marker, at, r);
        } else if (s.Type == PlotShape::Text) {
            // Where Bounds found it, with its margin.
            const QRect place = bounds_[i].adjusted(2, 2, -2, -2);
            const QImage &label = LabelOf(s).Picture;
            for (const QRect &r : region)
                PutPicture(picture_, label, place.topLeft(), r);
        }
    }
}

void PlotView::DrawPainted(const QRegion &region, const std::vector<std::size_t> &within)
{
    const QRect area = region.boundingRect();
    QPainter painter(&picture_);
    painter.setClipRegion(region);
    painter.fillRect(area, Qt::white);
    // The lines of each ink at once, with a thin pen and no smoothing: a plot of 600 segments.
    for (const PlotShape::Ink ink :
         {PlotShape::Grid, PlotShape::Frame, PlotShape::Fit, PlotShape::Data}) {
        QVector<QLineF> lines;
        const QColor colour = InkColour(ink);
        for (const std::size_t i : within) {
            const PlotShape &s = shapes_[i];
            if (s.Type != PlotShape::Line || s.Colour != ink)
                continue;
            QRect line;
            if (Along(s, line))
                painter.fillRect(line & area.adjusted(-1, -1, 1, 1), colour);
            else
                lines.append(QLineF(s.X1, s.Y1, s.X2, s.Y2));
        }
        painter.setPen(QPen(colour, 0));
        painter.drawLines(lines);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    for (const std::size_t i : within) {
        const PlotShape &s = shapes_[i];
        if (s.Type == PlotShape::Marker) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(InkColour(s.Colour));
            painter.drawEllipse(QPointF(s.X1, s.Y1), s.X2, s.X2);
            painter.setBrush(Qt::NoBrush);
        } else if (s.Type == PlotShape::Text) {
            painter.drawImage(TextRect(s).topLeft(), LabelOf(s).Picture);
        }
    }
}

void PlotView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Refresh();
}

void PlotView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) { // the texts' images and sizes again
        picture_ = QImage();
        Refresh();
    } else if (event->type() == QEvent::LanguageChange) {
        titles_.clear();
        Refresh();
    }
}

void PlotView::paintEvent(QPaintEvent *event)
{
    QPoint offset;
    if (!sharedPainter() && CopyPicture(redirected(&offset), offset, picture_, event->region()))
        return;
    QPainter painter(this);
    const qreal scale = picture_.devicePixelRatio();
    for (const QRect &r : event->region())
        painter.drawImage(r, picture_,
                          QRectF(QPointF(r.topLeft()) * scale, QSizeF(r.size()) * scale));
}
