// The help file's rules, as the desktop's viewer applies them: size, UTF-8, topics, titles.
#include "toolkit/HelpText.h"

#include <cstddef>

namespace {

const std::string TopicMark = "@topic";

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

std::string Trimmed(const std::string &text)
{
    std::size_t from = 0;
    std::size_t to = text.size();
    while (from < to && IsSpace(text[from]))
        ++from;
    while (to > from && IsSpace(text[to - 1]))
        --to;
    return text.substr(from, to - from);
}

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF, no NUL.
bool IsUtf8(const std::string &bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == 0)
            return false;
        int extra = 0;
        unsigned min = 0;
        unsigned code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, code = c & 0x07;
        } else {
            return false;
        }
        if (i + std::size_t(extra) >= bytes.size())
            return false; // cut off at the end
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(bytes[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += std::size_t(extra) + 1;
    }
    return true;
}

} // namespace

std::vector<HelpTopic> ReadHelpText(const std::string &bytes, HelpFault &fault)
{
    fault = bytes.size() > MaxHelpFileSize ? HelpFault::TooLarge
            : !IsUtf8(bytes)               ? HelpFault::NotText
                                           : HelpFault::None;
    if (fault != HelpFault::None)
        return {};
    std::vector<HelpTopic> topics;
    std::size_t start = 0;
    while (start <= bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back(); // files edited on Windows
        if (line.compare(0, TopicMark.size(), TopicMark) == 0 &&
            (line.size() == TopicMark.size() || IsSpace(line[TopicMark.size()]) ||
             line[TopicMark.size()] == '\n'))
            topics.push_back({Trimmed(line.substr(TopicMark.size())), std::string()});
        else if (!topics.empty())
            topics.back().Markdown += line + '\n';
        start = end + 1;
    }
    return topics;
}

const HelpTopic *FindTopic(const std::vector<HelpTopic> &topics, const std::string &id)
{
    for (const HelpTopic &topic : topics)
        if (topic.Id == id)
            return &topic;
    return nullptr;
}

std::string TopicTitle(const HelpTopic &topic)
{
    std::size_t start = 0;
    while (start < topic.Markdown.size()) {
        std::size_t end = topic.Markdown.find('\n', start);
        if (end == std::string::npos)
            end = topic.Markdown.size();
        const std::string line = Trimmed(topic.Markdown.substr(start, end - start));
        std::size_t hashes = 0;
        while (hashes < line.size() && line[hashes] == '#')
            ++hashes;
        if (hashes >= 1 && hashes <= 6 && (hashes == line.size() || IsSpace(line[hashes]))) {
            const std::string title = Trimmed(line.substr(hashes));
            if (!title.empty())
                return title;
        }
        start = end + 1;
    }
    return topic.Id;
}
