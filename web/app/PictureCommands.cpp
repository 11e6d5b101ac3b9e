// The page's copy and save of the picture: the page draws the window's client area at scale 1
// and puts it on the clipboard or offers it as a download; nothing is written unless asked for.
#include "app/TForm1.h"
#include "toolkit/Page.h"

void TForm1::CopyPicture()
{
    umbrett_picture(Index(), 0);
}

void TForm1::SavePicture()
{
    umbrett_picture(Index(), 1);
}
