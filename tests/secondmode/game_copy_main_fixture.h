#pragma once
// The second mode's controller in the hub's scene: the category table as
// the game ships it, a level of the test's own (a 5 x 4 grid of four words)
// with its bees, the mode's dialogs as plain scene objects, and the top bar
// and cool banner the controller draws on.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/resource_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_map_dialog.h"
#include "secondmode/gc_move_dialog.h"
#include "secondmode/gc_settlement_dialog.h"
#include "secondmode/gc_take_off_heart_dialog.h"
#include "secondmode/gc_task_show_dialog.h"
#include "shell/hub_fixture.h"

namespace gctest {

// Words: BEAR across row 0, BARE down column 0, ERA across row 3, EAR down
// column 2. Bee 1 on (1, 0), bee 2 on (4, 2) released by bee 1.
inline nlohmann::json LevelJson() {
    return nlohmann::json::parse(R"({"id":"gc-test","type":0,"letters":"RBAE",
      "words":[{"word":"EAR","vertical":true,"rowIndex":2,"colIndex":2,"coinIndices":[]},
               {"word":"ERA","vertical":false,"rowIndex":3,"colIndex":0,"coinIndices":[]},
               {"word":"BARE","vertical":true,"rowIndex":0,"colIndex":0,"coinIndices":[]},
               {"word":"BEAR","vertical":false,"rowIndex":0,"colIndex":0,"coinIndices":[]}],
      "rowCount":5,"colCount":4,"ExistCollectItemData":true,"MaxStep":3,
      "CollectItemInfo":[
        {"CollectIndex":1,"CollectItemRow":1,"CollectItemCol":0,"CollectPreItemIndex":-1,"CollectItemCoin":0},
        {"CollectIndex":2,"CollectItemRow":4,"CollectItemCol":2,"CollectPreItemIndex":1,"CollectItemCoin":5}]})");
}

inline nlohmann::json Bee(int index, int row, int col, int pre) {
    return {{"CollectIndex", index}, {"CollectItemRow", row}, {"CollectItemCol", col},
            {"CollectPreItemIndex", pre}, {"CollectItemCoin", 0}};
}

class GcTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // The shipped category rows.
        const int rows[5][6] = {{1, 20, 71, 78, 8, 10}, {2, 40, 72, 79, 10, 12}, {3, 60, 73, 80, 12, 15},
                                {4, 80, 74, 81, 12, 15}, {5, 100, 75, 82, 15, 18}};
        for (const auto& r : rows) {
            DataStruct::CategoryItemInfo row;
            row.m_id = r[0];
            row.m_openLevel = r[1];
            row.m_cateBg = r[2];
            row.m_lineImg = r[3];
            row.m_levelNum = r[4];
            row.m_levelIndexNum = r[5];
            row.m_path = "gamecopy/category" + std::to_string(r[0]) + "/level";
            user_->m_categoryItemTable[row.m_id] = row;
        }
        auto& save = user_->m_gameCopySaveData;
        save.m_cateIndexLast = 1;
        save.m_copyLevelLast = 1;
        save.m_copyLeveIndexLast = 1;
        save.m_heartNum = 3;
        user_->m_gameCopyData.m_heartCount = 3;

        resources_ = engine::GameObject::Create("resources")->AddComponent<ResourceManager>();
        gcObj_ = engine::GameObject::Create("GameCopyMain");
        gc_ = gcObj_->AddComponent<GameCopyMain>();
        hub_->m_gameCopyObj = gcObj_;
        gc_->m_gcMapDialog = Dialog<GcMapDialog>("map");
        gc_->m_gcMoveDialog = Dialog<GcMoveDialog>("moves");
        gc_->m_gcTaskShowDialog = Dialog<GcTaskShowDialog>("task show");
        gc_->m_gcSettlementDialog = Dialog<GcSettlementDialog>("settlement");
        gc_->m_gcTakeOffHeartDialog = Dialog<GcTakeOffHeartDialog>("take off heart");
        back_ = engine::CreateUIObject("back");
        back_->AddComponent<engine::Button>();
        gc_->m_backObj = back_;
        MakeTopBar();
        MakeCoolBanner();
        Step();
    }

    void MakeTopBar() {
        engine::GameObject* bar = Hidden("top bar");
        bar->AddComponent<engine::Image>();
        gc_->m_gcMovesContentText = engine::CreateUIObject("moves", bar)->AddComponent<engine::Text>();
        engine::GameObject* bees = engine::CreateUIObject("bees", bar);
        engine::CreateUIObject("bee", bees)->AddComponent<engine::Image>();
        gc_->m_gcCollectContentText = engine::CreateUIObject("count", bees)->AddComponent<engine::Text>();
        gc_->m_gcTopBarObj = bar;
    }
    void MakeCoolBanner() {
        engine::GameObject* banner = Hidden("cool");
        engine::GameObject* panel = engine::CreateUIObject("panel", banner);
        panel->AddComponent<engine::Image>();
        engine::CreateUIObject("word", panel)->AddComponent<engine::Image>();
        gc_->m_gcCoolTipDialog = banner;
    }

    // The category's level list holding `levels`, numbered from 1.
    void UseLevels(std::initializer_list<nlohmann::json> levels) {
        gc_->m_gcPackInfo = std::make_shared<DataStruct::GcPackInfo>();
        gc_->m_gcPackInfo->m_gcCategoryInfo = std::make_shared<DataStruct::GcCategoryInfo>();
        int i = 0;
        for (const auto& level : levels)
            gc_->m_gcPackInfo->m_gcCategoryInfo->m_levelDataExs.push_back(
                std::make_shared<GcLevelDataEx>(level.dump(), "level" + std::to_string(++i) + ".json"));
    }
    // Plays level 1 of the list from the map, as the play window does.
    void StartLevel(const nlohmann::json& level) {
        UseLevels({level});
        gc_->m_gcMapDialog->SetActive(true);
        gc_->StartGcLevel(1);
        gc_->LoadGcLevel();
    }
    GcLevelDataEx& Ex() { return *gc_->m_gcCurrentActiveLevel->m_gclevelDataEx; }
    // A board word found: a move, then the refresh the puzzle core asks for.
    void FindWord() {
        ++user_->m_gameCopyData.m_moveCount;
        gc_->UpdateCollect();
    }
    // A bee reaches the top bar.
    void CollectBee() {
        ++Ex().m_collectedNum;
        gc_->UpdateCollect();
    }
    bool BackEnabled() const { return back_->GetComponent<engine::Button>()->Enabled(); }
    bool CoolShown() const { return gc_->m_gcCoolTipDialog->ActiveSelf(); }

    ResourceManager* resources_ = nullptr;
    engine::GameObject* gcObj_ = nullptr;
    GameCopyMain* gc_ = nullptr;
    engine::GameObject* back_ = nullptr;
};

}  // namespace gctest
