// A plot of the measurements on the desktop: paints the shapes of the shared plot model.
#pragma once

#include "measure/Plots.h"

#include <QWidget>

class PlotView : public QWidget
{
public:
    PlotView(Plot (*source)(), const char *xTitle, const char *yTitle, QWidget *parent);
    void Refresh(); // the plot's data again from the measurements
    const Plot &Shown() const { return plot_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Plot (*source_)();
    const char *xTitle_;
    const char *yTitle_;
    Plot plot_;
};
