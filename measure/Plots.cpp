// The plots' data from the measurements, their round axes, the least-squares lines and shapes.
#include "measure/Plots.h"

#include "measure/MeasurementText.h"
#include "measure/Measurements.h"

#include <algorithm>
#include <cmath>

PlotReach CurrentReach, VelocityReach;

namespace {

constexpr int MarginLeft = 52;   // room for the y labels [px]
constexpr int MarginRight = 10;  // [px]
constexpr int MarginTop = 26;    // room for the y title [px]
constexpr int MarginBottom = 40; // room for the x labels and title [px]
static_assert(MarginTop + MarginBottom == PlotMarginsHeight);
constexpr int TickLength = 4;      // [px]
constexpr double MarkerRadius = 3; // [px]

// The first of 1, 2, 3, 5 times a power of ten at or above v (> 0): an axis that grows to it
// stays put until its data has gone a half to a whole of it further.
double AheadOf(double v)
{
    const double power = std::pow(10.0, std::floor(std::log10(v) + 1e-9));
    for (double factor : {1.0, 2.0, 3.0, 5.0})
        if (factor * power >= v * (1 - 1e-12))
            return factor * power;
    return 10 * power;
}

// A round axis for data that grows during a row: its ends go ahead in large steps, for the whole
// plot to move seldom.
PlotAxis GrowingAxis(double lo, double hi)
{
    return RoundAxis(lo < 0 ? -AheadOf(-lo) : 0, hi > 0 ? AheadOf(hi) : 0);
}

Plot AgainstField(double (*value)(const MeasuredRow &), double (*error)(const MeasuredRow &),
                  PlotReach &reach)
{
    Plot plot;
    for (const MeasuredRow &row : MeasuredRows)
        plot.Points.push_back({double(row.Field), value(row), error(row)});
    double xlo = 0, xhi = 1, ylo = 0, yhi = 0;
    for (const PlotPoint &p : plot.Points) {
        xlo = std::min(xlo, p.X);
        xhi = std::max(xhi, p.X);
        ylo = std::min(ylo, p.Y - p.Error);
        yhi = std::max(yhi, p.Y + p.Error);
    }
    plot.Fit = LeastSquares(plot.Points);
    plot.X = RoundAxis(xlo, xhi);
    // The open row's point and its bar wander: the value axis only grows, ahead of them.
    reach.Lo = std::min(reach.Lo, ylo);
    reach.Hi = std::max(reach.Hi, yhi);
    plot.Y = GrowingAxis(reach.Lo, reach.Hi);
    return plot;
}

// The next round step: 1, 2, 5 times a power of ten.
double CoarserStep(double step)
{
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / power;
    return (mantissa < 1.5 ? 2 : mantissa < 3.5 ? 5 : 10) * power;
}

} // namespace

int DecimalsOf(double step)
{
    return std::max(0, int(std::ceil(-std::log10(step) - 1e-9)));
}

PlotAxis FitAxis(const PlotAxis &axis, double pixels, const PlotFont &font, bool horizontal)
{
    PlotAxis fitted = axis;
    for (int guard = 0; guard < 60; ++guard) {
        const double intervals = (fitted.Max - fitted.Min) / fitted.Step;
        double room = font.LineHeight + 2; // along y: a line of text and a gap
        if (horizontal) {
            const int decimals = DecimalsOf(fitted.Step);
            std::size_t chars = 1;
            for (double end : {fitted.Min, fitted.Max}) // the widest labels are at the ends
                chars = std::max(chars, FormatDecimal(end, decimals, ".").size());
            room = double(chars + 1) * font.DigitWidth; // a digit's width between two labels
        }
        if (intervals < 1.5 || pixels / intervals >= room)
            return fitted;
        const double step = CoarserStep(fitted.Step);
        fitted = {std::floor(axis.Min / step + 1e-9) * step,
                  std::ceil(axis.Max / step - 1e-9) * step, step};
    }
    return fitted;
}

LineFit LeastSquares(const std::vector<PlotPoint> &points)
{
    LineFit fit;
    const double n = double(points.size());
    if (points.size() < 2)
        return fit;
    double mx = 0, my = 0;
    for (const PlotPoint &p : points) {
        mx += p.X / n;
        my += p.Y / n;
    }
    double sxx = 0, sxy = 0;
    for (const PlotPoint &p : points) {
        sxx += (p.X - mx) * (p.X - mx);
        sxy += (p.X - mx) * (p.Y - my);
    }
    if (!(sxx > 1e-12))
        return fit;
    fit.Valid = true;
    fit.Slope = sxy / sxx;
    fit.Intercept = my - fit.Slope * mx;
    return fit;
}

