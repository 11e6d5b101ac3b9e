// The page's measurements panel: the shared measurements, plots and table shown by
// web/page/measure.js, with the desktop window's commands.
#pragma once

// Ctrl+M: opens the panel beside the window, or closes it.
void ToggleMeasurements();
bool MeasurementsPanelOpen();
// After a tick (at most once a second of ticks) or a press, while the panel is open.
void MeasurementsAfterTick();
void MeasurementsAfterPress();
// Ctrl+Shift+C: the table as tab-separated text with a header line, on the clipboard.
void CopyMeasuredTable();
