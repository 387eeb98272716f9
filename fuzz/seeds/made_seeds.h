#pragma once
// Seeds of the binary and written formats, made with the game's own writers
// (or the tests' builders of the same formats), so they follow the formats
// as they change.

#include <string>
#include <vector>

namespace fuzzseeds {

struct Seed {
    std::string name;   // file name in the corpus
    std::string bytes;
};

// None for a target whose seeds are all kept or built files.
std::vector<Seed> MadeSeeds(const std::string& target);

}  // namespace fuzzseeds
