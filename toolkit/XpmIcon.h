// The program's icon from its XPM text, decoded without Qt's general image reader.
#pragma once

#include <QImage>

// Reads XPM text of one character per pixel whose colours are "c #RRGGBB" or "c None": the form
// of app/umbrett.xpm. Qt's reader handles every form of XPM and costs a hundred times as much at
// start-up. A null image for any other text.
QImage XpmIcon(const char *const *xpm);
