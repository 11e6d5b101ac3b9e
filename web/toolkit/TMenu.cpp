// TMenuItem: the shortcuts of the menu, looked up by the page's one key handler.
#include "toolkit/TMenu.h"

#include "toolkit/Page.h"

#include <vector>

namespace {

std::vector<TMenuItem *> &ItemsWithShortCuts()
{
    static std::vector<TMenuItem *> items;
    return items;
}

} // namespace

void TMenuItem::SetShortCut(const std::string &key)
{
    if (shortcut_.empty())
        ItemsWithShortCuts().push_back(this);
    shortcut_ = key;
    umbrett_set_text(Index(), "shortcut", key.c_str());
}

TMenuItem *TMenuItem::WithShortCut(const std::string &key)
{
    for (TMenuItem *item : ItemsWithShortCuts())
        if (item->ShortCut() == key)
            return item;
    return nullptr;
}
