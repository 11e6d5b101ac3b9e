// MakeTransientFor: a dialog-type window with its owner as transient parent, set before mapping.
#include "toolkit/TransientWindow.h"

#include <QWidget>
#include <QWindow>

void MakeTransientFor(QWidget *window, const QWidget *owner)
{
    if (!window || !owner || !owner->windowHandle())
        return;
    // Qt writes WM_TRANSIENT_FOR only for windows of a transient type; a dialog keeps the title
    // bar's buttons of a normal window here.
    if (window->windowType() != Qt::Dialog)
        window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    window->winId(); // the native window, which carries the hint, exists from here on
    QWindow *native = window->windowHandle();
    if (native && native->transientParent() != owner->windowHandle())
        native->setTransientParent(owner->windowHandle());
}
