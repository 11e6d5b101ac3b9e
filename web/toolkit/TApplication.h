// The application object of the page: start-up, the main window, error reports and help.
#pragma once

#include "toolkit/Exception.h"

#include <string>

class TForm;

class TApplication
{
public:
    // The page has no start-up options; the arguments are taken as the desktop's are.
    void Initialize(int &argc, char **argv);

    // The window's constructor names itself in the reference before its set-up runs.
    template <class TFormClass> void CreateForm(TFormClass *&reference)
    {
        reference = new TFormClass(this);
        if (!MainForm)
            MainForm = reference;
    }

    // Shows the main window; from here on the browser's event loop delivers ticks and clicks.
    void Run();

    void ShowException(const Exception &exception);

    std::string HelpFile; // the help file of the next HelpJump, a bare name
    // Opens the help panel at that topic of HelpFile, or of its translation into the page's
    // language where the page holds one; whatever goes wrong is told in the panel.
    void HelpJump(const std::string &topic);

    TForm *MainForm = nullptr;
};

extern TApplication *Application;
