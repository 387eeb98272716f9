#pragma once
// A main scene for the puzzle core: the save manager, the user state, the
// hub, the boards, the wheel and the game controller, with packs made from
// small level files written in the test. The persistent data folder is a
// fresh temporary folder, kept across a "restart" of the scene.

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/save_manager.h"
#include "data/user_data_container.h"
#include "data/user_level_data_manager.h"
#include "economy/props_controller.h"
#include "engine/assets/paths.h"
#include "engine/core/game_object.h"
#include "puzzle/game_controller.h"
#include "puzzle_scene.h"
#include "shell/game_screen_dialog.h"
#include "support/analytics_probe.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace puzzletest {

struct GridWord {
    std::string word;
    bool vertical = false;
    int row = 0;
    int col = 0;
    std::vector<int> coins = {};
};

// Level file texts in the format of the content pipeline.
inline std::string GridLevel(const std::string& id, const std::string& letters, int rows, int cols,
                             const std::vector<GridWord>& words) {
    nlohmann::json level = {{"id", id}, {"type", 0}, {"letters", letters}, {"rowCount", rows}, {"colCount", cols}};
    level["words"] = nlohmann::json::array();
    for (const auto& w : words) {
        level["words"].push_back({{"word", w.word}, {"vertical", w.vertical}, {"rowIndex", w.row},
                                  {"colIndex", w.col}, {"coinIndices", w.coins}});
    }
    return level.dump();
}

inline std::string ListLevel(const std::string& id, const std::string& letters, const std::vector<std::string>& words,
                             bool awardCoins = false) {
    nlohmann::json level = {{"id", id}, {"type", 1}, {"letters", letters}};
    level["words"] = nlohmann::json::array();
    for (const auto& w : words) level["words"].push_back({{"word", w}, {"awardCoins", awardCoins}});
    return level.dump();
}

// A list level "L<n>" with the single word "CAT"; enough for numbering.
inline std::string SimpleLevel(int n) { return ListLevel("L" + std::to_string(n), "TAC", {"CAT"}); }

using Category = std::vector<std::string>;  // level file texts
using Pack = std::vector<Category>;

inline std::vector<std::shared_ptr<PackInfo>> MakePacks(const std::vector<Pack>& packs, int coinsAwarded = 5) {
    std::vector<std::shared_ptr<PackInfo>> out;
    int file = 0;
    for (size_t p = 0; p < packs.size(); ++p) {
        auto pack = std::make_shared<PackInfo>();
        pack->imageName = "pack" + std::to_string(p) + ".jpg";
        for (size_t c = 0; c < packs[p].size(); ++c) {
            auto category = std::make_shared<CategoryInfo>();
            category->displayName = "Category " + std::to_string(p) + "." + std::to_string(c);
            category->coinsAwarded = coinsAwarded;
            for (const auto& text : packs[p][c]) {
                category->levelFiles.push_back(
                    std::make_shared<LevelFile>("levels/test/" + std::to_string(++file) + ".json", text));
            }
            pack->categoryInfos.push_back(category);
        }
        out.push_back(pack);
    }
    return out;
}

class PuzzleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetPersistentDataPath(data_.Path());
        analytics_.Install();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Paths::ResetForTesting();
    }

    // Builds the scene; the controller's creation steps run at the end.
    GameController* StartGame(std::vector<Pack> packs, std::string words = "ant\nbee\ncat\ntea\nate\neta\nact\n",
                              int coins = 0) {
        packs_ = std::move(packs);
        engine::GameObject* services = engine::GameObject::Create("Services");
        user_ = services->AddComponent<UserDataContainer>();
        user_->m_showGuideMark = false;
        for (int kind = 1; kind <= 3; ++kind) {
            DataStruct::PropsPriceXmlItem row;
            row.m_propsId = kind;
            row.m_propsPrice = 30 * kind;  // target 30, hint 60, multi 90
            user_->m_propsPriceItemTable[kind] = row;
        }
        saves_ = services->AddComponent<SaveManager>();
        hub_ = services->AddComponent<GameScreenDialog>();
        services->AddComponent<UserLevelDataManager>();

        // The real views of the puzzle screen; the controller comes last, on
        // an object activated once its fields are set, as a scene loads.
        puzzlescene::Screen views = puzzlescene::BuildScreen(false);
        grid_ = views.grid;
        list_ = views.list;
        wheel_ = views.wheel;
        engine::GameObject* screen = nullptr;
        controller_ = puzzlescene::AttachController(views, &screen);
        controller_->packInfos = MakePacks(packs_);
        controller_->wordFile = std::make_shared<TextAsset>("wordlists/words", std::move(words));
        screen->SetActive(true);
        if (coins) controller_->GiveCoins(coins, false);
        return controller_;
    }

    // Frames until the word list is taken over. The worker may wait for a
    // core on a busy machine, so the bound is time, not frames.
    void WaitForWordList() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!controller_->ValidWords() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE(controller_->ValidWords()) << "the word list never arrived";
    }

    // What a new process would find: the scene saved on pause, then gone.
    GameController* Restart(std::string words = "ant\nbee\ncat\n") {
        engine::World::Get().NotifyPause(true);
        engine::World::Reset();
        return StartGame(packs_, std::move(words));
    }

    // The wheel's report of a spelled word.
    void Spell(const std::string& word) { wheel_->OnWordSelected.Raise(word); }

    LevelSaveData& Record() { return *controller_->CurrentActiveLevel()->levelSaveData; }
    const LevelData& Level() { return *controller_->CurrentActiveLevel()->levelData; }

    nlohmann::json SavedPuzzle() {
        return nlohmann::json::parse(data_.Read("save.json"))["save"];
    }

    void SetBoosters(int kind, int count) {
        auto* record = PropsController::SelectPropsData(kind);
        ASSERT_NE(record, nullptr);
        record->m_count = count;
    }

    testsupport::TempFolder data_;
    testsupport::AnalyticsProbe analytics_;
    std::vector<Pack> packs_;
    UserDataContainer* user_ = nullptr;
    SaveManager* saves_ = nullptr;
    GameScreenDialog* hub_ = nullptr;
    WordBoardGrid* grid_ = nullptr;
    WordBoardList* list_ = nullptr;
    LetterWheel* wheel_ = nullptr;
    GameController* controller_ = nullptr;
};

}  // namespace puzzletest
