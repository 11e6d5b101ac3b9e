// The help file's text: its topics, or why it cannot be used.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct HelpTopic
{
    std::string Id;       // the identifier that HelpJump and links name, as "F1"
    std::string Markdown; // the body
};

enum class HelpFault {
    None,
    TooLarge, // more than MaxHelpFileSize bytes
    NotText,  // not UTF-8, or with a zero byte
};

constexpr std::size_t MaxHelpFileSize = 1024 * 1024; // [bytes]

// The topics of a file's bytes, or why there are none.
std::vector<HelpTopic> ReadHelpText(const std::string &bytes, HelpFault &fault);
const HelpTopic *FindTopic(const std::vector<HelpTopic> &topics, const std::string &id);
// The text of the topic's first heading, or its identifier.
std::string TopicTitle(const HelpTopic &topic);
