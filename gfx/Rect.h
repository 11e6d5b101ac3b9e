// A pixel rectangle: left and top included, right and bottom excluded.
#pragma once

#include <algorithm>

struct Rect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool Empty() const { return Left >= Right || Top >= Bottom; }
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    Rect Intersected(const Rect &other) const
    {
        return {std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
                std::min(Bottom, other.Bottom)};
    }
};
