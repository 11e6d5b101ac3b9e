// The main window: the components of its layout, the animation timer and the event handlers.
#pragma once

#include "toolkit/TForm.h"
#include "toolkit/TImage.h"
#include "toolkit/TObject.h"
#include "toolkit/TTimer.h"
#include "ui_TForm1.h"

class TApplication;

class TForm1 : public TForm, public Ui::TForm1
{
public:
    explicit TForm1(TApplication *Owner); // builds the layout, then runs the set-up sequence

    TTimer *Timer1; // the animation clock, running from its creation

    void Timer1Timer(TObject *Sender);
    void Button1Click(TObject *Sender);
    void Button2Click(TObject *Sender);
    void Button3Click(TObject *Sender);
    void Button4Click(TObject *Sender);
    void N2Click(TObject *Sender);
    void N3Click(TObject *Sender);

    // The commands of the table in app/Commands.cpp, the same in both editions, and when they
    // can do anything.
    void ToggleFullScreen(); // at the largest scale the screen holds, or back
    void ZoomIn();
    void ZoomOut();
    void ZoomToNormal();
    void PauseOrContinue();
    void Step(); // one tick while paused
    void SlowerMotion();
    void FasterMotion();
    void ShowHelp();
    // Each edition's: the commands offered beside their keys, at the field view.
    void ShowCommands();
    void ToggleTrace(); // follows the electron nearest the field view's centre, or stops
    // Each edition's: the traced path over the field view, on the screen only.
    void ShowTrace();
    // Each edition's: the client area at scale 1 on the clipboard, or in a PNG file.
    void CopyPicture();
    void SavePicture();
    // The measurements: their window opened or closed, their table on the clipboard. Each
    // edition's own, as its window or panel is.
    void ToggleMeasurementsWindow();
    void CopyMeasurementsTable();
    bool MeasurementsWindowShown() const;
    bool CanZoomIn() const;
    bool CanZoomOut() const; // and return to the normal size
    bool IsPaused() const;
    bool CanGoSlower() const;
    bool CanGoFaster() const;
    bool IsTracing() const;

private:
    // Each edition's own: the clock's and a single step's tick, Timer1Timer and what the edition
    // does after it; the caption of the present state in the program's language.
    void Tick();
    void ShowCaption();
};

extern TForm1 *Form1;
