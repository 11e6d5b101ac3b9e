// LiveValuesView: names and values in two columns of name and value, as a grid of labels would
// place them; the names laid out by Qt once, the values put together from their characters.
#include "measurewindow/LiveValuesView.h"

#include "measurewindow/LiveValuesAccessible.h"
#include "toolkit/PictureCopy.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

QStaticText Prepared(const QString &text, const QFont &font, Qt::LayoutDirection direction)
{
    QStaticText prepared(text);
    prepared.setTextFormat(Qt::PlainText);
    QTextOption option;
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    prepared.setTextOption(option);
    prepared.prepare(QTransform(), font);
    return prepared;
}

} // namespace

LiveValuesView::LiveValuesView(const QStringList &names, const QString &widestValue,
                               QWidget *parent)
    : QWidget(parent), widest_(widestValue)
{
    InstallLiveValuesAccessibility();
    for (const QString &name : names) {
        Item item;
        item.NameText = name;
        items_.push_back(item);
    }
    setAttribute(Qt::WA_OpaquePaintEvent); // the picture covers the widget
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Prepare();
}

void LiveValuesView::Prepare()
{
    const QFontMetrics metrics(font());
    valueWidth_ = metrics.horizontalAdvance(widest_);
    for (Item &item : items_) {
        // A name follows the direction of its language.
        item.Name = Prepared(item.NameText + QLatin1Char(':'), font(), layoutDirection());
    }
    numbers_ =
        std::make_unique<NumberPainter>(font(), palette().color(QPalette::WindowText),
                                        palette().color(QPalette::Window), devicePixelRatioF());
    Place();
    updateGeometry();
    update();
}

void LiveValuesView::NameWidths(int widths[2]) const
{
    widths[0] = widths[1] = 0;
    for (int i = 0; i < Count(); ++i)
        widths[i / Rows()] = std::max(widths[i / Rows()],
                                      int(std::ceil(items_[std::size_t(i)].Name.size().width())));
}

int LiveValuesView::WidthFor(const int names[2]) const
{
    const int spacing = std::max(0, style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    return 3 * spacing + 2 * valueWidth_ + names[0] + names[1];
}

QSize LiveValuesView::sizeHint() const
{
    int names[2];
    NameWidths(names);
    return {WidthFor(names), Rows() * fontMetrics().height()};
}

void LiveValuesView::Place()
{
    // The names' columns share the room the values leave, each at least as wide as its names.
    const int spacing = std::max(0, style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    int names[2];
    NameWidths(names);
    const int extra = std::max(0, width() - WidthFor(names));
    names[0] += extra / 2;
    names[1] += extra - extra / 2;
    const int lineHeight = fontMetrics().height();
    for (int i = 0; i < Count(); ++i) {
        const int row = i % Rows(), column = i / Rows();
        int x = column == 0 ? 0 : names[0] + valueWidth_ + 2 * spacing;
        QRect name(x, row * lineHeight, names[column], lineHeight);
        QRect value(x + names[column] + spacing, row * lineHeight, valueWidth_, lineHeight);
        if (layoutDirection() == Qt::RightToLeft) { // mirrored, as a grid of labels is
            name.moveLeft(width() - name.right() - 1);
            value.moveLeft(width() - value.right() - 1);
        }
        items_[std::size_t(i)].NameCell = name;
        items_[std::size_t(i)].ValueCell = value;
    }
    Draw();
}

QPoint LiveValuesView::ValueAt(const Item &item)
{
    // A number reads left to right in every language; it starts its cell as a label aligned to
    // the left does (mirrored: ends it).
    if (layoutDirection() == Qt::RightToLeft)
        return {item.ValueCell.right() + 1 - numbers_->Width(item.ValueText), item.ValueCell.top()};
    return item.ValueCell.topLeft();
}

QRect LiveValuesView::Device(const QRect &r) const
{
    const qreal scale = picture_.devicePixelRatio();
    return QRect(QPoint(int(std::floor(r.left() * scale)), int(std::floor(r.top() * scale))),
                 QPoint(int(std::ceil((r.right() + 1) * scale)) - 1,
                        int(std::ceil((r.bottom() + 1) * scale)) - 1));
}

void LiveValuesView::Draw()
{
    const qreal scale = devicePixelRatioF();
    const QSize size = (QSizeF(std::max(1, width()), std::max(1, height())) * scale).toSize();
    if (picture_.size() != size || picture_.devicePixelRatio() != scale) {
        picture_ = QImage(size, QImage::Format_RGB32);
        picture_.setDevicePixelRatio(scale);
    }
    if (numbers_->Scale() != scale)
        numbers_ = std::make_unique<NumberPainter>(font(), palette().color(QPalette::WindowText),
                                                   palette().color(QPalette::Window), scale);
    QPainter painter(&picture_);
    painter.fillRect(rect(), palette().window());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    for (const Item &item : items_) { // each name at the start of its cell
        const qreal x =
            mirrored ? item.NameCell.right() + 1 - item.Name.size().width() : item.NameCell.left();
        painter.drawStaticText(QPointF(x, item.NameCell.top()), item.Name);
    }
    painter.end();
    for (const Item &item : items_)
        DrawValue(item);
}

void LiveValuesView::DrawValue(const Item &item)
{
    const qreal scale = picture_.devicePixelRatio();
    const QRect cell = Device(item.ValueCell);
    FillPicture(picture_, cell, palette().color(QPalette::Window).rgb());
    const QPoint at = ValueAt(item);
    numbers_->Put(picture_,
                  QPoint(int(std::lround(at.x() * scale)), int(std::lround(at.y() * scale))),
                  item.ValueText, 0, int(item.ValueText.size()), cell);
}

void LiveValuesView::DrawValuePart(const Item &item, const QRect &part)
{
    // The characters from the first that reaches into the part to the last, and the paper
    // before and after them.
    const int scale = int(picture_.devicePixelRatio());
    const QPoint at = ValueAt(item);
    const QString &text = item.ValueText;
    const int count = int(text.size());
    int from = 0, start = at.x();
    while (from < count && start + numbers_->Advance(text[from]) <= part.left())
        start += numbers_->Advance(text[from++]);
    int to = from, end = start;
    while (to < count && end <= part.right())
        end += numbers_->Advance(text[to++]);
    for (int i = to; i < count; ++i)
        end += numbers_->Advance(text[i]);
    const QRect device = Device(part);
    numbers_->Put(picture_, QPoint(start, at.y()) * scale, text, from, to, device);
    QRect before = part, after = part;
    before.setRight(start - 1);
    after.setLeft(end);
    const QRgb paper = palette().color(QPalette::Window).rgb();
    for (const QRect &rest : {before, after})
        if (rest.isValid())
            FillPicture(picture_, Device(rest), paper);
}

bool LiveValuesView::PutChangedCharacters(const Item &item, const QString &old)
{
    // Where every character keeps its width, each one that changed covers the old one in place:
    // most new values differ from the last in a digit or two.
    const QString &text = item.ValueText;
    if (text.size() != old.size())
        return false;
    for (int i = 0; i < text.size(); ++i)
        if (text[i] != old[i] && numbers_->Advance(text[i]) != numbers_->Advance(old[i]))
            return false;
    const int scale = int(picture_.devicePixelRatio());
    const QPoint at = ValueAt(item);
    const QRect cell = Device(item.ValueCell);
    int x = at.x();
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != old[i])
            numbers_->Put(picture_, QPoint(x, at.y()) * scale, text, i, i + 1, cell);
        x += numbers_->Advance(text[i]);
    }
    return true;
}

