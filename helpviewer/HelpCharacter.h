// HelpCharacterAt: one character of a document's text, a surrogate pair taken whole.
#pragma once

#include <QString>

struct HelpCharacter
{
    char32_t CodePoint;
    int Length; // in UTF-16 units: 2 for a pair, else 1
};

// The character that begins at the place; a surrogate without its other half is one unit.
inline HelpCharacter HelpCharacterAt(const QString &text, int at)
{
    if (text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(text.at(at), text.at(at + 1)), 2};
    return {text.at(at).unicode(), 1};
}
