#pragma once
// The starting corpus of each fuzz target, so a run begins from inputs that
// already reach deep into its parser instead of from nothing.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace fuzzseeds {

// Seed files larger than this are left out: a big seed slows every mutation.
constexpr size_t kMaxSeedBytes = 16 * 1024;

struct SeedFolders {
    std::filesystem::path source;  // the source tree (fuzz/corpus/ and test data)
    std::filesystem::path assets;  // the build's assets; parts missing are passed over
};

// Writes `target`'s seeds into `folder` (made when missing): the files kept
// under fuzz/corpus/<target>/, the target's small files of the built assets,
// and inputs made with the game's own writers. Returns the files written.
std::vector<std::filesystem::path> WriteCorpus(const std::string& target, const SeedFolders& from,
                                               const std::filesystem::path& folder);

}  // namespace fuzzseeds
