// The help file's rules: UTF-8 validity, topics and line ends, the limits of a topic, titles.
#include "help/HelpFormat.h"

#include <algorithm>
#include <iterator>

namespace {

// SplitHelpText compares this with the very start of a line, so an indented mark is ordinary body
// text.
constexpr std::string_view TopicMark = "@topic";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsContinuation(unsigned char c)
{
    // Each byte of a UTF-8 sequence after its first has 10 as its top two bits; CharacterCount
    // relies on this to count a sequence once, by its lead byte.
    return (c & 0xC0) == 0x80;
}

// Characters, not bytes, of well-formed UTF-8.
std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += !IsContinuation(static_cast<unsigned char>(c));
    return count;
}

// The code point that starts at `at` in well-formed UTF-8; `at` moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t &at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // Thresholds are enough here because well-formed text never has a continuation byte at the
    // start of a character. The caller must pass `at` below text.size().
    std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (at + length > text.size())
        length = text.size() - at; // not well-formed after all: take what there is
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1F
                 : length == 3 ? lead & 0x0F
                               : lead & 0x07;
    // Each further byte adds six bits: E2 80 A6 starts as 0x02, becomes 0x80 and ends as 0x2026.
    for (std::size_t i = 1; i < length; ++i)
        c = (c << 6) | (byte(at + i) & 0x3F);
    at += length;
    return c;
}

struct CodePointRange
{
    char32_t First, Last;
};

// The ranges must be in ascending order and must not overlap, since IsCombiningMark finds its
// range by binary search.
constexpr CodePointRange CombiningMarks[] = {
#include "help/CombiningMarks.inc"
};

// The reverse of NextCodePoint: U+00E9 is below 0x800 and gives C3 (0xC0 with 0xE9 >> 6) and A9
// (0x80 with the low six bits). The value itself is not checked.
void AppendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Characters that would reorder, hide or break a title: they are left out.
bool IsHiddenInTitle(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF ||
           (c >= 0xFFF9 && c <= 0xFFFC);
}

// Characters that separate words: they become a space.
bool IsBreakInTitle(char32_t c)
{
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0x85 ||
           c == 0x2028 || c == 0x2029;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsBlankLine(std::string_view line)
{
    return Trimmed(line).empty();
}

// The length of the list marker at line[at] ("-", "+" or "*", or up to nine digits and "." or
// ")", then a space, a tab or the line's end), or 0.
std::size_t ListMarkerAt(std::string_view line, std::size_t at)
{
    // What follows the marker decides: "- x" and a lone "-" are list items, "-5" and "1.5" are
    // not. The size is compared first, so line[next] is never read past the end.
    const auto endsMarker = [&](std::size_t next) {
        return next == line.size() || IsBlank(line[next]);
    };
    if ((line[at] == '-' || line[at] == '+' || line[at] == '*') && endsMarker(at + 1))
        return 1;
    std::size_t digits = at;
    // Stopping after nine digits rejects longer numbers: the character then tested is the tenth
    // digit, neither "." nor ")". For "12. x" the loop stops two digits in and the result is 3.
    while (digits < line.size() && digits - at < 9 && line[digits] >= '0' && line[digits] <= '9')
        ++digits;
    if (digits > at && digits < line.size() && (line[digits] == '.' || line[digits] == ')') &&
        endsMarker(digits + 1))
        return digits + 1 - at;
    return 0;
}

// A list item or a heading: where the document begins a block of its own.
bool StartsBlock(std::string_view line)
{
    std::size_t at = 0;
    while (at < line.size() && IsBlank(line[at]))
        ++at;
    // The bounds test has to come first, because ListMarkerAt reads line[at] unchecked.
    return at < line.size() && (line[at] == '#' || ListMarkerAt(line, at) > 0);
}

// Quote marks, list markers and indentation at the start of a line (see CheckTopic).
std::size_t NestingOf(std::string_view line)
{
    // Each turn takes one run of blanks and then one mark. In "> - x" the two marks give 2 levels,
    // and the single spaces after them add none, as 1 / 2 is 0. In "-\tx" the tab runs from column
    // 1 to 4, so its width of 3 adds a level to the marker's one.
    std::size_t levels = 0, column = 0, at = 0;
    for (;;) {
        std::size_t indent = 0;
        while (at < line.size() && IsBlank(line[at])) {
            const std::size_t width = line[at] == '\t' ? 4 - column % 4 : 1;
            column += width;
            indent += width;
            ++at;
        }
        levels += indent / 2;
        if (at >= line.size())
            return levels;
        // ListMarkerAt returns 0 for ordinary text, so next equals at and the loop ends; otherwise
        // at moves forward.
        const std::size_t next = line[at] == '>' ? at + 1 : at + ListMarkerAt(line, at);
        if (next == at)
            return levels;
        ++levels;
        column += next - at;
        at = next;
    }
}

} // namespace

