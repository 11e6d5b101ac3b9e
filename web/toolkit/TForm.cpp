// TForm: the window's element, whose components the layout places in its client area.
#include "toolkit/TForm.h"

#include "toolkit/Page.h"

TForm::TForm(TApplication * /*owner*/, const char *name) : TControl("form", name, nullptr) {}

void TForm::SetCaption(const std::string &caption)
{
    umbrett_set_text(Index(), "title", caption.c_str());
}
