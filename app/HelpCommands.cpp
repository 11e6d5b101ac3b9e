// N2Click and N3Click: the two items of the Help menu open topics of the help file; ShowHelp is
// the first one's command for the menus and buttons beside the window.
#include "app/TForm1.h"

#include "toolkit/TApplication.h"

void TForm1::N2Click(TObject * /*Sender*/)
{
    Application->HelpFile = "Umbrett.hlp";
    Application->HelpJump("F1");
}

void TForm1::N3Click(TObject * /*Sender*/)
{
    Application->HelpFile = "Umbrett.hlp";
    Application->HelpJump("About");
}

void TForm1::ShowHelp()
{
    N2Click(N2);
}
