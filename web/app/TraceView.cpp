// The page's trace: the shared path as an SVG line over the field view's canvas, and a click on
// the field view choosing the electron to follow.
#include "app/TForm1.h"
#include "app/Trace.h"
#include "model/Constants.h"
#include "toolkit/Page.h"
#include "toolkit/TImage.h"

#include <emscripten/emscripten.h>

#include <string>

void TForm1::ShowTrace()
{
    // Through the pixels' centres, in the canvas's pixels; a jump starts a new piece.
    std::string path;
    for (const TracePoint &point : TracePath) {
        path += point.joined ? 'L' : 'M';
        path += std::to_string(point.x) + ".5 " + std::to_string(point.y) + ".5";
    }
    umbrett_set_trace(Image1->Index(), path.c_str());
}

// A click on the field view at that pixel of it: while tracing, the electron nearest it.
extern "C" EMSCRIPTEN_KEEPALIVE void umbrett_field_click(int x, int y)
{
    if (!Form1 || !Tracing)
        return;
    FollowElectronNear(x, y);
    Form1->ShowTrace();
}
