// The live values of the measurements window with their names, painted by one widget from a
// picture it keeps: a new value puts the characters that changed into the picture and repaints
// them, and a screen reader reads each value with its name.
#pragma once

#include "measurewindow/NumberPainter.h"

#include <QImage>
#include <QStaticText>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class LiveValuesView : public QWidget
{
    Q_OBJECT

public:
    // The names, translated, in the order of the values; the widest value that a cell must hold.
    LiveValuesView(const QStringList &names, const QString &widestValue, QWidget *parent);

    // The values in their order: those that differ from the ones shown have their changed
    // characters repainted, all at once; the others cost nothing.
    void SetValues(const QStringList &values);
    int Count() const { return int(items_.size()); }
    QString Name(int index) const { return items_[std::size_t(index)].NameText; }
    QString Value(int index) const { return items_[std::size_t(index)].ValueText; }
    // Where a value is drawn, in the widget's coordinates.
    QRect ValueRect(int index) const { return items_[std::size_t(index)].ValueCell; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Item
    {
        QString NameText;
        QStaticText Name;
        QString ValueText;
        QRect NameCell, ValueCell;
    };
    void Prepare();
    void Place();
    int Rows() const { return (Count() + 1) / 2; }
    // The widest name of each column, and the width the names and values need with them.
    void NameWidths(int widths[2]) const;
    int WidthFor(const int names[2]) const;

    QPoint ValueAt(const Item &item);
    // The value given, its cell's part that shows the change (widget pixels), or an empty rect.
    QRect SetValue(Item &item, const QString &value);
    void Draw();                      // the whole picture again
    void DrawValue(const Item &item); // a value's cell in the picture
    // The characters that differ from the old text put in place, where all keep their widths.
    bool PutChangedCharacters(const Item &item, const QString &old);
    void DrawValuePart(const Item &item, const QRect &part); // that part of it, at a whole scale
    QRect Device(const QRect &r) const; // the picture's pixels under widget pixels

    std::vector<Item> items_;
    std::unique_ptr<NumberPainter> numbers_; // the values' characters, in the window's colours
    QString widest_;
    int valueWidth_ = 0;
    QImage picture_; // the widget as shown, at its device pixels
};
