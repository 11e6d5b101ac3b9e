// TForm: once the window manager has framed the window, the frame gets the layout's outer size.
#include "toolkit/TForm.h"

#include <QEvent>
#include <QWindow>

TForm::TForm(TApplication * /*owner*/) : QMainWindow(nullptr) {}

void TForm::SetBounds(int left, int top, int width, int height)
{
    bounds_ = QRect(left, top, width, height);
    resize(width, height); // no frame is known before the window is shown
    move(left, top);       // an explicit position: not centred or cascaded
}

bool TForm::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
        event->type() == QEvent::Show)
        FitFrame();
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
    resize(bounds_.width() - frame.left() - frame.right(),
           bounds_.height() - frame.top() - frame.bottom());
    move(bounds_.topLeft());
}
