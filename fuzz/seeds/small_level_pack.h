#pragma once
// A level pack of three small levels, one grid and two lists: the pack the
// manifest target reads its level files from, and a seed of the pack target.
// The manifest seeds under fuzz/corpus/ name these levels.

#include <string>

#include "support/level_pack_bytes.h"

namespace fuzzseeds {

// A 3 x 3 grid of ON, TO and TON.
constexpr const char* kGridLevel =
    R"({"id":"G1","type":0,"letters":"NOT","rowCount":3,"colCount":3,"words":[)"
    R"({"word":"ON","vertical":true,"rowIndex":0,"colIndex":2},)"
    R"({"word":"TO","vertical":true,"rowIndex":1,"colIndex":0},)"
    R"({"word":"TON","rowIndex":1,"colIndex":0}]})";

inline std::string SmallLevelPack() {
    return testsupport::LevelPackBytes({
        {"levels/garden/bench/1.json", kGridLevel},
        {"levels/garden/bench/2.json",
         R"({"id":"L2","type":1,"letters":"TEA","words":[{"word":"EAT"},{"word":"TEA"},{"word":"ATE"}]})"},
        {"levels/garden/pond/1.json",
         R"({"id":"L3","type":1,"letters":"RAT","words":[{"word":"ART"},{"word":"RAT"},{"word":"TAR"}]})"},
    });
}

}  // namespace fuzzseeds
