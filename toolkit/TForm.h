// The base of the program's windows: a main window placed and sized by its outer frame, whose
// content can be shown at a whole-number scale in a window and at any scale full screen.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QMainWindow>
#include <QRect>
#include <QSize>

#include <memory>

class ScaledContent;
class TApplication;

class TForm : public QMainWindow
{
public:
    explicit TForm(TApplication *owner);
    ~TForm() override;

    // The client area at scale 1: the layout's outer size less the window manager's frame.
    QSize LayoutClientSize() const { return layoutClient_; }
    // Room for the client area outside full screen: the screen's work area less the frame.
    QSize RoomOnScreen() const;
    QSize ScreenSize() const; // the whole screen, which full screen covers

    double Scale() const { return scale_; }
    // Outside full screen: the content at another scale and the window resized to it, moved back
    // onto the screen where it grows past the edge. Ignored in full screen.
    void Zoom(int scale);

    // Full screen with the content at that scale, centred on the face colour. Leaving restores
    // the window as it was: position, size, state and scale.
    void ShowFullScreen(double scale);
    void LeaveFullScreen();
    bool FullScreen() const { return fullScreen_; }

    // The client area, menu bar included, with the pixels it shows at scale 1, whatever the scale
    // now: the content is laid out at scale 1 for the moment of the picture, not shown so.
    QImage PictureAtNormalScale();

protected:
    // Left and top of the frame on the screen, and the outer size, frame and menu bar included.
    void SetBounds(int left, int top, int width, int height);
    bool event(QEvent *event) override;

private:
    void FitFrame();
    void SetScale(double scale);
    void CentreContent();

    QRect bounds_;
    QSize layoutClient_;
    bool fitted_ = false;
    double scale_ = 1;
    std::unique_ptr<ScaledContent> content_; // the layout at scale 1, taken at the first zoom
    bool fullScreen_ = false;
    // What leaving full screen returns to.
    int windowedScale_ = 1;
    bool windowedMaximised_ = false;
    QByteArray windowedGeometry_;
};
