// Button1Click: Start clears the field and the mean-velocity panel and scatters afresh.
#include "app/TForm1.h"

#include "measure/Measurements.h"
#include "model/Constants.h"
#include "model/Placement.h"

void TForm1::Button1Click(TObject * /*Sender*/)
{
    // E, the field bar, the drift panel, the means and the random sequence go on as they were.
    Surface &field = Image1->Canvas();
    field.Pen.Width = 1;
    field.Brush.Color = clWhite;
    field.Pen.Color = clWhite;
    field.FillRect(0, 0, FieldWidth, FieldHeight);

    Surface &mean = Image3->Canvas();
    mean.Brush.Color = clWhite;
    mean.Pen.Color = clWhite;
    mean.FillRect(0, 0, FieldWidth, FieldHeight); // more than the whole panel

    BuildLattice();
    ScatterElectrons();
    EndRow();
}
