// The help file's rules as the desktop applies them: UTF-8, topics, titles.
#include "toolkit/HelpText.h"

namespace {

const std::string_view TopicMark = "@topic";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The result is a view into the caller's text and lives no longer than it; text of blanks alone
// gives an empty view.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The length of the UTF-8 sequence at bytes[i], or 0 where none starts that is well formed.
std::size_t SequenceAt(std::string_view bytes, std::size_t i)
{
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    std::size_t extra = 0;
    unsigned code = 0;
    // The smallest code that needs a sequence of this length. The bytes C0 80 decode to 0, below
    // 0x80, and are refused as overlong.
    unsigned least = 0;
    // A zero byte counts as malformed, so IsHelpText refuses the text and TitleText ends the title
    // there.
    if (c < 0x80)
        return c == 0 ? 0 : 1;
    if ((c & 0xE0) == 0xC0)
        extra = 1, code = c & 0x1F, least = 0x80;
    else if ((c & 0xF0) == 0xE0)
        extra = 2, code = c & 0x0F, least = 0x800;
    else if ((c & 0xF8) == 0xF0)
        extra = 3, code = c & 0x07, least = 0x10000;
    else
        return 0;
    // i + extra is the index of the last byte needed: with 5 bytes, i = 3 and extra = 2 it is 5,
    // one too far.
    if (i + extra >= bytes.size())
        return 0; // cut off at the end
    for (std::size_t k = 1; k <= extra; ++k) {
        const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each further byte adds six bits: E2 80 A6 goes from 0x2 to 0x80 to 0x2026, the ellipsis.
        code = (code << 6) | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return extra + 1;
}

} // namespace

bool IsHelpText(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = SequenceAt(bytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::vector<HelpTopic> SplitHelpText(std::string_view text)
{
    std::vector<HelpTopic> topics;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a final line feed, end is npos and substr takes the whole rest, so the last line
        // isn't lost; it gets its '\n' below all the same.
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1); // files edited on Windows
        // The mark must be a whole word at the start of the line: "@topics" stays body text, while
        // "@topic" alone starts a topic with an empty identifier.
        if (line.substr(0, TopicMark.size()) == TopicMark &&
            (line.size() == TopicMark.size() || IsBlank(line[TopicMark.size()])))
            topics.push_back({std::string(Trimmed(line.substr(TopicMark.size()))), {}});
        else if (!topics.empty())
            topics.back().Markdown.append(line).push_back('\n');
    }
    return topics;
}

const HelpTopic *FindTopic(const std::vector<HelpTopic> &topics, std::string_view id)
{
    // The pointer returned leads into the vector and is valid only until that vector is changed.
    for (const HelpTopic &topic : topics)
        if (topic.Id == id)
            return &topic;
    return nullptr;
}

std::string TitleText(std::string_view heading)
{
    // One view per code point, so that the length is counted in characters and the cut never falls
    // inside a sequence.
    std::vector<std::string_view> characters; // of the clean title
    bool space = false;
    for (std::size_t i = 0; i < heading.size();) {
        const std::size_t length = SequenceAt(heading, i);
        if (length == 0)
            break; // not UTF-8: the rest is left out
        const std::string_view character = heading.substr(i, length);
        i += length;
        const unsigned char c = static_cast<unsigned char>(character[0]);
        // The second case is U+0080 to U+009F, which UTF-8 writes as C2 80 to C2 9F.
        const bool control =
            (length == 1 && (c < 0x20 || c == 0x7F)) ||
            (length == 2 && c == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0);
        if (control || character == " ") {
            // A space is only remembered here and written before the next visible character.
            // Leading ones are dropped because nothing precedes them, trailing ones because
            // nothing follows; a tab counts as a space too.
            space = !characters.empty();
            continue;
        }
        if (space)
            characters.push_back(" ");
        space = false;
        characters.push_back(character);
    }
    const bool cut = characters.size() > MaxTitleLength;
    // A title of 121 characters keeps 119, and the ellipsis makes it 120.
    if (cut)
        characters.resize(MaxTitleLength - 1); // and the ellipsis
    std::string title;
    for (std::string_view character : characters)
        title += character;
    return cut ? title + "…" : title;
}
