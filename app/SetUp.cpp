// RunSetUp: the set-up sequence, the same on the desktop and on the page.
#include "app/SetUp.h"

#include "app/TForm1.h"
#include "model/Electron.h"
#include "model/Placement.h"
#include "panel/FieldBar.h"

void RunSetUp()
{
    Form1->Image1->SetHeight(FieldHeight);
    Form1->Image1->SetWidth(FieldWidth);
    BuildLattice();
    ScatterElectrons();
    DrawFieldBar();
    for (Electron &electron : Electrons) {
        electron.Erase();
        electron.Move();
        electron.Draw();
    }
}