PlotAxis RoundAxis(double lo, double hi)
{
    lo = std::min(lo, 0.0);
    hi = std::max(hi, 0.0);
    if (!(hi - lo > 1e-9))
        hi = lo + 1;
    const double rough = (hi - lo) / 6;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    return {std::floor(lo / step + 1e-9) * step, std::ceil(hi / step - 1e-9) * step, step};
}

std::string FitFormula(const LineFit &fit, const std::string &point)
{
    const std::string sign = fit.Intercept < 0 ? " - " : " + ";
    return FormatDecimal(fit.Slope, 3, point) + "\u00b7E" + sign +
           FormatDecimal(std::abs(fit.Intercept), 3, point);
}

Plot CrossingsAgainstTime()
{
    Plot plot;
    plot.Joined = true;
    plot.Points.reserve(std::size_t(RowSeries.Count) + 2);
    plot.Points.resize(std::size_t(RowSeries.Count) + 1); // from (0, 0)
    long long ylo = 0, yhi = 1;
    for (int i = 0; i < RowSeries.Count; ++i) {
        const int crossings = RowSeries.Crossings[i];
        PlotPoint &p = plot.Points[std::size_t(i) + 1];
        p.X = double((i + 1) * RowSeries.Stride) / TicksPerSecond;
        p.Y = double(crossings);
        ylo = std::min(ylo, (long long)crossings);
        yhi = std::max(yhi, (long long)crossings);
    }
    const MeasuredRow row = RowOpen ? MeasuredRows.back() : MeasuredRow{};
    if (row.Ticks % RowSeries.Stride != 0) { // the last tick is always drawn
        plot.Points.push_back({Seconds(row), double(row.Crossings), 0});
        ylo = std::min(ylo, row.Crossings);
        yhi = std::max(yhi, row.Crossings);
    }
    plot.X = GrowingAxis(0, std::max(1.0, Seconds(row)));
    plot.Y = GrowingAxis(double(ylo), double(yhi));
    if (plot.Y.Step < 1) // crossings are whole
        plot.Y = {std::floor(plot.Y.Min), std::ceil(plot.Y.Max), 1};
    return plot;
}

Plot CurrentAgainstField()
{
    return AgainstField(Current, CurrentUncertainty, CurrentReach);
}

Plot VelocityAgainstField()
{
    return AgainstField(MeanVelocityX, MeanVelocityXUncertainty, VelocityReach);
}

bool operator==(const PlotFrame &a, const PlotFrame &b)
{
    const auto same = [](const PlotAxis &p, const PlotAxis &q) {
        return p.Min == q.Min && p.Max == q.Max && p.Step == q.Step;
    };
    return a.Width == b.Width && a.Height == b.Height && a.Left == b.Left && a.Top == b.Top &&
           a.Right == b.Right && a.Bottom == b.Bottom && same(a.X, b.X) && same(a.Y, b.Y);
}

PlotFrame FramePlot(const Plot &plot, int width, int height, const PlotFont &font)
{
    PlotFrame frame;
    frame.Width = width;
    frame.Height = height;
    frame.Left = MarginLeft;
    frame.Top = MarginTop;
    frame.Right = std::max(frame.Left + 1, double(width - MarginRight));
    frame.Bottom = std::max(frame.Top + 1, double(height - MarginBottom));
    frame.X = FitAxis(plot.X, frame.Right - frame.Left, font, true);
    frame.Y = FitAxis(plot.Y, frame.Bottom - frame.Top, font, false);
    return frame;
}

namespace {

double Px(const PlotFrame &f, double x)
{
    return f.Left + (x - f.X.Min) / (f.X.Max - f.X.Min) * (f.Right - f.Left);
}

double Py(const PlotFrame &f, double y)
{
    return f.Bottom - (y - f.Y.Min) / (f.Y.Max - f.Y.Min) * (f.Bottom - f.Top);
}

void Line(std::vector<PlotShape> &shapes, PlotShape::Ink ink, double x1, double y1, double x2,
          double y2, int point = -1)
{
    PlotShape s;
    s.Colour = ink;
    s.X1 = x1, s.Y1 = y1, s.X2 = x2, s.Y2 = y2;
    s.Point = point;
    shapes.push_back(s);
}

void Text(std::vector<PlotShape> &shapes, double x, double y, int ax, int ay,
          const std::string &label)
{
    PlotShape s;
    s.Type = PlotShape::Text;
    s.X1 = x, s.Y1 = y, s.AlignX = ax, s.AlignY = ay, s.Label = label;
    shapes.push_back(s);
}

} // namespace

