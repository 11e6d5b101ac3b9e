// CopyPicture and FillPicture: rows of words with memcpy, for the formats whose words are the same.
#include "toolkit/PictureCopy.h"

#include <QPaintDevice>

#include <algorithm>
#include <cstring>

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
    auto *first = reinterpret_cast<QRgb *>(bits + r.top() * stride) + r.left();
    std::fill(first, first + r.width(), colour);
    for (int y = r.top() + 1; y <= r.bottom(); ++y) // the first row copied to each of the rest
        std::memcpy(bits + y * stride + r.left() * 4, first, std::size_t(r.width()) * 4);
}
