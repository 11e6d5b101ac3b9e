// XpmIcon: a table of the colours, then a row of pixels per string.
#include "toolkit/XpmIcon.h"

#include <cstdio>
#include <cstring>

// Expects xpm[0] to hold the sizes, the next strings one colour each, then one string per row. The
// array carries no length, so it must hold 1 + colours + height strings.
QImage XpmIcon(const char *const *xpm)
{
    int width = 0, height = 0, colours = 0, perPixel = 0;
    if (std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &perPixel) != 4 ||
        perPixel != 1 || width <= 0 || height <= 0 || width > 256 || height > 256 || colours <= 0 ||
        colours > 256)
        return {};
    QRgb table[256] = {};
    // Kept apart from table, where 0 already means transparent and so cannot also mark an
    // undefined key.
    bool known[256] = {};
    for (int c = 1; c <= colours; ++c) {
        const char *line = xpm[c];
        const auto key = static_cast<unsigned char>(line[0]);
        // The search starts behind the key, since a key "c" followed by a space would itself
        // match.
        const char *value = std::strstr(line + 1, "c ");
        if (!value)
            return {};
        value += 2;
        unsigned rgb = 0;
        if (std::strcmp(value, "None") == 0)
            table[key] = 0; // transparent
        else if (std::sscanf(value, "#%6x", &rgb) == 1)
            table[key] = 0xFF000000u | rgb;
        else
            return {};
        known[key] = true;
    }
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const char *row = xpm[1 + colours + y];
        auto *pixels = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto key = static_cast<unsigned char>(row[x]);
            // A zero byte means that the row is shorter than width; stopping here keeps x from
            // running past its end.
            if (!key || !known[key])
                return {};
            pixels[x] = table[key];
        }
    }
    return image;
}
