// A component of the window on the page: an element that the page calls back by its index.
#pragma once

#include "toolkit/TObject.h"

#include <string>

class TComponent : public TObject
{
public:
    // Creates the page's element for it, inside the parent's (none: the page's body).
    TComponent(const char *kind, std::string name, const TComponent *parent);

    int Index() const { return index_; }
    const std::string &Name() const { return name_; }

    // What the page reports of this component: a click, a tick.
    virtual void Fire() {}

    // The component of that index, or none.
    static TComponent *At(int index);

private:
    int index_;
    std::string name_;
};
