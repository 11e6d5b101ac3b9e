// The base of the program's windows: a main window placed and sized by its outer frame.
#pragma once

#include <QMainWindow>
#include <QRect>

class TApplication;

class TForm : public QMainWindow
{
public:
    explicit TForm(TApplication *owner);

protected:
    // Left and top of the frame on the screen, and the outer size, frame and menu bar included.
    void SetBounds(int left, int top, int width, int height);
    bool event(QEvent *event) override;

private:
    void FitFrame();

    QRect bounds_;
    bool fitted_ = false;
};
