#pragma once
// LevelManifest: the packs, categories and level files of the main game, as
// the content pipeline lists them in "levels/manifest". The main scene's
// builder hands the result to the game controller as its packInfos.

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/result.h"
#include "screens/pack_info.h"

class LevelManifest {
public:
    // Reads the manifest and every level file it names. A missing level file
    // stays a null entry (the controller reports it); a manifest that cannot
    // be read fails with the reason.
    static engine::Result<std::vector<std::shared_ptr<PackInfo>>> Load(std::string_view path = "levels/manifest");

private:
    static void ReadPacks(const nlohmann::json& list, std::vector<std::shared_ptr<PackInfo>>& packs);
};
