// A main window's content at a scale: components, fonts, images, menu bar and menus.
#pragma once

#include <QFont>
#include <QList>
#include <QPointer>
#include <QRect>

class QMainWindow;
class QWidget;

class ScaledContent
{
public:
    // Takes the layout as the window shows it now, at scale 1.
    explicit ScaledContent(QMainWindow *window);

    // Components at scale times their layout places, text at scale times its pixel size (each to
    // the nearest whole pixel), and every image at that scale. Scale 1 gives the layout back.
    void Apply(double scale) const;

private:
    struct Placed
    {
        QPointer<QWidget> widget;
        QRect geometry;
    };
    struct Lettered
    {
        QPointer<QWidget> widget;
        QFont font;
    };

    QMainWindow *window_;
    QList<Placed> placed_;     // the components, in the central widget
    QList<Lettered> lettered_; // the widgets whose font is their own, menus included
};
