// The help window as the tests find it: the one top-level HelpViewer of the application.
#pragma once

#include "toolkit/HelpViewer.h"

#include <QApplication>

// None if there is none, or more than one.
inline HelpViewer *TheHelpViewer()
{
    HelpViewer *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *viewer = qobject_cast<HelpViewer *>(widget)) {
            if (found)
                return nullptr;
            found = viewer;
        }
    return found;
}
