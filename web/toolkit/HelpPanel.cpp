// OpenHelp: the help file's rules are the desktop's; the page renders the topic's Markdown.
#include "toolkit/HelpPanel.h"

#include "toolkit/HelpText.h"

#include <emscripten/emscripten.h>

#include <string>
#include <vector>

extern "C" {
// The size of the file of that name embedded in the page, or -1 when there is none.
int umbrett_help_file_size(const char *name);
void umbrett_help_file_read(const char *name, char *to);
// A topic: its title, its Markdown and the identifiers of the file's topics, one per line.
void umbrett_help_show(const char *id, const char *title, const char *markdown, const char *topics);
void umbrett_help_message(const char *message);
}

namespace {

std::vector<HelpTopic> topics; // of the file last read

std::string Replace(std::string text, const std::string &mark, const std::string &value)
{
    const std::size_t at = text.find(mark);
    if (at != std::string::npos)
        text.replace(at, mark.size(), value);
    return text;
}

void Show(const HelpTopic &topic)
{
    std::string ids;
    for (const HelpTopic &other : topics)
        ids += other.Id + '\n';
    umbrett_help_show(topic.Id.c_str(), TopicTitle(topic).c_str(), topic.Markdown.c_str(),
                      ids.c_str());
}

} // namespace

void OpenHelp(const std::string &file, const std::string &topic)
{
    topics.clear();
    const int size = umbrett_help_file_size(file.c_str());
    if (size < 0) {
        umbrett_help_message(Replace("Файл справки «%1» не найден.", "%1", file).c_str());
        return;
    }
    std::string bytes(std::size_t(size), '\0');
    umbrett_help_file_read(file.c_str(), bytes.data());
    std::string error;
    topics = ReadHelpText(bytes, file, error);
    if (!error.empty()) {
        umbrett_help_message(error.c_str());
        return;
    }
    if (const HelpTopic *found = FindTopic(topics, topic))
        Show(*found);
    else
        umbrett_help_message(
            Replace(Replace("В файле справки «%1» нет раздела «%2».", "%1", file), "%2", topic)
                .c_str());
}

// A link between topics clicked in the panel: only a topic of the file last read is shown.
extern "C" EMSCRIPTEN_KEEPALIVE void umbrett_help_link(const char *id)
{
    if (const HelpTopic *found = FindTopic(topics, id))
        Show(*found);
}
