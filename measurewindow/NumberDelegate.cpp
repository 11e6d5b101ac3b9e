// NumberDelegate: a cell's background, its number at the right and the focus frame.
#include "measurewindow/NumberDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <cmath>

void NumberDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Normal
                                                                               : QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;
    const QColor paper =
        option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
    const QColor ink =
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    painter->fillRect(option.rect, paper);
    const QWidget *widget = option.widget;
    const qreal scale = widget ? widget->devicePixelRatioF() : 1;
    NumberPainter &numbers = Numbers(option.font, ink, paper, scale);
    const QString text = index.data(Qt::DisplayRole).toString();
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The margin a styled cell keeps from its edge.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect cell = option.rect.adjusted(margin, 0, -margin, 0);
    const int y = cell.top() + (cell.height() - numbers.Height()) / 2;
    const int x =
        option.direction == Qt::RightToLeft ? cell.left() : cell.right() + 1 - numbers.Width(text);
    // At a whole scale the characters' images add up to the text's width: one that fits the cell
    // needs no clip, which costs more than the copy.
    if (scale == std::floor(scale) && x >= option.rect.left() &&
        x + numbers.Width(text) <= option.rect.right() + 1 &&
        numbers.Height() <= option.rect.height()) {
        numbers.Draw(*painter, QPoint(x, y), text);
    } else {
        painter->save();
        painter->setClipRect(option.rect);
        numbers.Draw(*painter, QPoint(x, y), text);
        painter->restore();
    }
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = option.rect;
        focus.state |= QStyle::State_KeyboardFocusChange;
        focus.backgroundColor = paper;
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

NumberPainter &NumberDelegate::Numbers(const QFont &font, const QColor &ink, const QColor &paper,
                                       qreal scale) const
{
    if (font != font_ || scale != scale_) { // a new font or screen: every image again
        numbers_.clear();
        font_ = font;
        scale_ = scale;
    }
    std::unique_ptr<NumberPainter> &numbers = numbers_[{ink.rgba(), paper.rgba()}];
    if (!numbers)
        numbers = std::make_unique<NumberPainter>(font, ink, paper, scale);
    return *numbers;
}
