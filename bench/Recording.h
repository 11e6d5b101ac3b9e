// The recorded pixel changes of the program's four images, tick by tick: the file that
// bench/record writes from the real model and bench/yardstick replays.
//
// All numbers are 32-bit words in the machine's order, kept few: the yardstick holds them all. The
// file: Magic, the image count, then per image its x, y (in the window's central widget), width
// and height; the palette's size and its colours (0xFFRRGGBB); the tick count; then per tick and
// image the run count, the box count, the runs, a word each, and the boxes, two words each. Tick 0
// is the first picture: every pixel of the images that exist before the first tick. A run is
// pixels of one colour along a scan line; a box is the bounding box of 8-connected changed
// pixels, boxes that overlap joined.
#pragma once

#include <cstdint>

namespace recording {

constexpr std::uint32_t Magic = 0x32434552u; // "REC2"
constexpr int Images = 4;
constexpr int MaxColours = 8;
constexpr int MaxX = 1 << 10, MaxY = 1 << 9; // what a run can hold

// x in bits 0-9, y in 10-18, length - 1 in 19-28, the palette index in 29-31.
constexpr std::uint32_t PackRun(int y, int x, int length, int colour)
{
    return std::uint32_t(x) | std::uint32_t(y) << 10 | std::uint32_t(length - 1) << 19 |
           std::uint32_t(colour) << 29;
}
constexpr int RunX(std::uint32_t run)
{
    return int(run & 0x3FFu);
}
constexpr int RunY(std::uint32_t run)
{
    return int(run >> 10 & 0x1FFu);
}
constexpr int RunLength(std::uint32_t run)
{
    return int(run >> 19 & 0x3FFu) + 1;
}
constexpr int RunColour(std::uint32_t run)
{
    return int(run >> 29);
}

// left | top << 16, then width | height << 16.
struct Box
{
    std::uint32_t corner, size;
    int Left() const { return int(corner & 0xFFFFu); }
    int Top() const { return int(corner >> 16); }
    int Width() const { return int(size & 0xFFFFu); }
    int Height() const { return int(size >> 16); }
};
constexpr Box PackBox(int left, int top, int width, int height)
{
    return {std::uint32_t(left) | std::uint32_t(top) << 16,
            std::uint32_t(width) | std::uint32_t(height) << 16};
}

} // namespace recording
