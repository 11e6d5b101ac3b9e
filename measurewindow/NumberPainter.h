// Numbers drawn from images of their characters, each rendered by Qt once in a font and colours:
// a new value costs a copy of each of its characters, not a layout and a blend of its glyphs.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <unordered_map>

class QPainter;

class NumberPainter
{
public:
    // For texts that read left to right and have no shaping: digits, signs, a decimal point.
    static bool Holds(const QString &text);
    NumberPainter(const QFont &font, const QColor &ink, const QColor &paper, qreal scale);

    int Height() const { return height_; }
    qreal Scale() const { return scale_; }
    int Advance(QChar c) { return Of(c).Advance; } // [px]
    // Where each character of the text begins, and its end, from the left of the text [px].
    int Offset(const QString &text, int index);
    int Width(const QString &text) { return Offset(text, int(text.size())); }
    // The text with its left and top at the point, on the paper colour, within its Width.
    void Draw(QPainter &painter, const QPoint &at, const QString &text);
    // The characters from `from` to before `to`, where Draw paints them: put side by side in an
    // image, which is copied to the painter at once.
    void DrawRange(QPainter &painter, const QPoint &at, const QString &text, int from, int to);
    // The text as an image of its own, at the painter's scale, as Draw paints it.
    QImage Picture(const QString &text);
    // The characters from `from` to before `to` side by side into an image at the painter's
    // scale, the first one's left and top at `at` (the image's device pixels), within `clip`:
    // no painter, a copy of each one's rows.
    void Put(QImage &image, const QPoint &at, const QString &text, int from, int to,
             const QRect &clip);

private:
    struct Glyph
    {
        bool Made = false;
        int Advance = 0;
        QImage Picture;
    };
    const Glyph &Of(QChar c)
    {
        // Asked for each character of each value every second: the digits at once.
        const char16_t u = c.unicode();
        return u < 128 && ascii_[u].Made ? ascii_[u] : Make(c);
    }
    const Glyph &Make(QChar c);

    QFont font_;
    QColor ink_, paper_;
    qreal scale_;
    int height_;
    Glyph ascii_[128];                           // the digits and signs, found at once
    std::unordered_map<char16_t, Glyph> others_; // the rest, such as another decimal point
    QImage strip_; // where the characters are put side by side, kept for the next text
};
