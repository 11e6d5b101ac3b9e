// HelpFontWarmUp: each fragment of the document laid out in pieces of a few characters.
#include "helpviewer/HelpFonts.h"

#include <QElapsedTimer>
#include <QTextDocument>
#include <QTextLayout>

namespace {
// [characters] of one piece: a piece may need a few fonts loaded, some milliseconds each.
constexpr int Piece = 8;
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
    while (block_.isValid()) {
        if (slice.elapsed() >= sliceMs)
            return false;
        if (fragment_.atEnd()) {
            block_ = block_.next();
            if (block_.isValid())
                fragment_ = block_.begin();
            offset_ = 0;
            continue;
        }
        const QTextFragment fragment = fragment_.fragment();
        const QString text = fragment.text();
        if (offset_ >= text.size()) {
            ++fragment_;
            offset_ = 0;
            continue;
        }
        // The font as the document resolves it for this fragment, so that the page's layout
        // finds the very same fonts loaded.
        auto font = fonts_.find(fragment.charFormatIndex());
        if (font == fonts_.end())
            font = fonts_.insert(fragment.charFormatIndex(), fragment.charFormat().font());
        int length = qMin(Piece, int(text.size()) - offset_);
        if (length < text.size() - offset_ && text.at(offset_ + length - 1).isHighSurrogate())
            ++length; // a character is not cut in two
        QTextLayout layout(text.mid(offset_, length), *font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid())
            line.setLineWidth(1e6);
        layout.endLayout();
        offset_ += length;
    }
    return true;
}
