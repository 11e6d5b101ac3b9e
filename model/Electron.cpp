// Electron: placing, drawing (a blue disc with a red minus) and erasing.
#include "model/Electron.h"

#include "app/TForm1.h"
#include "model/Band.h"
#include "model/Ion.h"

// Sets an electron's state, paints it on the form's image and wipes it off again. Erase works from
// the current x and y, so it has to run before they change.
void Electron::Init(int x, int y, float speed, float direction)
{
    this->x = x;
    this->y = y;
    this->speed = speed;
    this->direction = direction;
}

void Electron::Draw()
{
    Surface &canvas = Form1->Image1->Canvas();
    const int r = radius;
    const int h = r / 2;
    canvas.Pen.Width = 1;
    canvas.Brush.Color = clBlue;
    canvas.Pen.Color = clBlack;
    canvas.Ellipse(x - r, y + r, x + r, y - r);
    canvas.Pen.Color = clRed;
    canvas.MoveTo(x - h, y);
    canvas.LineTo(x + h, y);
}

void Electron::Erase()
{
    Surface &canvas = Form1->Image1->Canvas();
    const int r = radius;
    canvas.Pen.Width = 1;
    canvas.Brush.Color = clWhite;
    canvas.Pen.Color = clWhite;
    canvas.FillRect(x - r, y - r, x + r, y + r);

    // The square can cut into an ion only inside that ion's band cell.
    const int ox = BandOffset(x, OriginX, StepX);
    if (ox > ReachLimit)
        return;
    const int oy = BandOffset(y, OriginY, StepY);
    if (oy > ReachLimit)
        return;
    // Subtracting ox leaves a whole multiple of the step: x = 105 gives ox = 20 and column 70 / 70
    // = 1.
    const int column = (x - OriginX + ElectronRadius + IonRadius - ox) / StepX;
    const int row = (y - OriginY + ElectronRadius + IonRadius - oy) / StepY;
    // Ions are stored column by column. The band pattern repeats beyond the lattice, where there
    // is no ion to redraw.
    if (column >= 0 && column < IonColumns && row >= 0 && row < IonRows)
        Ions[column * IonRows + row].Draw();
}