bool IsHelpText(std::string_view bytes)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    std::size_t at = 0;
    while (at < bytes.size()) {
        const unsigned char lead = byte(at);
        if (lead == 0)
            return false;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        std::size_t length;
        unsigned char low = 0x80, high = 0xBF; // the range of the second byte
        // C0 and C1 could only begin overlong forms, so they fall through to the refusal below, as
        // do stray continuation bytes and leads above F4.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0; // else overlong
            if (lead == 0xED)
                high = 0x9F; // else a surrogate
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90; // else overlong
            if (lead == 0xF4)
                high = 0x8F; // else beyond U+10FFFF
        } else {
            return false;
        }
        // Must precede the reads of the following bytes, which are not checked against the end.
        if (at + length > bytes.size())
            return false;
        // Only the second byte can have a narrowed range: E0 9F BF would be U+07FF, which fits two
        // bytes, and ED A0 80 would be the surrogate U+D800.
        if (byte(at + 1) < low || byte(at + 1) > high)
            return false;
        for (std::size_t i = 2; i < length; ++i)
            if (!IsContinuation(byte(at + i)))
                return false;
        at += length;
    }
    return true;
}

std::vector<HelpTopic> SplitHelpText(std::string_view text)
{
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        text.remove_prefix(ByteOrderMark.size());
    std::vector<HelpTopic> topics;
    std::size_t number = 0;
    while (!text.empty()) {
        // Finds whichever line end comes first; CR LF is then removed as a pair, so that it counts
        // as one line and the numbers stay right.
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        if (end == std::string_view::npos)
            text = {};
        else
            text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
        ++number;
        // The mark must stand alone or be followed by a blank, so a line beginning "@topics" is
        // not a topic line.
        if (line.substr(0, TopicMark.size()) == TopicMark &&
            (line.size() == TopicMark.size() || IsBlank(line[TopicMark.size()]))) {
            topics.push_back({std::string(Trimmed(line.substr(TopicMark.size()))), {}, number + 1});
            continue;
        }
        // Lines before the first topic are dropped but have already been counted in number. Kept
        // lines get '\n' whatever ended them, which is the only line end CheckTopic looks for.
        if (!topics.empty()) {
            topics.back().Markdown += line;
            topics.back().Markdown += '\n';
        }
    }
    return topics;
}

const HelpTopic *FindTopic(const std::vector<HelpTopic> &topics, std::string_view id)
{
    // The identifier must match exactly, case included. The result points into the vector and
    // lasts only as long as its elements stay in place.
    for (const HelpTopic &topic : topics)
        if (topic.Id == id)
            return &topic;
    return nullptr;
}