QRect LiveValuesView::SetValue(Item &item, const QString &value)
{
    if (item.ValueText == value)
        return {};
    // Only the characters that differ: the same ones before them stay in place, and so do the
    // same ones after them where the text between keeps its width (digits mostly share one).
    const QString &old = item.ValueText;
    int same = 0;
    while (same < value.size() && same < old.size() && value[same] == old[same])
        ++same;
    int tail = 0;
    while (tail < value.size() - same && tail < old.size() - same &&
           value[value.size() - 1 - tail] == old[old.size() - 1 - tail])
        ++tail;
    // The new text's width, where its first differing character begins and where its same end.
    int newWidth = 0, sameWidth = 0, tailWidth = 0;
    for (int i = 0; i < value.size(); ++i) {
        const int advance = numbers_->Advance(value[i]);
        newWidth += advance;
        sameWidth += i < same ? advance : 0;
        tailWidth += i >= value.size() - tail ? advance : 0;
    }
    const int oldWidth = numbers_->Width(old);
    QRect changed = item.ValueCell;
    // At a scale that is not whole the characters' rounded images do not add up to their
    // widths: the whole cell.
    const bool whole = picture_.devicePixelRatio() == std::floor(picture_.devicePixelRatio());
    if (whole && layoutDirection() == Qt::LeftToRight) {
        // The text starts the cell: its first differing character on.
        changed.setLeft(item.ValueCell.left() + sameWidth);
        if (oldWidth == newWidth)
            changed.setRight(item.ValueCell.left() + newWidth - tailWidth - 1);
    } else if (whole) {
        // The text ends the cell: up to its last differing character.
        changed.setRight(item.ValueCell.right() - tailWidth);
        if (oldWidth == newWidth)
            changed.setLeft(item.ValueCell.right() + 1 - newWidth + sameWidth);
    }
    const QString before = item.ValueText;
    item.ValueText = value;
    if (!whole)
        DrawValue(item);
    else if (!PutChangedCharacters(item, before))
        DrawValuePart(item, changed);
    return changed;
}

void LiveValuesView::SetValues(const QStringList &values)
{
    // Each column's changes as one rectangle: a region of many costs Qt more than the pixels.
    QRect changed[2];
    for (int i = 0; i < Count() && i < values.size(); ++i)
        changed[i / Rows()] |= SetValue(items_[std::size_t(i)], values[i]);
    QRegion region(changed[0]);
    if (!changed[1].isEmpty())
        region += changed[1];
    if (!region.isEmpty())
        update(region);
}

void LiveValuesView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Place();
}

void LiveValuesView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange ||
        event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        Prepare();
}

void LiveValuesView::paintEvent(QPaintEvent *event)
{
    if (picture_.devicePixelRatio() != devicePixelRatioF()) // moved to another screen
        Draw();
    const QRegion &region = event->region();
    QPoint offset;
    if (!sharedPainter() && CopyPicture(redirected(&offset), offset, picture_, region))
        return;
    QPainter painter(this);
    const qreal scale = picture_.devicePixelRatio();
    for (const QRect &r : region)
        painter.drawImage(r, picture_,
                          QRectF(QPointF(r.topLeft()) * scale, QSizeF(r.size()) * scale));
}
