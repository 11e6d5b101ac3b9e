// A plot of the measurements on the desktop: paints the shapes of the shared plot model into an
// image of its own, again only where they changed, and shows the image.
#pragma once

#include "measure/Plots.h"
#include "measurewindow/NumberPainter.h"

#include <QHash>
#include <QImage>
#include <QRegion>
#include <QStaticText>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class PlotView : public QWidget
{
    Q_OBJECT

public:
    // The plot told in words is its description for a screen reader, made when the reader asks.
    PlotView(Plot (*source)(), const char *xTitle, const char *yTitle, QString (*summary)(),
             QWidget *parent);
    void Refresh(); // the plot's data again from the measurements
    QString Summary() const { return summary_(); }
    // The plot as drawn, at the widget's device pixels.
    const QImage &Picture() const { return picture_; }
    // What it shows: the axes', the fitted line's and the points' shapes, in the order drawn.
    const std::vector<PlotShape> &Shapes() const { return shapes_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The shapes from `from` to before `to` replaced by these; the places of those that differ
    // go to `changes`.
    void Replace(std::size_t from, std::size_t to, std::vector<PlotShape> &shapes,
                 QVector<QRect> &changes);
    // Draws the shapes again within `region` of the picture: at scale 1 mostly without a
    // painter, at any other with one.
    void Draw(const QRegion &region);
    void DrawPainted(const QRegion &region, const std::vector<std::size_t> &within);
    static bool Along(const PlotShape &shape, QRect &rect);
    const QImage &Marker(const PlotShape &shape, QPoint &at);
    QRect Bounds(const PlotShape &shape);
    const QImage &Text(const QString &label);
    NumberPainter &Numbers(PlotShape::Ink ink);
    // A text shape's picture, made once, and where it goes.
    struct Label
    {
        QImage Picture; // at the picture's scale
        QSize Size;     // [px]
    };
    const Label &LabelOf(const PlotShape &shape);
    QRect TextRect(const PlotShape &shape);

    Plot (*source_)();
    const char *xTitle_;
    const char *yTitle_;
    QString (*summary_)();
    PlotFont sizes_;  // of the widget's font, for the axes' labels
    PlotFrame frame_; // of the shapes shown, with the texts that go with it
    std::string point_, xText_, yText_;
    std::vector<std::string> titles_; // the axes' titles translated, made again for a language
    std::vector<PlotPoint> points_;   // those the shapes show
    std::vector<PlotShape> shapes_;   // what the picture shows: the axes, the fit, the points
    std::size_t axes_ = 0, fit_ = 0;  // how many of them are the axes', and the fit's
    std::vector<QRect> bounds_;       // each shape's pixels, kept while the shape stays
    QImage picture_;
    // The titles laid out and rendered once.
    QHash<QString, QImage> texts_;
    // Numbers, most of the labels, from images of their characters, in each ink on the white.
    std::map<PlotShape::Ink, std::unique_ptr<NumberPainter>> numbers_;
    // The texts as drawn, numbers and titles, in each ink: most stay from refresh to refresh.
    std::unordered_map<std::string, Label> labels_[4];
    // Markers in each ink at each quarter pixel, their image's top left at a whole one.
    std::map<std::pair<int, int>, QImage> markers_;
};
