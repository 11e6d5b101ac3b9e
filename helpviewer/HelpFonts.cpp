// HelpFontWarmUp: each fragment of the document laid out in pieces of one script, a few
// characters long.
#include "helpviewer/HelpFonts.h"

#include "helpviewer/HelpCharacter.h"

#include <QElapsedTimer>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// [characters] of one piece: a piece may need a few fonts loaded, some milliseconds each.
constexpr int Piece = 8;

// The script a character is laid out in: marks and punctuation go with the letters before them,
// as Qt's own division of a text into items does.
QChar::Script ScriptOf(char32_t character, QChar::Script before)
{
    const QChar::Script script = QChar::script(character);
    return script <= QChar::Script_Common ? before : script;
}

} // namespace

HelpFontWarmUp::HelpFontWarmUp(const QTextDocument &document) : block_(document.begin())
{
    if (block_.isValid())
        fragment_ = block_.begin();
}

bool HelpFontWarmUp::Step(int sliceMs)
{
    QElapsedTimer slice;
    slice.start();
    bool laidOut = false; // in this turn
    while (block_.isValid()) {
        if (slice.elapsed() >= sliceMs)
            return false;
        if (fragment_.atEnd()) {
            block_ = block_.next();
            if (block_.isValid())
                fragment_ = block_.begin();
            offset_ = 0;
            script_ = QChar::Script_Common;
            continue;
        }
        const QTextFragment fragment = fragment_.fragment();
        const QString text = fragment.text();
        if (offset_ >= text.size()) {
            ++fragment_;
            offset_ = 0;
            continue;
        }
        // Up to Piece characters of one script; a character is never cut in two.
        const HelpCharacter first = HelpCharacterAt(text, offset_);
        const QChar::Script script = ScriptOf(first.CodePoint, script_);
        int length = first.Length, characters = 1;
        while (offset_ + length < text.size() && characters < Piece) {
            const HelpCharacter next = HelpCharacterAt(text, offset_ + length);
            if (ScriptOf(next.CodePoint, script) != script)
                break;
            length += next.Length;
            ++characters;
        }
        const qint64 pair = (qint64(fragment.charFormatIndex()) << 16) | script;
        if (!seen_.contains(pair)) {
            if (laidOut)
                return false; // the next turn looks for this script's fonts, and only that
            seen_.insert(pair);
        }
        // The font as the document resolves it for this fragment, so that the page's layout
        // finds the very same fonts loaded.
        auto font = fonts_.find(fragment.charFormatIndex());
        if (font == fonts_.end())
            font = fonts_.insert(fragment.charFormatIndex(), fragment.charFormat().font());
        QTextLayout layout(text.mid(offset_, length), *font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid())
            line.setLineWidth(1e6);
        layout.endLayout();
        offset_ += length;
        script_ = script;
        laidOut = true;
    }
    return true;
}
