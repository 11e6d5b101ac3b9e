// The three field buttons: E - 1, E = 0, 1 + E, each shown on the bar at once.
#include "app/TForm1.h"
#include "measure/Measurements.h"
#include "model/ExternalField.h"
#include "panel/FieldBar.h"

void TForm1::Button2Click(TObject * /*Sender*/)
{
    E = float(double(E) - 1.0);
    DrawFieldBar();
    EndRowIfFieldChanged();
}

void TForm1::Button3Click(TObject * /*Sender*/)
{
    E = float(1.0 + double(E));
    DrawFieldBar();
    EndRowIfFieldChanged();
}

void TForm1::Button4Click(TObject * /*Sender*/)
{
    E = 0.0f;
    DrawFieldBar();
    EndRowIfFieldChanged();
}
