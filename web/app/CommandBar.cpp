// The page's own commands beside the window: its toolbar and the field view's commands, built
// from the table, and the page's calls that run a command and ask how each one stands.
#include "app/Commands.h"
#include "app/TForm1.h"
#include "toolkit/Page.h"
#include "toolkit/TImage.h"
#include "toolkit/Translate.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

// The key shown for a command, as the page names keys: the first of its keys.
const char *ShownKey(const Command &command)
{
    return command.Keys.empty() ? "" : command.Keys.front();
}

} // namespace

void OfferCommands()
{
    for (std::size_t i = 0; i < Commands.size(); ++i) {
        const Command &command = Commands[i];
        if (command.Offered)
            umbrett_add_command(int(i), command.Name,
                                Translate("Commands", command.Caption).c_str(), ShownKey(command),
                                command.Checked ? 1 : 0);
    }
}

// Whether each offered command can do anything now, and whether it is switched on.
extern "C" EMSCRIPTEN_KEEPALIVE void umbrett_refresh_commands()
{
    if (!Form1)
        return;
    for (std::size_t i = 0; i < Commands.size(); ++i)
        if (Commands[i].Offered)
            umbrett_command_state(int(i), IsAvailable(Commands[i], *Form1) ? 1 : 0,
                                  IsChecked(Commands[i], *Form1) ? 1 : 0);
}

// A button of the toolbar or an item of the field view's commands: the command of that row.
extern "C" EMSCRIPTEN_KEEPALIVE void umbrett_command(int index)
{
    if (!Form1 || index < 0 || std::size_t(index) >= Commands.size())
        return;
    const Command &command = Commands[std::size_t(index)];
    if (IsAvailable(command, *Form1))
        (Form1->*command.Run)();
    TImage::FlushAll();
    umbrett_refresh_commands();
}

void TForm1::ShowCommands()
{
    umbrett_show_commands();
}
