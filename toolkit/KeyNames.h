// Keys named as the layout names shortcuts ("F11", "Ctrl+Plus"), as Qt's key sequences.
#pragma once

#include <QKeySequence>

// "Plus" and "Minus" are the signs' keys, which Qt names by the signs themselves.
QKeySequence KeySequence(const char *name);
