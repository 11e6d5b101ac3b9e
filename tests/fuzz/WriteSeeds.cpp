// Writes the fuzzer's seed corpus into a folder, one file for each seed.
#include "Seeds.h"

#include <cstdio>
#include <fstream>
#include <sstream>

// Usage: fuzz_seeds HELP_FILE FOLDER
int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s HELP_FILE FOLDER\n", argv[0]);
        return 2;
    }
    std::ifstream help(argv[1], std::ios::binary);
    std::ostringstream text;
    text << help.rdbuf();
    int number = 0;
    for (const auto &seed : FuzzSeeds(text.str())) {
        std::ofstream out(std::string(argv[2]) + "/seed-" + std::to_string(++number),
                          std::ios::binary);
        out << seed.second;
    }
    std::printf("%d seeds in %s\n", number, argv[2]);
    return 0;
}
