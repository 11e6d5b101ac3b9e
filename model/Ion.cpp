// Ion: placing and drawing, a red disc with a blue plus.
#include "model/Ion.h"

#include "app/TForm1.h"

void Ion::Init(int x, int y)
{
    this->x = x;
    this->y = y;
}

void Ion::Draw()
{
    Surface &canvas = Form1->Image1->Canvas();
    const int R = radius;
    const int h = R / 2;
    canvas.Pen.Width = 1;
    canvas.Brush.Color = clRed;
    canvas.Pen.Color = clBlack;
    canvas.Ellipse(x - R, y + R, x + R, y - R);
    canvas.Pen.Width = 2;
    canvas.Pen.Color = clBlue;
    canvas.MoveTo(x - h, y);
    canvas.LineTo(x + h, y);
    canvas.MoveTo(x, y - h);
    canvas.LineTo(x, y + h);
}