TopicCheck CheckTopic(std::string_view markdown)
{
    if (markdown.size() > MaxTopicSize)
        return {TopicFault::TooLarge, 0};
    std::size_t number = 0, paragraph = 0, paragraphStart = 0;
    while (!markdown.empty()) {
        const std::size_t end = markdown.find('\n');
        const std::string_view line = markdown.substr(0, end);
        markdown.remove_prefix(end == std::string_view::npos ? markdown.size() : end + 1);
        ++number;
        const std::size_t length = CharacterCount(line);
        if (length > MaxLineLength)
            return {TopicFault::LineTooLong, number};
        // Tested before blank lines are skipped, so indentation alone can exceed the limit: 34
        // spaces make 17 levels.
        if (NestingOf(line) > MaxNesting)
            return {TopicFault::TooDeep, number};
        if (IsBlankLine(line)) {
            paragraph = 0;
            continue;
        }
        // The count is 0 at the start and after a blank line. The first line is remembered because
        // the fault is reported there, not at the line that passes the limit; with lines of at
        // most 1000 characters that is the fifth line at the earliest.
        if (paragraph == 0 || StartsBlock(line)) {
            paragraph = 0;
            paragraphStart = number;
        }
        paragraph += length;
        if (paragraph > MaxParagraphLength)
            return {TopicFault::ParagraphTooLong, paragraphStart};
    }
    return {};
}

TopicCheck CheckTopicInFile(const HelpTopic &topic)
{
    TopicCheck check = CheckTopic(topic.Markdown);
    if (check.Line > 0)
        check.Line += topic.Line - 1;
    return check;
}

std::string TranslatedHelpFileName(std::string_view name, std::string_view language)
{
    if (language.empty() || language == "ru")
        return {};
    // Only the last dot counts. Without one, substr takes the whole name and no extension is added
    // back: "Umbrett" becomes "Umbrett.en".
    const std::size_t dot = name.rfind('.');
    std::string translated(name.substr(0, dot));
    translated += '.';
    translated += language;
    if (dot != std::string_view::npos)
        translated += name.substr(dot);
    return translated;
}

std::string TitleText(std::string_view heading)
{
    std::string spaced; // words with one space between them
    bool space = false;
    for (std::size_t at = 0; at < heading.size();) {
        const char32_t c = NextCodePoint(heading, at);
        // Asked before IsHiddenInTitle, which also matches tabs and line ends; the other way
        // round, the words on either side would run together.
        if (c == ' ' || IsBreakInTitle(c)) {
            // A space is only noted here and written before the next visible character, so none
            // appears at either end. Hidden characters leave the note alone, so blanks on both
            // sides of one still make a single space.
            space = !spaced.empty();
            continue;
        }
        if (IsHiddenInTitle(c))
            continue;
        if (space)
            spaced += ' ';
        space = false;
        AppendUtf8(spaced, c);
    }
    if (CharacterCount(spaced) <= MaxTitleLength)
        return spaced;
    std::string cut;
    std::size_t at = 0;
    // Takes 119 characters, leaving room for the "…" within the limit of 120. The text is known to
    // be longer, so NextCodePoint does not run out.
    for (std::size_t count = 0; count + 1 < MaxTitleLength; ++count)
        AppendUtf8(cut, NextCodePoint(spaced, at));
    while (!cut.empty() && cut.back() == ' ')
        cut.pop_back();
    return cut + "…";
}

bool IsCombiningMark(char32_t c)
{
    const CodePointRange *end = std::end(CombiningMarks);
    // Finds the first range that begins after c; only the range before it can hold c, and there is
    // none if c precedes them all.
    const CodePointRange *range =
        std::upper_bound(std::begin(CombiningMarks), end, c,
                         [](char32_t value, const CodePointRange &r) { return value < r.First; });
    return range != std::begin(CombiningMarks) && c <= (range - 1)->Last;
}

ShortenedMarks ShortenMarks(std::string_view markdown)
{
    ShortenedMarks shortened;
    shortened.Markdown.reserve(markdown.size());
    // Never reset by a dropped mark: a letter with 33 marks keeps 30 and adds 3 to Dropped.
    std::size_t marks = 0; // after the last character that is none
    for (std::size_t at = 0; at < markdown.size();) {
        const std::size_t from = at;
        const char32_t c = NextCodePoint(markdown, at);
        if (!IsCombiningMark(c))
            marks = 0;
        else if (++marks > MaxMarksPerCharacter) {
            ++shortened.Dropped;
            continue;
        }
        // Copies the source bytes as they are, without encoding the character again.
        shortened.Markdown.append(markdown.substr(from, at - from));
    }
    return shortened;
}
