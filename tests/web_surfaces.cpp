// Test tool: the desktop edition's four surfaces after a run of ticks and presses, as PPM files,
// for the web edition's test to compare with its canvases, and the measurements' table as the
// Russian clipboard has it, Table.tsv.
//   web_surfaces FOLDER TICKS [AFTER:COMMAND ...]
// COMMAND (Button1 to Button4) runs once AFTER ticks have run; other commands draw nothing and
// are passed over. A surface never used writes no file.
#include "app/TForm1.h"
#include "measure/MeasurementText.h"
#include "toolkit/TApplication.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

bool WritePpm(const std::string &path, TImage *image)
{
    if (!image->HasCanvas())
        return true;
    const Surface &surface = image->Canvas();
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    std::fprintf(file, "P6\n%d %d\n255\n", surface.Width(), surface.Height());
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x) {
            const TColor c = surface.Pixel(x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(c >> 16),
                                          static_cast<unsigned char>(c >> 8),
                                          static_cast<unsigned char>(c)};
            std::fwrite(rgb, 1, 3, file);
        }
    return std::fclose(file) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    Application->Initialize(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER TICKS [AFTER:COMMAND ...]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const long ticks = std::strtol(argv[2], nullptr, 10);
    std::multimap<long, std::string> commands;
    for (int i = 3; i < argc; ++i) {
        const std::string entry = argv[i];
        const std::size_t colon = entry.find(':');
        if (colon == std::string::npos) {
            std::fprintf(stderr, "%s: not AFTER:COMMAND: %s\n", argv[0], argv[i]);
            return 2;
        }
        commands.emplace(std::strtol(entry.c_str(), nullptr, 10), entry.substr(colon + 1));
    }

    Application->CreateForm(Form1);
    Form1->Timer1->stop(); // only this tool ticks
    for (long tick = 0;; ++tick) {
        const auto [from, to] = commands.equal_range(tick);
        for (auto it = from; it != to; ++it) {
            if (it->second == "Button1")
                Form1->Button1Click(Form1->Button1);
            else if (it->second == "Button2")
                Form1->Button2Click(Form1->Button2);
            else if (it->second == "Button3")
                Form1->Button3Click(Form1->Button3);
            else if (it->second == "Button4")
                Form1->Button4Click(Form1->Button4);
        }
        if (tick == ticks)
            break;
        Form1->Timer1Timer(Form1->Timer1);
    }
    const std::vector<std::pair<const char *, TImage *>> images = {{"Image1", Form1->Image1},
                                                                   {"Image2", Form1->Image2},
                                                                   {"Image3", Form1->Image3},
                                                                   {"Image4", Form1->Image4}};
    int result = 0;
    if (std::FILE *table = std::fopen((folder + "/Table.tsv").c_str(), "wb")) {
        const std::string text =
            TableText({std::begin(TableColumns), std::end(TableColumns)}, '\t', ",");
        std::fwrite(text.data(), 1, text.size(), table);
        result = std::fclose(table) == 0 ? 0 : 1;
    } else {
        result = 1;
    }
    for (const auto &[name, image] : images)
        if (!WritePpm(folder + "/" + name + ".ppm", image)) {
            std::fprintf(stderr, "%s: cannot write %s/%s.ppm\n", argv[0], folder.c_str(), name);
            result = 1;
        }
    Application->Finalize();
    return result;
}
