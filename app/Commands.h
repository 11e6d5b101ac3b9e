// The window's commands in one table: each one's name, caption, keys and when it is available.
#pragma once

#include <string>
#include <vector>

class TForm1;

// A command of the main window. Each edition builds from the table its keys, and the menus and
// buttons that offer the commands to a pointer or a finger.
struct Command
{
    const char *Name; // the same in every language: "FullScreen"
    // In Russian; each edition translates it in the context "Commands".
    const char *Caption;
    // As the layout names shortcuts ("F11", "Ctrl+Plus"): the first is the one shown.
    std::vector<const char *> Keys;
    // What it does. Where the command is not available it does nothing, so a key may always run it.
    void (TForm1::*Run)();
    // Whether it can do anything now; none: always.
    bool (TForm1::*Available)() const = nullptr;
    // For a command that switches a state on and off: whether it is on now.
    bool (TForm1::*Checked)() const = nullptr;
    bool Offered = true;       // in the menus and buttons, not only a key
    bool KeysInLayout = false; // its keys are the layout menu's shortcuts, bound with the layout
    bool Everywhere = false;   // its keys work in every window of the program, not only this one
};

// In the order the menus and buttons offer them.
extern const std::vector<Command> Commands;

// The command of that name, or none.
const Command *CommandNamed(const std::string &name);
bool IsAvailable(const Command &command, const TForm1 &form);
bool IsChecked(const Command &command, const TForm1 &form);
