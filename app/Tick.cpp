// Timer1Timer: one tick of the animation, electron by electron, then the two panels.
#include "app/TForm1.h"

#include "measure/Measurements.h"
#include "model/Electron.h"
#include "panel/MeanVelocity.h"
#include "panel/VelocityPanels.h"

void TForm1::Timer1Timer(TObject * /*Sender*/)
{
    ResetMeanVelocity();
    int crossings = 0;
    // Electron k is drawn before k + 1 is erased, so a later erase may cut into it until next tick.
    for (Electron &electron : Electrons) {
        electron.Erase();
        const int x0 = electron.x;
        electron.Move();
        crossings += Crossing(x0, electron.x);
        electron.Draw();
        AddToMeanVelocity(electron);
    }
    ScaleMeanVelocity();
    DrawMeanVelocity();
    DrawDriftVelocity();
    MeasureTick(crossings);
}
