// The long run's presses: a field button about every 100 ticks, mostly along a sweep of E out to
// -40 and +40 and back, and Start about every 1000 ticks, from a generator of the run's own; a
// shorter run may press more often.
#pragma once

#include "app/TForm1.h"
#include "model/ExternalField.h"

#include <QPushButton>

#include <random>

class SoakPresses
{
public:
    static constexpr double FieldLimit = 40; // [px per tick]

    // How many of a thousand ticks follow a field button, and how many Start.
    explicit SoakPresses(unsigned fieldPresses = 10, unsigned starts = 1)
        : field_(fieldPresses), starts_(starts)
    {}

    // Presses what falls before the next tick; true when that was Start.
    bool BeforeTick()
    {
        const unsigned draw = presses_() % 1000;
        if (draw < field_) {
            const unsigned which = presses_() % 100;
            if (which == 0)
                Form1->Button4->click(); // "0"
            else if ((which <= 85) == (sweep_ < 0))
                Form1->Button2->click(); // "-"
            else
                Form1->Button3->click(); // "+"
            if (E <= -FieldLimit)
                sweep_ = 1;
            else if (E >= FieldLimit)
                sweep_ = -1;
        } else if (draw < field_ + starts_) {
            Form1->Button1->click();
            return true;
        }
        return false;
    }

private:
    unsigned field_, starts_;
    std::minstd_rand presses_{20240615}; // apart from the program's generator
    int sweep_ = -1;                     // the way the next field presses go
};
