/*
 * Turns the JSON manifest and the level pack's index into the list of packs that the game plays.
 * Load checks the manifest's outer shape, opens the pack file, and has ReadPacks fill packs,
 * categories and level entries in manifest order. A manifest or pack file that cannot be read
 * fails the whole load, while an unreadable colour or an absent level costs only that one piece.
 */
#include "scenes/level_manifest.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace {

// Gives 0 to 15, or -1 for a character that is no hex digit, so a caller must test the sign before
// using it: 'c' gives 12, 'g' gives -1.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" (or "#RRGGBBAA") to a colour; white when it cannot be read.
// Digits only: a number reader would take a sign, spaces or "0x" as well.
engine::Color ParseColor(const std::string& text) {
    // The length is tested first, so a missing colour (an empty string) never reaches text[0], and
    // the loop below cannot read past the end.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return engine::Color::White();
    int channels[4] = {0, 0, 0, 255};
    // Seven characters give three rounds and nine give four, so without an alpha pair channels[3]
    // keeps its 255 (opaque). In "#FF8000", round 1 reads '8' and '0' and stores 8 * 16 + 0 = 128.
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        const int high = HexDigit(text[1 + 2 * i]), low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return engine::Color::White();
        channels[i] = high * 16 + low;
    }
    return engine::Color::Rgba8(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

engine::Result<std::vector<std::shared_ptr<PackInfo>>> LevelManifest::Load(std::string_view path,
                                                                           std::string_view packPath) {
    auto text = engine::Assets::LoadText(path);
    if (!text) return engine::Fail(text.Reason());
    // With exceptions switched off here, broken JSON comes back as a discarded value, which the
    // next test catches.
    nlohmann::json manifest = nlohmann::json::parse(*text, nullptr, false);
    // The order matters: value() throws on anything but an object, and this line stands outside
    // the try block. An absent packInfos becomes null, which is no array, and fails here too.
    if (manifest.is_discarded() || !manifest.is_object() || !manifest.value("packInfos", nlohmann::json()).is_array())
        return engine::Fail(std::string(path) + " is not a level manifest (a JSON object with a packInfos list)");

    auto packFile = engine::Assets::FindFile(packPath);
    if (!packFile) return engine::Fail(packFile.Reason());
    auto levels = LevelPack::Open(*packFile);
    if (!levels) return engine::Fail(levels.Reason());

    std::vector<std::shared_ptr<PackInfo>> packs;
    try {
        // An absent field takes its default, but a present one of the wrong kind, such as a number
        // for packName, makes value() throw. Packs read up to then are dropped with the local
        // vector.
        ReadPacks(manifest["packInfos"], *levels, packs);
    } catch (const nlohmann::json::exception& e) {
        return engine::Fail(std::string(path) + " has a field of the wrong kind: " + e.what());
    }
    // Read without a fault but nothing to play: said once, at the start.
    if (packs.empty()) return engine::Fail(std::string(path) + " lists no packs");
    auto listsALevel = [](const std::shared_ptr<PackInfo>& pack) {
        for (const auto& category : pack->categoryInfos)
            if (!category->levelFiles.empty()) return true;
        return false;
    };
    // Null entries count as listed files here, because only the length of levelFiles is looked at.
    if (std::none_of(packs.begin(), packs.end(), listsALevel))
        engine::Log::Warning("levels: " + std::string(path) + " lists packs but no level files; no levels to play");
    return packs;
}

void LevelManifest::ReadPacks(const nlohmann::json& list, const std::shared_ptr<const LevelPack>& levels,
                              std::vector<std::shared_ptr<PackInfo>>& packs) {
    for (const auto& p : list) {
        if (!p.is_object()) continue;
        auto pack = std::make_shared<PackInfo>();
        pack->packName = p.value("packName", std::string());
        pack->imageName = p.value("imageName", std::string());
        pack->levelImageUrl = p.value("levelImageUrl", std::string());
        pack->color = ParseColor(p.value("color", std::string()));
        pack->topColor = ParseColor(p.value("topColor", std::string()));
        pack->bottomColor = ParseColor(p.value("bottomColor", std::string()));
        for (const auto& c : p.value("categoryInfos", nlohmann::json::array())) {
            if (!c.is_object()) continue;
            auto category = std::make_shared<CategoryInfo>();
            category->displayName = c.value("displayName", std::string());
            category->coinsAwarded = c.value("coinsAwarded", 0);
            for (const auto& file : c.value("levelFiles", nlohmann::json::array())) {
                if (!file.is_string()) {
                    // The null holds the place, so later levels keep their index: a list of a
                    // name, a number and a name gives three entries with the middle one null.
                    category->levelFiles.push_back(nullptr);
                    continue;
                }
                const auto& name = file.get_ref<const std::string&>();
                auto entry = levels->Find(name);
                if (!entry) {
                    engine::Log::Warning("levels: the level pack '" + levels->Path() + "' holds no level file '" +
                                         name + "'; the level is left out");
                }
                category->levelFiles.push_back(entry ? std::make_shared<LevelFile>(levels, *entry) : nullptr);
            }
            pack->categoryInfos.push_back(std::move(category));
        }
        packs.push_back(std::move(pack));
    }
}
