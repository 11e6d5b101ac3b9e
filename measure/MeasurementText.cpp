// The measurements written out: numbers in the reader's locale, labels and the table's columns.
#include "measure/MeasurementText.h"

#include "measure/Measurements.h"
#include "measure/Plots.h"
#include "model/ExternalField.h"

#include <cmath>
#include <cstdio>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

const char *const MeasurementsContext = "Measurements";

const char *const TableColumns[5] = {
    "E",
    QT_TRANSLATE_NOOP("Measurements", "Такты"),
    QT_TRANSLATE_NOOP("Measurements", "Пересечения x = 300"),
    QT_TRANSLATE_NOOP("Measurements", "Ток, электронов/с"),
    QT_TRANSLATE_NOOP("Measurements", "Средняя скорость x, пикс./такт"),
};

namespace {

// As printf writes it, then with the decimal point given.
std::string Printed(double value, int decimals, const std::string &decimalPoint)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    // Whatever the C library's locale makes the point, it is the one character not a digit or sign.
    std::string text;
    bool point = false;
    for (const char *c = buffer; *c; ++c) {
        if ((*c >= '0' && *c <= '9') || *c == '-')
            text += *c;
        else if (!point) {
            text += decimalPoint;
            point = true;
        }
    }
    if (text.find_first_of("123456789") == std::string::npos && text[0] == '-')
        text.erase(0, 1); // -0.000
    return text;
}

} // namespace

std::string FormatDecimal(double value, int decimals, const std::string &decimalPoint)
{
    if (!std::isfinite(value))
        return "-";
    // The live values are written every second: rounded by integers, far cheaper than printf,
    // where the scaled value is small enough to be exact to 1e-8 and not within 1e-6 of a half,
    // so that printf's rounding of the exact value gives the same digits.
    // The digits, the sign and a point of up to 8 bytes fit the buffers below.
    static const double Powers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    if (decimals < 0 || decimals > 6 || decimalPoint.size() > 8)
        return Printed(value, decimals, decimalPoint);
    const double scaled = std::abs(value) * Powers[decimals];
    const double whole = std::floor(scaled);
    if (!(scaled < 1e8) || std::abs(scaled - whole - 0.5) < 1e-6)
        return Printed(value, decimals, decimalPoint);
    unsigned long n = static_cast<unsigned long>(whole) + (scaled - whole > 0.5);
    const bool negative = value < 0 && n > 0; // no sign on a rounded zero
    char digits[16];
    int count = 0;
    for (; n > 0 || count <= decimals; n /= 10) // a digit before the point at least
        digits[count++] = char('0' + n % 10);
    char text[32];
    std::size_t length = 0;
    if (negative)
        text[length++] = '-';
    for (int i = count - 1; i >= 0; --i) {
        text[length++] = digits[i];
        if (i == decimals && i > 0)
            for (const char c : decimalPoint)
                text[length++] = c;
    }
    return std::string(text, length);
}

namespace {

std::string Whole(long long value)
{
    return std::to_string(value);
}

std::string WithUncertainty(double value, double uncertainty, const std::string &point)
{
    return FormatDecimal(value, 3, point) + " ± " + FormatDecimal(uncertainty, 3, point);
}

std::string Field(const std::string &text, char separator)
{
    if (text.find(separator) == std::string::npos && text.find('"') == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

std::vector<LabelledValue> LiveValues(const std::string &point)
{
    const MeasuredRow row = RowOpen ? MeasuredRows.back() : MeasuredRow{E, 0, 0, 0, 0};
    return {
        {QT_TRANSLATE_NOOP("Measurements", "Такт"), Whole(MeasuredTicks)},
        {QT_TRANSLATE_NOOP("Measurements", "Время, с"),
         FormatDecimal(double(MeasuredTicks) / TicksPerSecond, 1, point)},
        {"E", FormatDecimal(double(E), 2, point)},
        {QT_TRANSLATE_NOOP("Measurements", "Электронов в поле"), Whole(ElectronsInView)},
        {QT_TRANSLATE_NOOP("Measurements", "Тактов при этом E"), Whole(row.Ticks)},
        {TableColumns[2], Whole(row.Crossings)},
        {TableColumns[3], WithUncertainty(Current(row), CurrentUncertainty(row), point)},
        {TableColumns[4],
         WithUncertainty(MeanVelocityX(row), MeanVelocityXUncertainty(row), point)},
    };
}

std::vector<std::string> TableRowFields(const MeasuredRow &row, const std::string &point)
{
    return {FormatDecimal(double(row.Field), 2, point), Whole(row.Ticks), Whole(row.Crossings),
            FormatDecimal(Current(row), 3, point), FormatDecimal(MeanVelocityX(row), 3, point)};
}

std::string TableText(const std::vector<std::string> &header, char separator,
                      const std::string &point)
{
    std::string text;
    const auto line = [&](const std::vector<std::string> &fields) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            text += (i ? std::string(1, separator) : std::string()) + Field(fields[i], separator);
        text += '\n';
    };
    line(header);
    for (const MeasuredRow &row : MeasuredRows)
        line(TableRowFields(row, point));
    return text;
}

char CsvSeparator(const std::string &decimalPoint)
{
    return decimalPoint == "," ? ';' : ',';
}

PlotSummary CrossingsSummary(const std::string &point)
{
    const MeasuredRow row = RowOpen ? MeasuredRows.back() : MeasuredRow{E, 0, 0, 0, 0};
    return {QT_TRANSLATE_NOOP("Measurements", "Пересечений при этом E за %1 с: %2."),
            {FormatDecimal(Seconds(row), 1, point), Whole(row.Crossings)}};
}

PlotSummary FieldPlotSummary(const Plot &plot, const std::string &point)
{
    if (plot.Points.empty())
        return {QT_TRANSLATE_NOOP("Measurements", "Точек пока нет."), {}};
    const PlotPoint &last = plot.Points.back();
    std::vector<std::string> arguments = {
        std::to_string(plot.Points.size()), FormatDecimal(last.X, 2, point),
        FormatDecimal(last.Y, 3, point), FormatDecimal(last.Error, 3, point)};
    if (!plot.Fit.Valid)
        return {QT_TRANSLATE_NOOP("Measurements", "Точек: %1, последняя при E = %2: %3 ± %4. "
                                                  "Для прямой нужны хотя бы два разных E."),
                arguments};
    arguments.push_back(FormatDecimal(plot.Fit.Slope, 3, point));
    arguments.push_back(FormatDecimal(plot.Fit.Intercept, 3, point));
    return {QT_TRANSLATE_NOOP("Measurements", "Точек: %1, последняя при E = %2: %3 ± %4. "
                                              "Прямая: наклон %5, при E = 0 она даёт %6."),
            arguments};
}

std::string FillInValues(const std::string &message, const std::vector<std::string> &arguments)
{
    std::string text;
    for (std::size_t i = 0; i < message.size(); ++i) {
        const char next = i + 1 < message.size() ? message[i + 1] : '\0';
        const std::size_t n = std::size_t(next - '1');
        if (message[i] == '%' && next >= '1' && next <= '9' && n < arguments.size()) {
            text += arguments[n];
            ++i;
        } else {
            text += message[i];
        }
    }
    return text;
}
