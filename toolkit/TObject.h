// The sender type of event handlers.
#pragma once

#include <QObject>

using TObject = QObject;
