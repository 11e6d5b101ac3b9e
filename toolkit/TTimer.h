// The timer type of the window: Qt's own timer does all that the program asks of one.
#pragma once

#include <QTimer>

using TTimer = QTimer;
