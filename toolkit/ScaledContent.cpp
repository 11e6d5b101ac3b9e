// ScaledContent: real widgets at scaled places and fonts, so text stays sharp and clicks hit.
#include "toolkit/ScaledContent.h"

#include "app/Classroom.h"
#include "toolkit/TImage.h"

#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

QFont ScaledFont(QFont font, double scale)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(Scaled(font.pixelSize(), scale));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

QPoint ScaledPoint(const QPoint &at, double scale)
{
    return {Scaled(at.x(), scale), Scaled(at.y(), scale)};
}

} // namespace

ScaledContent::ScaledContent(QMainWindow *window) : window_(window)
{
    if (QWidget *central = window->centralWidget())
        for (QWidget *child : central->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            placed_.append({child, child->geometry()});
    // A widget without a font of its own inherits the scaled font of its parent. Menus are
    // windows of their own and inherit nothing.
    lettered_.append({window, window->font()});
    for (QWidget *widget : window->findChildren<QWidget *>())
        if (widget->testAttribute(Qt::WA_SetFont) || qobject_cast<QMenu *>(widget))
            lettered_.append({widget, widget->font()});
}

void ScaledContent::Apply(double scale) const
{
    for (const Lettered &part : lettered_)
        if (part.widget)
            part.widget->setFont(ScaledFont(part.font, scale));
    for (const Placed &part : placed_) {
        if (!part.widget)
            continue;
        if (auto *image = dynamic_cast<TImage *>(part.widget.data()))
            image->SetScale(scale);
        if (auto *label = qobject_cast<QLabel *>(part.widget);
            label && label->layoutDirection() == Qt::LeftToRight) {
            label->move(ScaledPoint(part.geometry.topLeft(), scale));
            label->adjustSize(); // a label takes the size of its text
        } else {
            // Each edge to the nearest pixel, so that neighbours stay neighbours.
            part.widget->setGeometry(QRect(
                ScaledPoint(part.geometry.topLeft(), scale),
                ScaledPoint(part.geometry.bottomRight() + QPoint(1, 1), scale) - QPoint(1, 1)));
        }
    }
    // The menu bar's height follows its font at once, not at the next turn of the message loop.
    if (window_->layout())
        window_->layout()->activate();
}
