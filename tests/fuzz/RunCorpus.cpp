// Runs the fuzz target once over each input of the regression corpus and over the seeds, as
// `make test` does: every crash or slow input the fuzzer ever found stays fixed.
#include "Seeds.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

void Run(const std::string &bytes)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
}

std::string Read(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace

// Usage: fuzz_regression HELP_FILE CORPUS_FOLDER...
int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s HELP_FILE [CORPUS_FOLDER...]\n", argv[0]);
        return 2;
    }
    LLVMFuzzerInitialize(&argc, &argv);
    int inputs = 0;
    for (const auto &seed : FuzzSeeds(Read(argv[1]))) {
        Run(seed.second);
        ++inputs;
    }
    for (int i = 2; i < argc; ++i)
        for (const auto &entry : std::filesystem::directory_iterator(argv[i]))
            if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') {
                std::printf("%s\n", entry.path().filename().c_str());
                Run(Read(entry.path()));
                ++inputs;
            }
    std::printf("%d inputs, none failed\n", inputs);
    return 0;
}
