// The measurements panel's content as JSON for the page: values, the plots' summaries and the
// table every second of ticks, the plots' shapes every five.
#include "toolkit/MeasurementsPanel.h"

#include "measure/MeasurementText.h"
#include "measure/Measurements.h"
#include "measure/Plots.h"
#include "toolkit/TImage.h"
#include "toolkit/Translate.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

extern "C" {
// The panel with this content (JSON), shown and placed if it was closed.
void umbrett_measure_show(const char *content);
int umbrett_measure_open();
void umbrett_measure_close();
void umbrett_copy_text(const char *text);
// A file of that name and type offered to the user as a download.
void umbrett_download(const char *name, const char *type, const char *text);
}

namespace {

// The plots' sizes in the panel [px], tall enough to be read from the back of a class.
constexpr int TimePlotWidth = 416, TimePlotHeight = 190;
constexpr int FieldPlotWidth = 205, FieldPlotHeight = 190;
// The canvas's font size [px] (sans-serif, whose digits are at most 0.64 of it wide) and the
// room its labels take.
constexpr int PlotFontSize = 12;
// For the 12 px font this is 15 px of height for a line and 7.68 px of width for a character.
constexpr PlotFont PlotFontRoom{PlotFontSize * 1.25, PlotFontSize * 0.64};

// The Russian source is the key into the catalogues, so a text changed here must be changed there
// too, or its translation is not found.
std::string Tr(const char *source)
{
    return Translate(MeasurementsContext, source);
}

std::string Json(const std::string &text)
{
    std::string quoted = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += char(c);
        } else if (c < 0x20) {
            // Six characters and the terminating zero fit in it.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted += char(c);
        }
    }
    return quoted + '"';
}

// snprintf may write a decimal comma, depending on the C locale. Inside a JSON array "3,14" would
// be read as two elements and shift those after it, so the comma is made a point, whatever the
// page's language.
std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    for (char &c : text)
        if (c == ',')
            c = '.';
    return text;
}

std::vector<std::string> Header()
{
    std::vector<std::string> header;
    for (const char *column : TableColumns)
        header.push_back(Tr(column));
    return header;
}

// A plot's name and summary, and its shapes when drawn again.
std::string PlotJson(const char *name, const Plot &plot, int width, int height, const char *xTitle,
                     const char *yTitle, const PlotSummary &summary, const std::string &point,
                     bool shapes)
{
    std::string json = "{\"name\":" + Json(Tr(name)) +
                       ",\"summary\":" + Json(FillInValues(Tr(summary.Source), summary.Arguments));
    if (!shapes)
        return json + '}';
    json += ",\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height) +
            ",\"font\":" + std::to_string(PlotFontSize) + ",\"shapes\":[";
    bool first = true;
    for (const PlotShape &s :
         DrawPlot(plot, width, height, point, Tr(xTitle), Tr(yTitle), PlotFontRoom)) {
        json += first ? "[" : ",[";
        first = false;
        json += std::to_string(int(s.Type)) + ',' + std::to_string(int(s.Colour)) + ',' +
                Number(s.X1) + ',' + Number(s.Y1) + ',' + Number(s.X2) + ',' + Number(s.Y2) + ',' +
                std::to_string(s.AlignX) + ',' + std::to_string(s.AlignY) + ',' + Json(s.Label) +
                ']';
    }
    return json + "]}";
}

std::string PlotsJson(const std::string &point, bool shapes)
{
    const Plot current = CurrentAgainstField(), velocity = VelocityAgainstField();
    return "[" +
           PlotJson("Пересечения при этом E", CrossingsAgainstTime(), TimePlotWidth, TimePlotHeight,
                    "время, с", "пересечения", CrossingsSummary(point), point, shapes) +
           ',' +
           PlotJson("Ток против E", current, FieldPlotWidth, FieldPlotHeight, "E",
                    "ток, электронов/с", FieldPlotSummary(current, point), point, shapes) +
           ',' +
           PlotJson("Средняя скорость x против E", velocity, FieldPlotWidth, FieldPlotHeight, "E",
                    "скорость, пикс./такт", FieldPlotSummary(velocity, point), point, shapes) +
           ']';
}

// The plots' names and summaries last sent without their shapes: sent again only when changed.
std::string SentSummaries;

// Everything the panel shows. The plots' summaries, which a screen reader reads, are as current
// as the values; their shapes come only when asked, as drawing them is what costs most.
std::string Content(bool shapes)
{
    const std::string point = DecimalPoint();
    std::string json = "{\"title\":" + Json(Tr("Измерения"));
    json += ",\"values\":[";
    bool first = true;
    for (const LabelledValue &value : LiveValues(point)) {
        json += (first ? "[" : ",[") + Json(Tr(value.Label)) + ',' + Json(value.Value) + ']';
        first = false;
    }
    json += ']';
    std::string summaries = PlotsJson(point, false);
    if (shapes)
        json += ",\"plots\":" + PlotsJson(point, true);
    else if (summaries != SentSummaries)
        json += ",\"plots\":" + summaries;
    SentSummaries = std::move(summaries);
    json += ",\"table\":" + Json(TableText(Header(), '\t', point));
    json += ",\"tableName\":" + Json(Tr("Таблица измерений"));
    json += ",\"copy\":" + Json(Tr("Копировать таблицу"));
    json += ",\"save\":" + Json(Tr("Сохранить как CSV…"));
    json += ",\"clear\":" + Json(Tr("Очистить таблицу"));
    return json + '}';
}

void Show(bool shapes = true)
{
    umbrett_measure_show(Content(shapes).c_str());
}

} // namespace

void ToggleMeasurements()
{
    if (umbrett_measure_open())
        umbrett_measure_close();
    else
        Show();
}

bool MeasurementsPanelOpen()
{
    return umbrett_measure_open() != 0;
}

void MeasurementsAfterTick()
{
    if (RefreshDue() && umbrett_measure_open())
        Show(PlotRefreshDue());
}

// Does not wait for RefreshDue, so an open panel shows the effect of a press at once.
void MeasurementsAfterPress()
{
    if (umbrett_measure_open())
        Show();
}

void CopyMeasuredTable()
{
    umbrett_copy_text(TableText(Header(), '\t', DecimalPoint()).c_str());
}

// The panel's buttons.
extern "C" EMSCRIPTEN_KEEPALIVE void umbrett_measure_copy()
{
    CopyMeasuredTable();
}

extern "C" EMSCRIPTEN_KEEPALIVE void umbrett_measure_save()
{
    const std::string point = DecimalPoint();
    umbrett_download((Tr("измерения") + ".csv").c_str(), "text/csv;charset=utf-8",
                     ("\xEF\xBB\xBF" + TableText(Header(), CsvSeparator(point), point)).c_str());
}

extern "C" EMSCRIPTEN_KEEPALIVE void umbrett_measure_clear()
{
    // Must come before Show, which builds the table from the rows that are left.
    ClearMeasuredRows();
    Show();
}
