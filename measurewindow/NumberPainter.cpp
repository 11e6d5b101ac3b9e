// NumberPainter: each character laid out and rendered by Qt alone, at a whole pixel.
#include "measurewindow/NumberPainter.h"

#include "toolkit/PictureCopy.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

NumberPainter::NumberPainter(const QFont &font, const QColor &ink, const QColor &paper, qreal scale)
    : font_(font), ink_(ink), paper_(paper), scale_(scale), height_(QFontMetrics(font).height())
{}

const NumberPainter::Glyph &NumberPainter::Make(QChar c)
{
    Glyph &glyph = c.unicode() < 128 ? ascii_[c.unicode()] : others_[c.unicode()];
    if (glyph.Made)
        return glyph;
    glyph.Made = true;
    glyph.Advance = int(std::lround(QFontMetricsF(font_).horizontalAdvance(c)));
    glyph.Picture =
        QImage(QSize(std::max(1, glyph.Advance), height_) * scale_, QImage::Format_RGB32);
    glyph.Picture.setDevicePixelRatio(scale_);
    glyph.Picture.fill(paper_);
    QPainter painter(&glyph.Picture);
    painter.setFont(font_);
    painter.setPen(ink_);
    painter.drawText(QPointF(0, QFontMetricsF(font_).ascent()), QString(c));
    painter.end();
    return glyph;
}

int NumberPainter::Offset(const QString &text, int index)
{
    int x = 0;
    for (int i = 0; i < index && i < text.size(); ++i)
        x += Of(text[i]).Advance;
    return x;
}

void NumberPainter::Draw(QPainter &painter, const QPoint &at, const QString &text)
{
    DrawRange(painter, at, text, 0, int(text.size()));
}

void NumberPainter::DrawRange(QPainter &painter, const QPoint &at, const QString &text, int from,
                              int to)
{
    to = std::min(to, int(text.size()));
    if (Offset(text, to) - Offset(text, from) <= 0)
        return;
    // The strip is as wide as the characters' images side by side: at a fractional scale their
    // rounded widths add up to more than the rounded width of the run.
    int deviceWidth = 0;
    for (int i = from; i < to; ++i)
        deviceWidth += Of(text[i]).Picture.width();
    const QSize size(deviceWidth, Of(text[from]).Picture.height());
    if (strip_.width() < size.width() || strip_.height() < size.height()) {
        strip_ = QImage(size.expandedTo(strip_.size()), QImage::Format_RGB32);
        strip_.setDevicePixelRatio(scale_);
    }
    uchar *const strip = strip_.bits();
    const qsizetype stride = strip_.bytesPerLine();
    int x = 0;
    for (int i = from; i < to; ++i) {
        const QImage &picture = Of(text[i]).Picture;
        const uchar *pixels = picture.constBits();
        const qsizetype bytes = picture.width() * 4, pictureStride = picture.bytesPerLine();
        for (int row = 0; row < size.height(); ++row)
            std::memcpy(strip + row * stride + x * 4, pixels + row * pictureStride,
                        std::size_t(bytes));
        x += picture.width();
    }
    const int left = Offset(text, from);
    painter.drawImage(QPoint(at.x() + left, at.y()), strip_, QRect(QPoint(0, 0), size));
}

void NumberPainter::Put(QImage &image, const QPoint &at, const QString &text, int from, int to,
                        const QRect &clip)
{
    int x = at.x();
    for (int i = from; i < to && i < text.size(); ++i) {
        const QImage &picture = Of(text[i]).Picture;
        PutPicture(image, picture, QPoint(x, at.y()), clip);
        x += picture.width();
    }
}

QImage NumberPainter::Picture(const QString &text)
{
    int deviceWidth = 0;
    for (const QChar c : text)
        deviceWidth += Of(c).Picture.width();
    // As tall as each character's image: the height at the scale, rounded.
    QImage picture(std::max(1, deviceWidth), Of(QLatin1Char('0')).Picture.height(),
                   QImage::Format_RGB32);
    picture.fill(paper_);
    Put(picture, QPoint(0, 0), text, 0, int(text.size()), picture.rect());
    picture.setDevicePixelRatio(scale_);
    return picture;
}

bool NumberPainter::Holds(const QString &text)
{
    for (const QChar c : text)
        if (!(c.isDigit() || c.isPunct() || c.isSpace() || c == QLatin1Char('E') ||
              c.category() == QChar::Symbol_Math))
            return false;
    return true;
}
