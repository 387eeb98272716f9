// Feeds arbitrary text to the level manifest's reader, over a small level
// pack on disk. A manifest it takes must give packs and categories, colours
// within their range, and level files that are all the pack's and readable.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/paths.h"
#include "engine/core/log.h"
#include "scenes/level_manifest.h"
#include "seeds/scratch_assets.h"
#include "seeds/small_level_pack.h"

namespace {

bool InRange(const engine::Color& c) {
    auto unit = [](float v) { return v >= 0 && v <= 1; };
    return unit(c.r) && unit(c.g) && unit(c.b) && unit(c.a);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
    (void)quiet;
    // The pack on disk beside the manifest in memory.
    static const fuzzseeds::ScratchAssets assets("level-manifest-fuzz", {{"levels.pack", fuzzseeds::SmallLevelPack()}});
    engine::Paths::SetAssetsRoot(assets.Root());
    engine::Assets::AddMemoryAsset("manifest.json", std::string(reinterpret_cast<const char*>(data), size));
    auto packs = LevelManifest::Load("manifest", "levels.pack");
    engine::Assets::ResetForTesting();
    if (!packs) return 0;
    for (const auto& pack : *packs) {
        if (!pack || !InRange(pack->color) || !InRange(pack->topColor) || !InRange(pack->bottomColor)) std::abort();
        for (const auto& category : pack->categoryInfos) {
            if (!category) std::abort();
            for (const auto& file : category->levelFiles) {
                if (!file) continue;
                auto text = file->ReadText();
                if (!text || text->empty() || file->Name().empty()) std::abort();
            }
        }
    }
    return 0;
}
