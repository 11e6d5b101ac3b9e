// TForm1 on the page: the layout generated from app/TForm1.ui, the wiring of the handlers and the
// keys, then the shared set-up.
#include "app/TForm1.h"

#include "app/Classroom.h"
#include "app/SetUp.h"
#include "toolkit/Page.h"
#include "toolkit/Translate.h"

TForm1 *Form1 = nullptr;

namespace {

int LargestScaleIn(const TSize &area, const TSize &content)
{
    return LargestScale(area.Width, area.Height, content.Width, content.Height);
}

} // namespace

TForm1::TForm1(TApplication *Owner) : TForm(Owner, "TForm1")
{
    setupUi(this);

    Timer1 = new TTimer(this, "Timer1");
    Timer1->Interval = TickInterval;
    const auto tick = [this] { // the clock's and a single step's
        Timer1Timer(Timer1);
        umbrett_ticked();
    };
    Timer1->OnTimer = [tick] { ClockTick(tick); };
    Button1->OnClick = [this] { Button1Click(Button1); };
    Button2->OnClick = [this] { Button2Click(Button2); };
    Button3->OnClick = [this] { Button3Click(Button3); };
    Button4->OnClick = [this] { Button4Click(Button4); };
    N2->OnClick = [this] { N2Click(N2); };
    N3->OnClick = [this] { N3Click(N3); };
    Timer1->Start(); // ticks arrive only from the browser's event loop, after the set-up

    // In front of a class: full screen, zoom, pause and single steps, all from the keyboard, as
    // on the desktop.
    AddKeys({"F11"}, [this] {
        if (FullScreen())
            LeaveFullScreen();
        else
            ShowFullScreen(LargestScaleIn(ScreenSize(), LayoutClientSize()));
    });
    AddKeys({"Esc"}, [this] { LeaveFullScreen(); });
    AddKeys({"Ctrl+Plus", "Ctrl+="}, [this] {
        Zoom(ZoomedIn(Scale(), LargestScaleIn(RoomOnScreen(), LayoutClientSize())));
    });
    AddKeys({"Ctrl+Minus"}, [this] { Zoom(ZoomedOut(Scale())); });
    AddKeys({"Ctrl+0"}, [this] { Zoom(NormalScale); });
    AddKeys({"Pause", "Ctrl+Space"}, [this] {
        TogglePause();
        SetCaption(Translate("TForm1", Caption()));
    });
    AddKeys({"Ctrl+Right"}, [tick] { SingleStep(tick); });

    // The drawing operations reach the surfaces through Form1, so it must name this window now.
    Form1 = this;
    RunSetUp();
}
