// Feeds arbitrary bytes to the save readers: a level's save record and the
// game controller's whole puzzle save. Whatever is read must write out and
// read back to the same record, and a record that claims to fit its level
// must be safe to play on.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "data/save_manager.h"
#include "engine/assets/paths.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "puzzle/game_controller.h"
#include "puzzle/level_data.h"
#include "puzzle/level_save_data.h"

namespace {

constexpr const char* kLevelText =
    R"({"id":"G1","type":0,"letters":"NOT","rowCount":3,"colCount":3,"words":[)"
    R"({"word":"ON","vertical":true,"rowIndex":0,"colIndex":2},)"
    R"({"word":"TO","vertical":true,"rowIndex":1,"colIndex":0},)"
    R"({"word":"TON","rowIndex":1,"colIndex":0}]})";

const LevelData& Level() {
    static const LevelData level(kLevelText);
    return level;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
    (void)quiet;
    auto json = nlohmann::ordered_json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (json.is_discarded()) return 0;

    LevelSaveData record(json);
    LevelSaveData back(nlohmann::ordered_json::parse(record.ToJson().dump()));
    if (back.FoundWords != record.FoundWords || back.CharacterGrid != record.CharacterGrid ||
        back.HintFlags != record.HintFlags || back.WordCoinIndices != record.WordCoinIndices ||
        back.ExtraWordCount != record.ExtraWordCount) {
        std::abort();
    }
    if (record.FitsLevel(Level())) {
        for (const auto& word : Level().Words()) {
            for (int i = 0; i < word->Length(); ++i) {
                if (!record.Cell(word->RowOf(i), word->ColOf(i))) std::abort();
            }
        }
    }

    // The same value as the controller's member of save.json, read at its
    // creation, then a level played on whatever it read.
    static const std::string folder = [] {
        std::string path = "/tmp/dovik-level-save-fuzz";
        std::filesystem::create_directories(path);
        return path;
    }();
    engine::World::Reset();
    engine::Paths::SetPersistentDataPath(folder);
    {
        std::ofstream(folder + "/save.json", std::ios::binary) << nlohmann::ordered_json{{"save", json}}.dump();
    }
    engine::GameObject::Create("Services")->AddComponent<SaveManager>();
    engine::GameObject* holder = engine::GameObject::Create("Puzzle");
    holder->SetActive(false);
    auto* controller = holder->AddComponent<GameController>();
    auto pack = std::make_shared<PackInfo>();
    auto category = std::make_shared<CategoryInfo>();
    category->levelFiles.push_back(std::make_shared<LevelFile>("g1.json", kLevelText));
    pack->categoryInfos.push_back(category);
    controller->packInfos.push_back(pack);
    holder->SetActive(true);
    controller->StartLevel(1);
    controller->ShowHint();
    controller->HandleWordSelected("TON");
    controller->HandleBoardCellClicked(2, 0);
    controller->Save();
    holder->SetActive(false);
    engine::World::Reset();
    return 0;
}
