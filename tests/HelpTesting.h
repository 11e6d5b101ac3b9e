// The help window as the tests find it: the one top-level HelpViewer of the application.
#pragma once

#include "helpviewer/HelpPage.h"
#include "helpviewer/HelpViewer.h"

#include <QApplication>
#include <QTest>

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

// Waits until the help window shows what it was last asked for: a topic prepared off the window's
// thread arrives a few turns of the message loop later.
inline bool Settled(HelpViewer *viewer, int timeoutMs = 10000)
{
    return viewer && QTest::qWaitFor([viewer] { return !viewer->Preparing(); }, timeoutMs);
}

inline QString PageText(const HelpViewer *viewer)
{
    return viewer->Page()->document()->toPlainText();
}
