// A thin line over an image on the screen only: the widget draws it above the image's pixels and
// never into its surface.
#pragma once

#include <QList>
#include <QPolygon>
#include <QSize>
#include <QWidget>

#include <array>
#include <set>

class TraceOverlay : public QWidget
{
public:
    // Over the whole of image, whose surface has that size. [px]
    TraceOverlay(QWidget *image, QSize surface);

    // Lines through surface pixels' centres; none removes the line. Only what changed is repainted.
    void Show(const QList<QPolygon> &pieces);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Segment = std::array<int, 4>;
    QPointF OnScreen(QPoint surfacePixel) const;
    QRect Covering(const Segment &segment) const;

    QSize surface_;
    QList<QPolygon> pieces_;
    std::set<Segment> segments_;
};
