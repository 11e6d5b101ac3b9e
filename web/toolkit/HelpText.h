// The help file's format as the desktop reads it: UTF-8 text split into topics, and clean titles.
// A stand-in of the same names as the shared help/HelpFormat.h, which takes its place once it is
// there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Larger files are refused before they are read: a help file is a few pages of text.
constexpr std::size_t MaxHelpFileSize = 1024 * 1024; // [bytes]
// Longer titles are cut: a title is one short line.
constexpr std::size_t MaxTitleLength = 120; // [characters]

struct HelpTopic
{
    std::string Id;       // the identifier that the program and links name, as "F1"
    std::string Markdown; // the body, each line ended by '\n'
};

// Well-formed UTF-8 (no overlong form, no surrogate, nothing beyond U+10FFFF, no sequence cut
// off at the end) without a zero byte.
bool IsHelpText(std::string_view bytes);

// A line "@topic ID" starts topic ID; its body runs to the next such line. Lines before the first
// topic are comments. LF and CR LF end a line. The text must be help text.
std::vector<HelpTopic> SplitHelpText(std::string_view text);

// The first topic of that identifier, or none.
const HelpTopic *FindTopic(const std::vector<HelpTopic> &topics, std::string_view id);

// A heading as a title: without control characters, runs of spaces made one, none at the ends,
// cut to MaxTitleLength characters with "…" where it was longer.
std::string TitleText(std::string_view heading);
