// The measurements' two plots as one model: their data, axes and least-squares lines, and the
// shapes that draw them, which each edition's painter only copies to its screen.
#pragma once

#include <string>
#include <vector>

struct PlotPoint
{
    double X = 0;
    double Y = 0;
    double Error = 0; // half the uncertainty bar, in units of Y; 0 draws none
};

struct PlotAxis
{
    double Min = 0;
    double Max = 1;
    double Step = 1; // between labelled ticks
};

struct LineFit
{
    bool Valid = false; // at least two points at different X
    double Slope = 0;
    double Intercept = 0;
};

struct Plot
{
    PlotAxis X, Y;
    std::vector<PlotPoint> Points;
    bool Joined = false; // a line through the points rather than markers
    LineFit Fit;
};

// The least-squares line through the points, every point weighing the same.
LineFit LeastSquares(const std::vector<PlotPoint> &points);
// The line as a formula of E with its slope and intercept: "0,081·E + 0,012".
std::string FitFormula(const LineFit &fit, const std::string &decimalPoint);
// An axis from lo to hi widened to round ticks, five to eight of them, 0 always included.
PlotAxis RoundAxis(double lo, double hi);

// The size of the painter's text, for the labels of an axis not to overlap.
struct PlotFont
{
    double LineHeight = 14; // [px]
    double DigitWidth = 7;  // [px], the widest of the digits, the point and the minus
};
// The axis with its step coarsened along 1, 2, 5, 10, ... (its ends widened to the new step)
// until its labels fit the pixels it has: along y a line of text each, along x the widest
// label's width, each with a gap; or until one step spans it all.
PlotAxis FitAxis(const PlotAxis &axis, double pixels, const PlotFont &font, bool horizontal);
// The decimals that show a step of the axis.
int DecimalsOf(double step);

// The values the plots against E have reached: their value axes only grow while the table's rows
// are kept, and start again when the table is cleared or its oldest row goes.
struct PlotReach
{
    double Lo = 0, Hi = 0;
};
extern PlotReach CurrentReach, VelocityReach;

// The open row's net crossings against the model time [s].
Plot CrossingsAgainstTime();
// The table's current [1/s] and mean velocity x [px per tick] against E, each with its
// uncertainty and least-squares line.
Plot CurrentAgainstField();
Plot VelocityAgainstField();

// What a painter draws, in pixels of a plot of the given size.
struct PlotShape
{
    enum Kind { Line, Marker, Text } Type = Line;
    enum Ink { Frame, Grid, Data, Fit } Colour = Frame;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // a line's ends; a marker's or text's anchor in X1, Y1
    // A text's anchor: -1 its left or top, 0 its middle, +1 its right or bottom.
    int AlignX = 0, AlignY = 0;
    std::string Label; // a text's, drawn in its ink
    int Point = -1;    // a point's shape: the index of the point it draws, or a line's end
};

// The room DrawPlot leaves above and below the frame for the axes' labels and titles [px].
constexpr int PlotMarginsHeight = 26 + 40;
// The plot drawn into width by height pixels, numbers with the decimal point given and the axes'
// titles as given (translated by the front end); its axes are fitted to the pixels with the
// font's size (FitAxis). The shapes of the axes come first, then those of the line through the
// points, then those of the points: DrawAxes, DrawFit and DrawPoints one after the other.
std::vector<PlotShape> DrawPlot(const Plot &plot, int width, int height,
                                const std::string &decimalPoint, const std::string &xTitle,
                                const std::string &yTitle, const PlotFont &font);

// The frame in pixels of a plot of the given size, and its axes fitted to it: what the shapes
// of the axes depend on besides the texts, and what places the line and the points.
struct PlotFrame
{
    int Width = 0, Height = 0;
    double Left = 0, Top = 0, Right = 1, Bottom = 1; // [px]
    PlotAxis X, Y;
};
bool operator==(const PlotFrame &a, const PlotFrame &b);
PlotFrame FramePlot(const Plot &plot, int width, int height, const PlotFont &font);
// The grid, the axes' lines, labels and titles.
void DrawAxes(const PlotFrame &frame, const std::string &decimalPoint, const std::string &xTitle,
              const std::string &yTitle, std::vector<PlotShape> &shapes);
// The least-squares line within the frame and its formula, if the plot has one.
void DrawFit(const Plot &plot, const PlotFrame &frame, const std::string &decimalPoint,
             std::vector<PlotShape> &shapes);
// The points from `first` on. Each point's shapes do not depend on the others, but a joined
// plot's lines do: for it `first` is 0 or where one of its lines ended (its Point), and the
// lines are those DrawPlot draws from there.
void DrawPoints(const Plot &plot, const PlotFrame &frame, std::size_t first,
                std::vector<PlotShape> &shapes);
