// ReplaceUnshownScripts: each script that needs OpenType looked up once, its letters replaced.
#include "helpviewer/HelpScripts.h"

#include "helpviewer/HelpCharacter.h"

#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <map>
#include <mutex>

namespace {

std::mutex ScriptsLock;
std::map<int, bool> ScriptShown; // by QChar::Script, once asked

bool NeedsOpenType(QChar::Script script)
{
    return (script >= QChar::Script_Syriac && script <= QChar::Script_Sinhala) ||
           script == QChar::Script_Khmer || script == QChar::Script_Nko;
}

// Whether Qt finds a real font for this character of its script: a box drawn in its place has no
// font file behind it, so no table.
bool Shown(char32_t character, const QFont &font)
{
    QTextLayout layout(QString::fromUcs4(&character, 1), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e6);
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        if (!raw.isValid() || raw.fontTable("cmap").isEmpty())
            continue;
        for (quint32 glyph : run.glyphIndexes())
            if (glyph != 0)
                return true;
    }
    return false;
}

bool ScriptIsShown(char32_t character, const QFont &font)
{
    const int script = QChar::script(character);
    std::lock_guard<std::mutex> hold(ScriptsLock);
    auto known = ScriptShown.find(script);
    if (known == ScriptShown.end())
        known = ScriptShown.emplace(script, Shown(character, font)).first;
    return known->second;
}

struct Replacement
{
    int position, length;
    QTextCharFormat format;
};

} // namespace

void ReplaceUnshownScripts(QTextDocument &document)
{
    QList<Replacement> replacements; // made after the walk, last first, which keeps positions
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString text = fragment.text();
            for (int at = 0; at < text.size();) {
                const HelpCharacter c = HelpCharacterAt(text, at);
                if (NeedsOpenType(QChar::script(c.CodePoint)) &&
                    !ScriptIsShown(c.CodePoint, fragment.charFormat().font()))
                    replacements.append(
                        {fragment.position() + at, c.Length, fragment.charFormat()});
                at += c.Length;
            }
        }
    if (replacements.isEmpty())
        return;
    QTextCursor edit(&document);
    edit.beginEditBlock();
    for (auto it = replacements.crbegin(); it != replacements.crend(); ++it) {
        edit.setPosition(it->position);
        edit.setPosition(it->position + it->length, QTextCursor::KeepAnchor);
        edit.insertText(QString(QChar(QChar::ReplacementCharacter)), it->format);
    }
    edit.endEditBlock();
}
