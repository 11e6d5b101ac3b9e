// A pixel rectangle: left and top included, right and bottom excluded.
#pragma once

struct Rect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool Empty() const { return Left >= Right || Top >= Bottom; }
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};
