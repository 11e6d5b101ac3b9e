// CopyPicture and FillPicture: rows of words with memcpy, for the formats whose words are the same.
#include "toolkit/PictureCopy.h"

#include <QPaintDevice>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

bool Plain(const QImage &image)
{
    // 0xFFRRGGBB words are pixels of each of these as they stand.
    const QImage::Format format = image.format();
    return (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
            format == QImage::Format_ARGB32_Premultiplied) &&
           image.devicePixelRatio() == 1;
}

} // namespace

bool CopyPicture(QPaintDevice *device, const QPoint &offset, const QImage &picture,
                 const QRegion &region)
{
    if (!device || device->devType() != QInternal::Image)
        return false;
    auto *target = static_cast<QImage *>(device);
    // bits() must not make a copy of an image that is shared.
    if (!Plain(*target) || !Plain(picture) || !target->isDetached())
        return false;
    const QRect reach = picture.rect() & target->rect().translated(offset);
    const qsizetype stride = target->bytesPerLine(), from = picture.bytesPerLine();
    uchar *const bits = target->bits();
    const uchar *const source = picture.constBits();
    for (const QRect &area : region) {
        const QRect r = area & reach;
        if (r.isEmpty())
            continue;
        const std::size_t bytes = std::size_t(r.width()) * 4;
        uchar *to = bits + (r.top() - offset.y()) * stride + (r.left() - offset.x()) * 4;
        const uchar *row = source + r.top() * from + r.left() * 4;
        for (int y = r.top(); y <= r.bottom(); ++y, to += stride, row += from)
            std::memcpy(to, row, bytes);
    }
    return true;
}

void FillPicture(QImage &picture, const QRect &area, QRgb colour)
{
    const QRect r = area & picture.rect();
    if (r.isEmpty() || picture.depth() != 32)
        return;
    uchar *const bits = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    if (r.width() < 16) { // a line along y: a word or a few to a row
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(bits + y * stride) + r.left();
            for (int x = 0; x < r.width(); ++x)
                row[x] = colour;
        }
        return;
    }
    auto *first = reinterpret_cast<QRgb *>(bits + r.top() * stride) + r.left();
    std::fill(first, first + r.width(), colour);
    for (int y = r.top() + 1; y <= r.bottom(); ++y) // the first row copied to each of the rest
        std::memcpy(bits + y * stride + r.left() * 4, first, std::size_t(r.width()) * 4);
}

namespace {

// The part of the image at `at` within the clip and the picture, handed to `block` as the first
// words of both, their rows' strides in words, its width and its height.
template <typename Block>
void Within(QImage &picture, const QImage &image, const QPoint &at, const QRect &clip, Block block)
{
    // Called for each character of a number: the rectangles cut by hand, Qt's are not inline.
    const int left = std::max({at.x(), clip.left(), 0}),
              right = std::min({at.x() + image.width(), clip.right() + 1, picture.width()});
    const int top = std::max({at.y(), clip.top(), 0}),
              bottom = std::min({at.y() + image.height(), clip.bottom() + 1, picture.height()});
    if (left >= right || top >= bottom || picture.depth() != 32 || image.depth() != 32)
        return;
    const qsizetype toStride = picture.bytesPerLine() / 4, fromStride = image.bytesPerLine() / 4;
    block(reinterpret_cast<QRgb *>(picture.bits()) + top * toStride + left,
          reinterpret_cast<const QRgb *>(image.constBits()) + (top - at.y()) * fromStride +
              (left - at.x()),
          toStride, fromStride, right - left, bottom - top);
}

// Rows of a width known here: each a copy the compiler writes out, not a call of memcpy.
template <int Words>
void CopyRows(QRgb *to, const QRgb *from, qsizetype toStride, qsizetype fromStride, int rows)
{
    for (int y = 0; y < rows; ++y, to += toStride, from += fromStride)
        std::memcpy(to, from, Words * 4);
}

template <std::size_t... Words> constexpr auto RowCopies(std::index_sequence<Words...>)
{
    return std::array<void (*)(QRgb *, const QRgb *, qsizetype, qsizetype, int), sizeof...(Words)>{
        CopyRows<int(Words) + 1>...};
}

// A character of a number is a few words wide.
constexpr auto NarrowCopies = RowCopies(std::make_index_sequence<16>());

} // namespace

void PutPicture(QImage &picture, const QImage &image, const QPoint &at, const QRect &clip)
{
    Within(picture, image, at, clip,
           [](QRgb *to, const QRgb *from, qsizetype toStride, qsizetype fromStride, int width,
              int rows) {
               if (width <= int(NarrowCopies.size())) {
                   NarrowCopies[std::size_t(width) - 1](to, from, toStride, fromStride, rows);
                   return;
               }
               for (int y = 0; y < rows; ++y, to += toStride, from += fromStride)
                   std::memcpy(to, from, std::size_t(width) * 4);
           });
}

void BlendPicture(QImage &picture, const QImage &premultiplied, const QPoint &at, const QRect &clip)
{
    Within(picture, premultiplied, at, clip,
           [](QRgb *to, const QRgb *from, qsizetype toStride, qsizetype fromStride, int width,
              int rows) {
               for (int y = 0; y < rows; ++y, to += toStride, from += fromStride)
                   for (int x = 0; x < width; ++x) {
                       const QRgb s = from[x], d = to[x];
                       const int rest = 255 - qAlpha(s);
                       if (rest == 255)
                           continue;
                       const auto over = [rest](int source, int paper) {
                           return source + (paper * rest + 127) / 255;
                       };
                       to[x] = qRgb(over(qRed(s), qRed(d)), over(qGreen(s), qGreen(d)),
                                    over(qBlue(s), qBlue(d)));
                   }
           });
}
