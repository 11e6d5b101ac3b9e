// TComponent: every component of the window, by index, for the calls that come from the page.
#include "toolkit/TComponent.h"

#include "toolkit/Page.h"

#include <vector>

namespace {

std::vector<TComponent *> &Components()
{
    static std::vector<TComponent *> components;
    return components;
}

} // namespace

TComponent::TComponent(const char *kind, std::string name, const TComponent *parent)
    : index_(int(Components().size())), name_(std::move(name))
{
    Components().push_back(this);
    umbrett_create(index_, kind, name_.c_str(), parent ? parent->Index() : -1);
}

TComponent *TComponent::At(int index)
{
    if (index < 0 || index >= int(Components().size()))
        return nullptr;
    return Components()[std::size_t(index)];
}
