// TButton: Enter presses the focused button without making it auto-default, which styles may draw.
#include "toolkit/TButton.h"

#include <QKeyEvent>

void TButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click(); // as an auto-default button does
        return;
    }
    QPushButton::keyPressEvent(event);
}
