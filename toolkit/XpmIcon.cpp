// XpmIcon: a table of the colours, then a row of pixels per string.
#include "toolkit/XpmIcon.h"

#include <cstring>

namespace {

// The number after the blanks at text, or -1; text is left after it. Read by hand: the C
// library's scanf would be brought into memory for the icon's four numbers.
int Number(const char *&text)
{
    while (*text == ' ')
        ++text;
    if (*text < '0' || *text > '9')
        return -1;
    int value = 0;
    for (; *text >= '0' && *text <= '9' && value < 100000; ++text)
        value = value * 10 + (*text - '0');
    return value;
}

// The colour of "#RRGGBB", or false.
bool Colour(const char *text, unsigned &rgb)
{
    if (text[0] != '#')
        return false;
    rgb = 0;
    for (int i = 1; i <= 6; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return false;
        rgb = rgb << 4 | unsigned(digit);
    }
    return text[7] == '\0';
}

} // namespace

QImage XpmIcon(const char *const *xpm)
{
    const char *header = xpm[0];
    const int width = Number(header), height = Number(header), colours = Number(header),
              perPixel = Number(header);
    if (perPixel != 1 || width <= 0 || height <= 0 || width > 256 || height > 256 || colours <= 0 ||
        colours > 256)
        return {};
    QRgb table[256] = {};
    bool known[256] = {};
    for (int c = 1; c <= colours; ++c) {
        const char *line = xpm[c];
        const auto key = static_cast<unsigned char>(line[0]);
        const char *value = std::strstr(line + 1, "c ");
        if (!value)
            return {};
        value += 2;
        unsigned rgb = 0;
        if (std::strcmp(value, "None") == 0)
            table[key] = 0; // transparent
        else if (Colour(value, rgb))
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
            if (!key || !known[key])
                return {};
            pixels[x] = table[key];
        }
    }
    return image;
}
