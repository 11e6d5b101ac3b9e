// PlotView: the shared plot's lines, markers and texts with QPainter.
#include "measurewindow/PlotView.h"

#include "measure/MeasurementText.h"
#include "toolkit/Translations.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

QColor InkColour(PlotShape::Ink ink)
{
    switch (ink) {
    case PlotShape::Frame:
        return Qt::black;
    case PlotShape::Grid:
        return QColor(0xdd, 0xdd, 0xdd);
    case PlotShape::Data:
        return QColor(0x00, 0x40, 0xc0);
    case PlotShape::Fit:
        return QColor(0xc0, 0x20, 0x20);
    }
    return Qt::black;
}

// The frame's height at least [px], enough to be read from the back of a class; the shared
// margins for the axes' labels and titles come on top.
constexpr int FrameHeight = 90;

} // namespace

PlotView::PlotView(Plot (*source)(), const char *xTitle, const char *yTitle, int summaryLines,
                   QWidget *parent)
    : QWidget(parent), source_(source), xTitle_(xTitle), yTitle_(yTitle),
      summaryLines_(summaryLines)
{
    setMinimumSize(150, FrameHeight + PlotMarginsHeight +
                            summaryLines_ * QFontMetrics(font()).lineSpacing());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus); // a screen reader's user reaches its name and summary
    plot_ = source_();
}

void PlotView::Refresh()
{
    plot_ = source_();
    update();
}

void PlotView::SetSummary(const QString &summary)
{
    if (summary == summary_)
        return;
    summary_ = summary;
    setAccessibleDescription(summary);
    // The summary's room alone: it changes every second, the plot every five.
    const int summaryHeight = summaryLines_ * fontMetrics().lineSpacing();
    update(0, height() - summaryHeight, width(), summaryHeight);
}

void PlotView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(0, 0, width(), height() - summaryLines_ * fontMetrics().lineSpacing(),
                     Qt::white);
    const std::string point = ProgramLocale().decimalPoint().toStdString();
    const auto tr = [](const char *text) {
        return QCoreApplication::translate(MeasurementsContext, text).toStdString();
    };
    const int summaryHeight = summaryLines_ * fontMetrics().lineSpacing();
    const int plotHeight = height() - summaryHeight;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.fillRect(0, plotHeight, width(), summaryHeight, palette().window());
    painter.drawText(QRect(0, plotHeight, width(), summaryHeight), Qt::TextWordWrap, summary_);
    if (!event->rect().intersects(QRect(0, 0, width(), plotHeight)))
        return;
    const QFontMetricsF metrics(font());
    PlotFont sizes;
    sizes.LineHeight = metrics.height();
    for (const QChar c : QStringLiteral("0123456789-") + ProgramLocale().decimalPoint())
        sizes.DigitWidth = std::max(sizes.DigitWidth, metrics.horizontalAdvance(c));
    const std::vector<PlotShape> shapes =
        DrawPlot(plot_, width(), plotHeight, point, tr(xTitle_), tr(yTitle_), sizes);
    // The lines of each ink at once, with a thin pen and no smoothing: a plot of 600 segments is
    // drawn again every second while the window is open.
    for (const PlotShape::Ink ink :
         {PlotShape::Grid, PlotShape::Frame, PlotShape::Fit, PlotShape::Data}) {
        QVector<QLineF> lines;
        for (const PlotShape &s : shapes)
            if (s.Type == PlotShape::Line && s.Colour == ink)
                lines.append(QLineF(s.X1, s.Y1, s.X2, s.Y2));
        painter.setPen(QPen(InkColour(ink), 0));
        painter.drawLines(lines);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PlotShape &s : shapes) {
        switch (s.Type) {
        case PlotShape::Line:
            break;
        case PlotShape::Marker:
            painter.setPen(Qt::NoPen);
            painter.setBrush(InkColour(s.Colour));
            painter.drawEllipse(QPointF(s.X1, s.Y1), s.X2, s.X2);
            painter.setBrush(Qt::NoBrush);
            break;
        case PlotShape::Text: {
            painter.setPen(Qt::black);
            const QString text = QString::fromStdString(s.Label);
            auto found = texts_.find(text);
            if (found == texts_.end()) {
                if (texts_.size() > 200) // the numbers of many axes: start afresh
                    texts_.clear();
                found = texts_.insert(text, QStaticText(text));
                found->setTextFormat(Qt::PlainText);
                found->prepare(QTransform(), font());
            }
            const QSizeF size = found->size();
            const QPointF at(s.X1 - (s.AlignX + 1) * size.width() / 2,
                             s.Y1 - (s.AlignY + 1) * size.height() / 2);
            painter.drawStaticText(at, *found);
            break;
        }
        }
    }
}
