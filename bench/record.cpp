// Runs the program's window off screen for a number of ticks and writes the pixels each tick
// changes in its four images (Recording.h), for the yardstick to replay.
// Usage: record FILE TICKS; FILE.pixels gets a line per tick: the tick, its changed pixels and
// the pixels of their boxes.
#include "Recording.h"

#include "app/TForm1.h"
#include "toolkit/TApplication.h"

#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// A box as edges: left, top, right, bottom, the last two excluded.
struct Edges
{
    int left, top, right, bottom;
};

bool Overlap(const Edges &a, const Edges &b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct Image
{
    TImage *widget;
    std::vector<std::uint32_t> before; // empty while the image has no surface
};

std::vector<std::uint32_t> Palette;

int ColourIndex(std::uint32_t colour)
{
    const auto found = std::find(Palette.begin(), Palette.end(), colour);
    if (found != Palette.end())
        return int(found - Palette.begin());
    if (Palette.size() == std::size_t(recording::MaxColours)) {
        std::fprintf(stderr, "record: more than %d colours\n", recording::MaxColours);
        std::exit(1);
    }
    Palette.push_back(colour);
    return int(Palette.size()) - 1;
}

// The boxes of the 8-connected groups of changed pixels, boxes that overlap joined.
std::vector<Edges> Boxes(const std::vector<bool> &changed, int w, int h)
{
    std::vector<Edges> boxes;
    std::vector<bool> seen(changed.size());
    std::vector<int> stack;
    for (std::size_t start = 0; start < changed.size(); ++start) {
        if (!changed[start] || seen[start])
            continue;
        Edges box{w, h, 0, 0};
        seen[start] = true;
        stack.assign(1, int(start));
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            const int x = p % w, y = p / w;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                   std::max(box.bottom, y + 1)};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                        continue;
                    const std::size_t n = std::size_t(ny) * w + nx;
                    if (changed[n] && !seen[n]) {
                        seen[n] = true;
                        stack.push_back(int(n));
                    }
                }
        }
        boxes.push_back(box);
    }
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (Overlap(boxes[i], boxes[j])) {
                    boxes[i] = {std::min(boxes[i].left, boxes[j].left),
                                std::min(boxes[i].top, boxes[j].top),
                                std::max(boxes[i].right, boxes[j].right),
                                std::max(boxes[i].bottom, boxes[j].bottom)};
                    boxes.erase(boxes.begin() + std::ptrdiff_t(j));
                    joined = true;
                    j = i;
                }
    }
    return boxes;
}

// Compares the image with what it held before, appends its runs and boxes to out and keeps the
// new pixels for next time; adds its changed pixels and their boxes' pixels to the counts.
void Record(Image &image, std::vector<std::uint32_t> &out, long long &pixels, long long &boxed)
{
    if (!image.widget->HasCanvas()) {
        out.insert(out.end(), {0, 0});
        return;
    }
    const Surface &surface = image.widget->Canvas();
    const int w = surface.Width(), h = surface.Height();
    if (w > recording::MaxX || h > recording::MaxY) {
        std::fprintf(stderr, "record: an image of %dx%d is too large\n", w, h);
        std::exit(1);
    }
    const std::uint32_t *bits = surface.Bits();
    const std::size_t count = std::size_t(w) * h;
    const bool fresh = image.before.empty(); // a new surface: all of it is new on the screen
    std::vector<bool> changed(count, fresh);
    if (!fresh)
        for (std::size_t i = 0; i < count; ++i)
            changed[i] = bits[i] != image.before[i];
    image.before.assign(bits, bits + count);

    const std::size_t counts = out.size();
    out.insert(out.end(), {0, 0});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w;) {
            const std::size_t at = std::size_t(y) * w + x;
            if (!changed[at]) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < w && changed[at + (end - x)] && bits[at + (end - x)] == bits[at])
                ++end;
            out.push_back(recording::PackRun(y, x, end - x, ColourIndex(bits[at])));
            ++out[counts];
            pixels += end - x;
            x = end;
        }
    for (const Edges &box : Boxes(changed, w, h)) {
        const recording::Box packed =
            recording::PackBox(box.left, box.top, box.right - box.left, box.bottom - box.top);
        out.insert(out.end(), {packed.corner, packed.size});
        ++out[counts + 1];
        boxed += static_cast<long long>(box.right - box.left) * (box.bottom - box.top);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 || std::atoi(argv[2]) < 1) {
        std::fprintf(stderr, "usage: record FILE TICKS\n");
        return 2;
    }
    const int ticks = std::atoi(argv[2]);
    Application->Initialize(argc, argv);
    auto window = std::make_unique<TForm1>(Application);
    window->Timer1->stop(); // only the loop below ticks

    Image images[recording::Images] = {
        {window->Image1, {}}, {window->Image2, {}}, {window->Image3, {}}, {window->Image4, {}}};
    std::vector<std::uint32_t> head{recording::Magic, recording::Images};
    for (const Image &image : images) {
        const QPoint at = image.widget->mapTo(window->centralWidget(), QPoint());
        head.insert(head.end(),
                    {std::uint32_t(at.x()), std::uint32_t(at.y()),
                     std::uint32_t(image.widget->width()), std::uint32_t(image.widget->height())});
    }
    const std::string perTick = std::string(argv[1]) + ".pixels";
    std::FILE *pixels = std::fopen(perTick.c_str(), "w");
    if (!pixels) {
        std::perror(perTick.c_str());
        return 1;
    }
    std::vector<std::uint32_t> body;
    long long allPixels = 0, allBoxed = 0;
    for (int t = 0; t <= ticks; ++t) {
        if (t > 0)
            window->Timer1Timer(nullptr);
        long long changed = 0, boxed = 0;
        for (Image &image : images)
            Record(image, body, changed, boxed);
        std::fprintf(pixels, "%d %lld %lld\n", t, changed, boxed);
        if (t > 0)
            allPixels += changed, allBoxed += boxed;
    }
    head.push_back(std::uint32_t(Palette.size()));
    head.insert(head.end(), Palette.begin(), Palette.end());
    head.push_back(std::uint32_t(ticks) + 1);

    std::FILE *file = std::fopen(argv[1], "wb");
    if (!file || std::fwrite(head.data(), 4, head.size(), file) != head.size() ||
        std::fwrite(body.data(), 4, body.size(), file) != body.size() || std::fclose(file) != 0 ||
        std::fclose(pixels) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    std::printf("%d ticks: %.1f changed pixels, %.1f in tight boxes per tick\n", ticks,
                double(allPixels) / ticks, double(allBoxed) / ticks);
    window.reset();
    Form1 = nullptr;
    Application->Finalize();
    return 0;
}
