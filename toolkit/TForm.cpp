// TForm: once the window manager has framed the window, the frame gets the layout's outer size;
// zoom scales the content by whole numbers, full screen by the scale that fits.
#include "toolkit/TForm.h"

#include "app/Classroom.h"
#include "toolkit/ScaledContent.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

TForm::TForm(TApplication * /*owner*/) : QMainWindow(nullptr) {}

TForm::~TForm() = default;

void TForm::SetBounds(int left, int top, int width, int height)
{
    bounds_ = QRect(left, top, width, height);
    layoutClient_ = bounds_.size();
    resize(width, height); // no frame is known before the window is shown
    move(left, top);       // an explicit position: not centred or cascaded
}

bool TForm::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
        event->type() == QEvent::Show)
        FitFrame();
    if (event->type() == QEvent::Resize && fullScreen_)
        CentreContent(); // the screen's size arrives after the request for full screen
    return handled;
}

void TForm::FitFrame()
{
    if (fitted_ || bounds_.isNull() || !isVisible() || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    fitted_ = true; // once: later changes of size are the user's
    layoutClient_ = QSize(bounds_.width() - frame.left() - frame.right(),
                          bounds_.height() - frame.top() - frame.bottom());
    resize(layoutClient_ * int(scale_)); // a window, so a whole scale
    move(bounds_.topLeft());
}

QSize TForm::RoomOnScreen() const
{
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    return screen()->availableGeometry().size().shrunkBy(frame);
}

QSize TForm::ScreenSize() const
{
    return screen()->geometry().size();
}

void TForm::SetScale(double scale)
{
    if (scale == scale_)
        return;
    if (!content_)
        content_ = std::make_unique<ScaledContent>(this);
    scale_ = scale;
    content_->Apply(scale);
}

void TForm::Zoom(int scale)
{
    if (fullScreen_ || scale == scale_)
        return; // a key that changes nothing leaves the window where it is
    const bool growing = scale > scale_;
    SetScale(scale);
    if (isMaximized())
        return; // the window manager keeps the size; the content is scaled in it
    resize(layoutClient_ * scale);
    if (!growing)
        return;
    // Keep the frame on the screen's work area, as far as it fits there.
    const QRect room = screen()->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveRight(std::min(frame.right(), room.right()));
    frame.moveBottom(std::min(frame.bottom(), room.bottom()));
    frame.moveLeft(std::max(frame.left(), room.left()));
    frame.moveTop(std::max(frame.top(), room.top()));
    if (frame.topLeft() != pos())
        move(frame.topLeft());
}

void TForm::ShowFullScreen(double scale)
{
    if (fullScreen_)
        return;
    fullScreen_ = true;
    windowedScale_ = int(scale_); // a window's scale is whole
    windowedMaximised_ = isMaximized();
    windowedGeometry_ = saveGeometry();
    SetScale(scale);
    showFullScreen();
    CentreContent();
}

void TForm::LeaveFullScreen()
{
    if (!fullScreen_)
        return;
    fullScreen_ = false;
    setContentsMargins(0, 0, 0, 0);
    SetScale(windowedScale_);
    if (windowedMaximised_)
        showMaximized(); // the size to return to from there stays the window manager's
    else
        restoreGeometry(windowedGeometry_); // out of full screen, to the old place and size
}

void TForm::CentreContent()
{
    // The menu bar and the central widget lie inside the contents margins: the margins centre
    // the whole content, and the window's face colour shows around it.
    const QSize content(Scaled(layoutClient_.width(), scale_),
                        Scaled(layoutClient_.height(), scale_));
    const int spareWidth = std::max(0, width() - content.width());
    const int spareHeight = std::max(0, height() - content.height());
    setContentsMargins(spareWidth / 2, spareHeight / 2, spareWidth - spareWidth / 2,
                       spareHeight - spareHeight / 2);
}

QImage TForm::PictureAtNormalScale()
{
    const bool scaled = content_ && scale_ != 1;
    if (scaled)
        content_->Apply(1);
    QImage picture(layoutClient_, QImage::Format_RGB32);
    // Inside the contents margins, which centre the content in full screen.
    render(&picture, QPoint(), QRegion(QRect(contentsRect().topLeft(), layoutClient_)));
    if (scaled)
        content_->Apply(scale_);
    return picture;
}
