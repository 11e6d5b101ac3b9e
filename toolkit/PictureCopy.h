// A widget's own picture copied row by row into the image Qt paints the widget on, and filled,
// without a painter: what a widget that keeps its picture between repaints does most.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>

class QPaintDevice;

// Copies the region of `picture` (widget pixels; the picture's (0, 0) at the widget's) into
// `device`, where Qt paints the widget: device pixel = widget pixel - offset, as
// QWidget::redirected gives them. Only between 32-bit images at scale 1; false where that cannot
// be done, and nothing is copied: then the widget paints with a painter.
bool CopyPicture(QPaintDevice *device, const QPoint &offset, const QImage &picture,
                 const QRegion &region);

// Fills the rectangle (the image's pixels) of a 32-bit image with a colour, 0xFFRRGGBB.
void FillPicture(QImage &picture, const QRect &area, QRgb colour);
// Puts an image of the same format family into the picture with its top left at `at`, within
// `clip` (the picture's pixels): as it is, or, for an image of premultiplied alpha, over what
// the picture has there.
void PutPicture(QImage &picture, const QImage &image, const QPoint &at, const QRect &clip);
void BlendPicture(QImage &picture, const QImage &premultiplied, const QPoint &at,
                  const QRect &clip);
