// A push button that Enter and Return press as well as Space, wherever it stands.
#pragma once

#include <QPushButton>

class TButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
