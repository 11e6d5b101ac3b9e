// The desktop's context menu of the field view: the commands of the table, each with its key.
#pragma once

class QPoint;
class TForm1;

// Opens the menu at that point of the screen.
void PopUpCommands(TForm1 *window, const QPoint &at);
// The field view opens it on the right button and on a long press of a finger or a pen.
void OfferCommandsOnTheFieldView(TForm1 *window);
