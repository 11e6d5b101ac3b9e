// The help file's format in plain C++: UTF-8 text split into topics, and the limits of a topic.
//
// Every edition of the program reads help files by these rules and compiles this file unchanged;
// it uses nothing but the standard library.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Larger files are refused before they are read: a help file is a few pages of text.
constexpr std::size_t MaxHelpFileSize = 1024 * 1024; // [bytes]

// A topic that breaks one of these is not shown. The shipped help, in every language, is far below
// each: its largest topic has 18 KB, its longest line 95 characters, its longest paragraph 905
// characters and its deepest line 1 level. They keep the window's layout of any topic short.
constexpr std::size_t MaxTopicSize = 64 * 1024;  // [bytes] of a topic's Markdown
constexpr std::size_t MaxLineLength = 1000;      // [characters] of one line
constexpr std::size_t MaxParagraphLength = 4000; // [characters], see CheckTopic
constexpr std::size_t MaxNesting = 16;           // [levels] at the start of a line, see CheckTopic

// Longer titles are cut: a window title is one short line.
constexpr std::size_t MaxTitleLength = 120; // [characters]

// A character carries at most this many combining marks (and joiners, emoji modifiers, tags)
// after it; the rest are not shown. A grapheme cluster costs the layout far more than its length
// says; Unicode's stream-safe text format allows 30 in a row, and no language needs more.
constexpr std::size_t MaxMarksPerCharacter = 30; // [code points]

struct HelpTopic
{
    std::string Id;       // the identifier that the program and links name, as "F1"
    std::string Markdown; // the body, each line ended by '\n'
    std::size_t Line = 0; // the file's line number of the body's first line, counted from 1
};

// True for what a help file must be: well-formed UTF-8 (no overlong form, no surrogate, nothing
// beyond U+10FFFF, no sequence cut off at the end) without a zero byte.
bool IsHelpText(std::string_view bytes);

// A line "@topic ID" starts topic ID (the mark, then a space or a tab, or nothing; the identifier
// is the rest of the line without spaces and tabs at its ends); the body runs to the next such
// line. Lines before the first topic are comments. LF, CR LF and a CR alone each end a line, and
// a byte order mark at the start is skipped. The text must be help text (IsHelpText).
std::vector<HelpTopic> SplitHelpText(std::string_view text);

// The first topic of that identifier, or none.
const HelpTopic *FindTopic(const std::vector<HelpTopic> &topics, std::string_view id);

enum class TopicFault {
    None,
    TooLarge,         // more than MaxTopicSize bytes
    LineTooLong,      // a line of more than MaxLineLength characters
    ParagraphTooLong, // a paragraph of more than MaxParagraphLength characters
    TooDeep,          // a line nested more than MaxNesting levels
};

struct TopicCheck
{
    TopicFault Fault = TopicFault::None;
    std::size_t Line = 0; // of the body, counted from 1: the line at fault or its paragraph's first
};

// Checks a topic's body against the limits above, the size first, then line by line. A paragraph
// is a run of lines with no blank line (nothing but spaces and tabs) between them; a line that
// starts a list item or a heading ("#") starts a new one, and a table is one paragraph. A line's
// nesting is what it starts with: each quote mark ">" and each list marker ("-", "+" or "*", or
// up to nine digits and "." or ")", followed by a space, a tab or the line's end) is a level, and
// so are every two columns of indentation before them (a tab reaches the next multiple of 4).
// Characters are counted without the line ends.
TopicCheck CheckTopic(std::string_view markdown);
// The same for a topic of a file, its line counted in the file, where the file's author looks.
TopicCheck CheckTopicInFile(const HelpTopic &topic);

// True for a code point that extends the character before it: a combining mark (Unicode's
// categories Mn, Mc and Me), a joiner, an emoji modifier or a tag.
bool IsCombiningMark(char32_t c);

struct ShortenedMarks
{
    std::string Markdown;    // with at most MaxMarksPerCharacter marks after each character
    std::size_t Dropped = 0; // marks left out
};
// The topic's Markdown as it is shown: the marks after a character beyond the first
// MaxMarksPerCharacter are left out. The text must be well-formed UTF-8.
ShortenedMarks ShortenMarks(std::string_view markdown);

// A heading as a window title: without control characters (C0 and C1, DEL), bidirectional
// marks, embeddings, overrides and isolates, line and paragraph separators, byte order marks,
// interlinear annotation marks and object replacement characters; runs of spaces made one, none
// at the ends, and cut to MaxTitleLength characters with "…" where it was longer. The text must
// be well-formed UTF-8.
std::string TitleText(std::string_view heading);

// The name of a help file's translation into a language, given by its ISO 639 code:
// "Umbrett.en.hlp" for "Umbrett.hlp" in English ("en"). Empty for Russian ("ru"), the language of
// the file itself, and for no language.
std::string TranslatedHelpFileName(std::string_view name, std::string_view language);