void DrawAxes(const PlotFrame &f, const std::string &point, const std::string &xTitle,
              const std::string &yTitle, std::vector<PlotShape> &shapes)
{
    const PlotAxis &X = f.X, &Y = f.Y;
    const int xDecimals = DecimalsOf(X.Step), yDecimals = DecimalsOf(Y.Step);
    for (double x = X.Min; x <= X.Max + X.Step / 2; x += X.Step) {
        Line(shapes, PlotShape::Grid, Px(f, x), f.Top, Px(f, x), f.Bottom);
        Line(shapes, PlotShape::Frame, Px(f, x), f.Bottom, Px(f, x), f.Bottom + TickLength);
        Text(shapes, Px(f, x), f.Bottom + TickLength + 1, 0, -1,
             FormatDecimal(x, xDecimals, point));
    }
    for (double y = Y.Min; y <= Y.Max + Y.Step / 2; y += Y.Step) {
        Line(shapes, PlotShape::Grid, f.Left, Py(f, y), f.Right, Py(f, y));
        Line(shapes, PlotShape::Frame, f.Left - TickLength, Py(f, y), f.Left, Py(f, y));
        Text(shapes, f.Left - TickLength - 2, Py(f, y), 1, 0, FormatDecimal(y, yDecimals, point));
    }
    Line(shapes, PlotShape::Frame, f.Left, f.Top, f.Left, f.Bottom);
    Line(shapes, PlotShape::Frame, f.Left, f.Bottom, f.Right, f.Bottom);
    Text(shapes, f.Right, f.Height - 1, 1, 1, xTitle);
    Text(shapes, 2, 1, -1, -1, yTitle);
}

void DrawFit(const Plot &plot, const PlotFrame &f, const std::string &point,
             std::vector<PlotShape> &shapes)
{
    if (!plot.Fit.Valid)
        return;
    // Within the frame: from where it enters to where it leaves.
    const double m = plot.Fit.Slope, b = plot.Fit.Intercept;
    double x1 = f.X.Min, x2 = f.X.Max;
    if (m != 0) {
        const double xa = (f.Y.Min - b) / m, xb = (f.Y.Max - b) / m;
        x1 = std::max(x1, std::min(xa, xb));
        x2 = std::min(x2, std::max(xa, xb));
    } else if (b < f.Y.Min || b > f.Y.Max) {
        x2 = x1 - 1;
    }
    if (x1 < x2)
        Line(shapes, PlotShape::Fit, Px(f, x1), Py(f, m * x1 + b), Px(f, x2), Py(f, m * x2 + b));
    // Its slope and intercept in the line's colour, in the margin above the frame: the text's
    // white covers neither the grid nor the line.
    Text(shapes, f.Right, f.Top - 2, 1, 1, FitFormula(plot.Fit, point));
    shapes.back().Colour = PlotShape::Fit;
}

void DrawPoints(const Plot &plot, const PlotFrame &f, std::size_t first,
                std::vector<PlotShape> &shapes)
{
    const std::vector<PlotPoint> &points = plot.Points;
    if (plot.Joined) {
        std::size_t from = first; // where the joined line goes on from
        for (std::size_t i = first + 1; i < points.size(); ++i) {
            const PlotPoint &p = points[i];
            // A run at one value is one line: a count of crossings stays put for many samples.
            const bool along =
                i + 1 < points.size() && points[i - 1].Y == p.Y && points[i + 1].Y == p.Y;
            if (along)
                continue;
            Line(shapes, PlotShape::Data, Px(f, points[from].X), Py(f, points[from].Y), Px(f, p.X),
                 Py(f, p.Y), int(i));
            from = i;
        }
        return;
    }
    for (std::size_t i = first; i < points.size(); ++i) {
        const PlotPoint &p = points[i];
        const double x = Px(f, p.X), y = Py(f, p.Y);
        if (p.Error > 0) {
            const double low = Py(f, p.Y - p.Error), high = Py(f, p.Y + p.Error);
            Line(shapes, PlotShape::Data, x, low, x, high, int(i));
            Line(shapes, PlotShape::Data, x - 3, low, x + 3, low, int(i));
            Line(shapes, PlotShape::Data, x - 3, high, x + 3, high, int(i));
        }
        PlotShape marker;
        marker.Type = PlotShape::Marker;
        marker.Colour = PlotShape::Data;
        marker.X1 = x, marker.Y1 = y, marker.X2 = MarkerRadius;
        marker.Point = int(i);
        shapes.push_back(marker);
    }
}

std::vector<PlotShape> DrawPlot(const Plot &plot, int width, int height, const std::string &point,
                                const std::string &xTitle, const std::string &yTitle,
                                const PlotFont &font)
{
    std::vector<PlotShape> shapes;
    const PlotFrame frame = FramePlot(plot, width, height, font);
    DrawAxes(frame, point, xTitle, yTitle, shapes);
    DrawFit(plot, frame, point, shapes);
    DrawPoints(plot, frame, 0, shapes);
    return shapes;
}
