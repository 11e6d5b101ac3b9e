// OpenHelp: the help file's format and messages are the desktop's; the page renders the topic's
// Markdown.
#include "toolkit/HelpPanel.h"

#include "help/HelpFormat.h"
#include "help/HelpMessages.h"
#include "toolkit/Guarded.h"
#include "toolkit/Translate.h"

#include <emscripten/emscripten.h>

#include <string>
#include <vector>

extern "C" {
// The size of the file of that name embedded in the page, or -1 when there is none.
int umbrett_help_file_size(const char *name);
void umbrett_help_file_read(const char *name, char *to);
// A topic: its Markdown and the identifiers of the file's topics, one per line. The page takes
// its title from the first heading, through umbrett_help_title.
void umbrett_help_show(const char *id, const char *markdown, const char *topics);
// A message in the topic's place, under the panel's title; both are shown as text.
void umbrett_help_message(const char *title, const char *text);
}

namespace {

std::string file;              // last read
std::vector<HelpTopic> topics; // of that file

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

// Within the limits of a topic, as on the desktop; else why not.
void Show(const HelpTopic &topic)
{
    const TopicCheck check = CheckTopicInFile(topic);
    if (check.Fault != TopicFault::None) {
        const TopicFaultMessage fault = DescribeTopicFault(check);
        std::vector<std::string> numbers;
        for (const std::size_t number : fault.Numbers)
            numbers.push_back(LocalNumber(number));
        std::vector<std::string_view> arguments = {file, topic.Id};
        arguments.insert(arguments.end(), numbers.begin(), numbers.end());
        Message(fault.Message, arguments);
        return;
    }
    std::string ids;
    for (const HelpTopic &other : topics)
        ids += other.Id + '\n';
    ShortenedMarks shown = ShortenMarks(topic.Markdown);
    if (shown.Dropped > 0)
        shown.Markdown +=
            "\n\n" +
            FillIn(Translated(HelpMarksShortened), {std::to_string(MaxMarksPerCharacter)}) + "\n";
    umbrett_help_show(topic.Id.c_str(), shown.Markdown.c_str(), ids.c_str());
}

} // namespace

bool HelpFileInPage(const std::string &name)
{
    return umbrett_help_file_size(name.c_str()) >= 0;
}

void OpenHelp(const std::string &name, const std::string &topic)
{
    file = name;
    topics.clear();
    const int size = umbrett_help_file_size(name.c_str());
    if (size < 0) {
        Message(HelpFileMissing, {name});
        return;
    }
    if (std::size_t(size) > MaxHelpFileSize) { // refused before it is read, as on the desktop
        Message(HelpFileTooLarge, {name, LocalNumber(size), LocalNumber(MaxHelpFileSize)});
        return;
    }
    std::string bytes(std::size_t(size), '\0');
    umbrett_help_file_read(name.c_str(), bytes.data());
    if (!IsHelpText(bytes))
        Message(HelpFileNotText, {name});
    else if (topics = SplitHelpText(bytes); const HelpTopic *found = FindTopic(topics, topic))
        Show(*found);
    else
        Message(HelpTopicMissing, {name, topic});
}

// The panel's title for the topic shown: the text of its first heading as the renderer found it,
// or the topic's identifier where it has none.
extern "C" EMSCRIPTEN_KEEPALIVE const char *umbrett_help_title(const char *heading)
{
    static std::string title;
    Guarded([&] { title = PanelTitle(TitleText(heading)); });
    return title.c_str();
}

// A link between topics clicked in the panel: only a topic of the file last read is shown.
extern "C" EMSCRIPTEN_KEEPALIVE void umbrett_help_link(const char *id)
{
    Guarded([id] {
        if (const HelpTopic *found = FindTopic(topics, id))
            Show(*found);
    });
}
