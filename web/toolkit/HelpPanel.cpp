// OpenHelp: the help file's rules are the desktop's; the page renders the topic's Markdown.
#include "toolkit/HelpPanel.h"

#include "help/HelpFormat.h"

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
// A message of web/page/texts.json, its %1 to %3 replaced by the arguments.
void umbrett_help_message(const char *text, const char *arg1, const char *arg2, const char *arg3);
}

namespace {

std::vector<HelpTopic> topics; // of the file last read

void Message(const char *text, const std::string &arg1, const std::string &arg2 = {},
             const std::string &arg3 = {})
{
    umbrett_help_message(text, arg1.c_str(), arg2.c_str(), arg3.c_str());
}

void Show(const HelpTopic &topic)
{
    std::string ids;
    for (const HelpTopic &other : topics)
        ids += other.Id + '\n';
    umbrett_help_show(topic.Id.c_str(), topic.Markdown.c_str(), ids.c_str());
}

} // namespace

void OpenHelp(const std::string &file, const std::string &topic)
{
    topics.clear();
    const int size = umbrett_help_file_size(file.c_str());
    if (size < 0) {
        Message("helpNotFound", file);
        return;
    }
    std::string bytes(std::size_t(size), '\0');
    umbrett_help_file_read(file.c_str(), bytes.data());
    if (bytes.size() > MaxHelpFileSize)
        Message("helpTooLarge", file, std::to_string(bytes.size()),
                std::to_string(MaxHelpFileSize));
    else if (!IsHelpText(bytes))
        Message("helpNotText", file);
    else if (topics = SplitHelpText(bytes); const HelpTopic *found = FindTopic(topics, topic))
        Show(*found);
    else
        Message("helpNoTopic", file, topic);
}

// The title of the topic shown: the text of its first heading as the renderer found it, or the
// topic's identifier where it has none.
extern "C" EMSCRIPTEN_KEEPALIVE const char *umbrett_help_title(const char *heading)
{
    static std::string title;
    title = TitleText(heading);
    return title.c_str();
}

// A link between topics clicked in the panel: only a topic of the file last read is shown.
extern "C" EMSCRIPTEN_KEEPALIVE void umbrett_help_link(const char *id)
{
    if (const HelpTopic *found = FindTopic(topics, id))
        Show(*found);
}
