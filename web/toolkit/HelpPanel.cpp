// OpenHelp: the topics of the page's help files, rendered when the page was built, with the
// desktop's titles and messages.
#include "toolkit/HelpPanel.h"

#include "help/HelpFormat.h"
#include "help/HelpMessages.h"
#include "toolkit/Guarded.h"
#include "toolkit/PageText.h"
#include "toolkit/Translate.h"

#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <vector>

extern "C" {
int umbrett_help_has_file(const char *name);
// The topic's title (the first heading made clean, or the identifier) as umbrett_translate gives
// a text; -1 where the file lacks the topic.
int umbrett_help_topic_title(const char *name, const char *id, char *to, int capacity);
// Whether the build left out marks of the topic's letters (MaxMarksPerCharacter).
int umbrett_help_topic_shortened(const char *name, const char *id);
// The topic under the panel's title, and a note below it unless it is empty; both are text.
void umbrett_help_show(const char *name, const char *id, const char *title, const char *note);
// A message in the topic's place, under the panel's title; both are shown as text.
void umbrett_help_message(const char *title, const char *text);
}

namespace {

std::string file; // last opened, whose links lead to its topics

std::string Translated(const HelpMessage &message)
{
    return Translate(message.Context, message.Source);
}

std::string PanelTitle(std::string_view title)
{
    return FillIn(Translated(HelpWindowTitle), {title});
}

void Message(const HelpMessage &message, const std::vector<std::string_view> &arguments)
{
    umbrett_help_message(PanelTitle(Translated(HelpError)).c_str(),
                         FillIn(Translated(message), arguments).c_str());
}

std::optional<std::string> TopicTitle(const std::string &name, const std::string &id)
{
    return PageText([&](char *to, int capacity) {
        return umbrett_help_topic_title(name.c_str(), id.c_str(), to, capacity);
    });
}

} // namespace

bool HelpFileInPage(const std::string &name)
{
    return umbrett_help_has_file(name.c_str()) != 0;
}

// The build refused every file and topic that breaks a limit of the help format, with the
// desktop's message: what is left to say here is that a file or a topic is not there.
void OpenHelp(const std::string &name, const std::string &topic)
{
    file = name;
    if (!HelpFileInPage(name)) {
        Message(HelpFileMissing, {name});
        return;
    }
    const std::optional<std::string> title = TopicTitle(name, topic);
    if (!title) {
        Message(HelpTopicMissing, {name, topic});
        return;
    }
    const std::string note =
        umbrett_help_topic_shortened(name.c_str(), topic.c_str())
            ? FillIn(Translated(HelpMarksShortened), {std::to_string(MaxMarksPerCharacter)})
            : std::string();
    umbrett_help_show(name.c_str(), topic.c_str(), PanelTitle(*title).c_str(), note.c_str());
}

// A link between topics clicked in the panel: the build kept only links to topics of its file.
extern "C" EMSCRIPTEN_KEEPALIVE void umbrett_help_link(const char *id)
{
    Guarded([id] { OpenHelp(file, id); });
}
