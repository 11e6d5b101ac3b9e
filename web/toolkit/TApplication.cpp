// TApplication on the page, and the page's calls of the program: events, keys, full screen left.
#include "toolkit/TApplication.h"

#include "help/HelpFormat.h"
#include "toolkit/Guarded.h"
#include "toolkit/HelpPanel.h"
#include "toolkit/Page.h"
#include "toolkit/TForm.h"
#include "toolkit/TImage.h"
#include "toolkit/TMenu.h"
#include "toolkit/Translate.h"

#include <emscripten/emscripten.h>

namespace {

TApplication TheApplication;

} // namespace

TApplication *Application = &TheApplication;

void TApplication::Initialize(int & /*argc*/, char ** /*argv*/) {}

void TApplication::Run()
{
    if (!MainForm)
        return;
    TImage::FlushAll();
    umbrett_show(MainForm->Index());
}

void TApplication::ShowException(const Exception &exception)
{
    umbrett_report(exception.Message.c_str());
}

void TApplication::HelpJump(const std::string &topic)
{
    // The help in the page's language where the page holds it, else the Russian one.
    const std::string translated = TranslatedHelpFileName(HelpFile, PageLanguage());
    OpenHelp(!translated.empty() && HelpFileInPage(translated) ? translated : HelpFile, topic);
}

// A click, a menu item or a tick of the component of that index; then the page gets the pixels.
extern "C" EMSCRIPTEN_KEEPALIVE void umbrett_fire(int index)
{
    Guarded([index] {
        if (TComponent *component = TComponent::At(index))
            component->Fire();
    });
    TImage::FlushAll();
}

// A key pressed anywhere in the page, named as the layout names shortcuts ("F1"): the window's
// keys, then the menu's. Whether it ran a command, so that the browser does nothing else with it.
extern "C" EMSCRIPTEN_KEEPALIVE int umbrett_key(const char *key)
{
    bool ran = false;
    Guarded([&] { ran = Application->MainForm && Application->MainForm->RunKey(key); });
    if (ran) {
        TImage::FlushAll();
        return 1;
    }
    TMenuItem *item = TMenuItem::WithShortCut(key);
    if (!item)
        return 0;
    umbrett_fire(item->Index());
    return 1;
}

// The browser left full screen, or would not enter it: the window returns to its scale.
extern "C" EMSCRIPTEN_KEEPALIVE void umbrett_full_screen_left()
{
    Guarded([] {
        if (Application->MainForm)
            Application->MainForm->LeaveFullScreen();
    });
}

// The browser's view, its zoom or the screen changed: the window at the scale that holds.
extern "C" EMSCRIPTEN_KEEPALIVE void umbrett_view_changed()
{
    if (Application->MainForm)
        Application->MainForm->ViewChanged();
}

// The image of that index is shown at width by height device pixels: sharply scaled where that is
// not its surface's size times a whole number, which the page shows 1:1.
extern "C" EMSCRIPTEN_KEEPALIVE void umbrett_image_shown(int index, int width, int height)
{
    if (auto *image = dynamic_cast<TImage *>(TComponent::At(index)))
        image->Show(width, height);
}
