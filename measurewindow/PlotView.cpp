// PlotView: the shared plot's lines, markers and texts with QPainter.
#include "measurewindow/PlotView.h"

#include "measure/MeasurementText.h"
#include "toolkit/Translations.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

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

} // namespace

PlotView::PlotView(Plot (*source)(), const char *xTitle, const char *yTitle, QWidget *parent)
    : QWidget(parent), source_(source), xTitle_(xTitle), yTitle_(yTitle)
{
    setMinimumSize(150, 100);
    setAttribute(Qt::WA_OpaquePaintEvent);
    plot_ = source_();
}

void PlotView::Refresh()
{
    plot_ = source_();
    update();
}

void PlotView::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::string point = ProgramLocale().decimalPoint().toStdString();
    const auto tr = [](const char *text) {
        return QCoreApplication::translate(MeasurementsContext, text).toStdString();
    };
    const QFontMetrics metrics(font());
    for (const PlotShape &s : DrawPlot(plot_, width(), height(), point, tr(xTitle_), tr(yTitle_))) {
        painter.setPen(QPen(InkColour(s.Colour), s.Colour == PlotShape::Data ? 1.5 : 1));
        switch (s.Type) {
        case PlotShape::Line:
            painter.drawLine(QPointF(s.X1, s.Y1), QPointF(s.X2, s.Y2));
            break;
        case PlotShape::Marker:
            painter.setBrush(InkColour(s.Colour));
            painter.drawEllipse(QPointF(s.X1, s.Y1), s.X2, s.X2);
            painter.setBrush(Qt::NoBrush);
            break;
        case PlotShape::Text: {
            painter.setPen(Qt::black);
            const QString text = QString::fromStdString(s.Label);
            const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
            const QPointF at(s.X1 - (s.AlignX + 1) * size.width() / 2,
                             s.Y1 - (s.AlignY + 1) * size.height() / 2);
            painter.drawText(QRectF(at, size), Qt::AlignCenter, text);
            break;
        }
        }
    }
}
