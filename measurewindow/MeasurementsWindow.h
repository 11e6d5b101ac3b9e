// The desktop's measurements window "Измерения": the live values, the plots, the table and its
// commands. A window of its own beside the main window, like the help.
#pragma once

#include "measure/Measurements.h"

#include <QStringList>
#include <QWidget>

#include <string>
#include <vector>

class LiveValuesView;
class MeasuredRowsModel;
class PlotView;
class QTableView;

class MeasurementsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MeasurementsWindow(QWidget *mainWindow);

    // What is shown, from the measurements: the values and the table, and the plots too unless
    // told otherwise.
    void Refresh(bool plots = true);
    void SaveAsCsv();
    void Clear();

private:
    void RefreshTable();

    LiveValuesView *values_;
    std::vector<std::string> written_; // the values' texts last shown, and as Qt's strings
    QStringList texts_;
    PlotView *crossings_;
    PlotView *current_;
    PlotView *velocity_;
    MeasuredRowsModel *rows_;
    QTableView *table_;
};

// The program's one measurements window, made when first opened.
extern MeasurementsWindow *Measurements;

// Ctrl+M: opens the window beside the main window, or closes it.
void ToggleMeasurements(QWidget *mainWindow);
// After a tick or a press: the window shows it, if open, at most once a second of ticks for the
// tick's own values. Here, so that the tick of a closed window runs none of the window's code.
inline void MeasurementsAfterTick()
{
    if (Measurements && Measurements->isVisible() && RefreshDue())
        Measurements->Refresh(PlotRefreshDue());
}
void MeasurementsAfterPress();
// Ctrl+Shift+C: the table as tab-separated text with a header line, on the clipboard.
void CopyMeasuredTable();
// The table as the clipboard gets it, and as a CSV file has it, in the program's language.
QString MeasuredTableText();
QString MeasuredTableCsv();
