// fuzz_seeds TARGET SOURCE_DIR ASSETS_DIR OUT_DIR: writes TARGET's starting
// corpus into OUT_DIR (scripts/fuzz gives a fresh folder each run).

#include <cstdio>
#include <exception>

#include "seeds/seed_corpus.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s TARGET SOURCE_DIR ASSETS_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    try {
        auto files = fuzzseeds::WriteCorpus(argv[1], {argv[2], argv[3]}, argv[4]);
        std::printf("%zu seeds for %s\n", files.size(), argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
