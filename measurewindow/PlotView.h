// A plot of the measurements on the desktop: paints the shapes of the shared plot model.
#pragma once

#include "measure/Plots.h"

#include <QHash>
#include <QStaticText>
#include <QWidget>

class PlotView : public QWidget
{
public:
    // The summary has the room of its lines under the plot: a label that may wrap would have the
    // window laid out again at every new value.
    PlotView(Plot (*source)(), const char *xTitle, const char *yTitle, int summaryLines,
             QWidget *parent);
    void Refresh(); // the plot's data again from the measurements
    // The plot in words, drawn under it and its text for a screen reader.
    void SetSummary(const QString &summary);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Plot (*source_)();
    const char *xTitle_;
    const char *yTitle_;
    int summaryLines_;
    QString summary_;
    Plot plot_;
    // The labels laid out once: most of them (the axes' numbers, the titles) come again and again.
    QHash<QString, QStaticText> texts_;
};
