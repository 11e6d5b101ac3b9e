// The help file's text: its topics, or why it cannot be used.
#pragma once

#include <string>
#include <vector>

struct HelpTopic
{
    std::string Id;       // the identifier that HelpJump and links name, as "F1"
    std::string Markdown; // the body
};

// The topics of a file's bytes; error tells, for the reader, why there are none.
std::vector<HelpTopic> ReadHelpText(const std::string &bytes, const std::string &file,
                                    std::string &error);
const HelpTopic *FindTopic(const std::vector<HelpTopic> &topics, const std::string &id);
// The text of the topic's first heading, or its identifier.
std::string TopicTitle(const HelpTopic &topic);
