// Pictures of surfaces as rows of characters, so that a test states its expected pixels plainly.
#pragma once

#include "gfx/Surface.h"

#include <QString>
#include <QStringList>

#include <map>

inline void Fill(Surface &surface, TColor colour)
{
    surface.Brush.Color = colour;
    surface.FillRect(0, 0, surface.Width(), surface.Height());
}

// One character per pixel: '.' white, 'K' black, 'R' red, 'B' blue, '?' any other colour.
inline QStringList Picture(const Surface &surface, int left, int top, int right, int bottom)
{
    QStringList rows;
    for (int y = top; y < bottom; ++y) {
        QString row;
        for (int x = left; x < right; ++x) {
            switch (surface.Pixel(x, y)) {
            case clWhite:
                row += '.';
                break;
            case clBlack:
                row += 'K';
                break;
            case clRed:
                row += 'R';
                break;
            case clBlue:
                row += 'B';
                break;
            default:
                row += '?';
                break;
            }
        }
        rows << row;
    }
    return rows;
}

inline QStringList Picture(const Surface &surface)
{
    return Picture(surface, 0, 0, surface.Width(), surface.Height());
}

// The same picture with one character standing for "painted": '#' for any non-white pixel.
inline QStringList Painted(const Surface &surface)
{
    QStringList rows = Picture(surface);
    for (QString &row : rows)
        for (QChar &c : row)
            if (c != '.')
                c = '#';
    return rows;
}
