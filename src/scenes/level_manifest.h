#pragma once
// LevelManifest: the packs, categories and level files of the main game, as
// the content pipeline lists them in "levels/manifest", with the level files
// in the level pack "levels/levels.pack". The main scene's builder hands the
// result to the game controller as its packInfos.

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/level_pack.h"
#include "engine/core/result.h"
#include "screens/pack_info.h"

class LevelManifest {
public:
    // Reads the manifest and the pack's index; the levels' texts stay in the
    // pack until each is played. A level file the pack lacks stays a null
    // entry (the controller reports it); a manifest or a pack that cannot be
    // read fails with the reason.
    static engine::Result<std::vector<std::shared_ptr<PackInfo>>> Load(
        std::string_view path = "levels/manifest", std::string_view packPath = "levels/levels.pack");

private:
    static void ReadPacks(const nlohmann::json& list, const std::shared_ptr<const LevelPack>& levels,
                          std::vector<std::shared_ptr<PackInfo>>& packs);
};
