// ScaledContent: real widgets at scaled places and fonts, so text stays sharp and clicks hit.
#include "toolkit/ScaledContent.h"

#include "toolkit/TImage.h"

#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

QFont Scaled(QFont font, int scale)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * scale);
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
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

void ScaledContent::Apply(int scale) const
{
    for (const Lettered &part : lettered_)
        if (part.widget)
            part.widget->setFont(Scaled(part.font, scale));
    for (const Placed &part : placed_) {
        if (!part.widget)
            continue;
        if (auto *image = dynamic_cast<TImage *>(part.widget.data()))
            image->SetScale(scale);
        if (auto *label = qobject_cast<QLabel *>(part.widget);
            label && label->layoutDirection() == Qt::LeftToRight) {
            label->move(part.geometry.topLeft() * scale);
            label->adjustSize(); // a label takes the size of its text
        } else {
            part.widget->setGeometry(
                QRect(part.geometry.topLeft() * scale, part.geometry.size() * scale));
        }
    }
    // The menu bar's height follows its font at once, not at the next turn of the message loop.
    if (window_->layout())
        window_->layout()->activate();
}
