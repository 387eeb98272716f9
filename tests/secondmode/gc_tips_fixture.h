/*
 * Gives the tip tests real dialogs whose ways out end in counters and a list. SetUp loads the
 * image rows and the archive, has the scene builder make the dialogs on the mode, and then
 * replaces the hooks on the three components. A test fills levels_ through Levels, opens a dialog,
 * moves time with Run and reads what the hooks noted.
 */
#pragma once
// The mode's task tip, banner and unlock tip as the scene builder makes
// them, with the user state, the image table and the built image archive.
// Where they lead (the level start, the bees, the next category) is
// recorded instead of run.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/data_loader_instance.h"
#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "engine/assets/paths.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_object.h"
#include "scenes/gc_level_dialogs_builder.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_level_data_ex.h"
#include "secondmode/gc_task_show_dialog.h"
#include "secondmode/gc_task_tip_dialog.h"
#include "secondmode/gc_unlock_tip_dialog.h"
#include "support/built_archive.h"
#include "support/engine_fixture.h"

namespace gctips {

class GcTipsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* data = engine::GameObject::Create("data");
        user_ = data->AddComponent<UserDataContainer>();
        (void)data->AddComponent<DataLoaderInstance>()->LoadImageItemData();
        resources_ = data->AddComponent<ResourceManager>();
        ASSERT_TRUE(testsupport::LoadBuiltArchive(*resources_)) << "the built image archive is missing";

        mode_ = engine::GameObject::Create("SecondMode")->AddComponent<GameCopyMain>();
        scenes::BuildGcLevelDialogs(engine::CreateUIObject("dialogs"), *mode_, {});
        tip_ = mode_->m_gcTaskTipDialog->GetComponent<GcTaskTipDialog>();
        banner_ = mode_->m_gcTaskShowDialog->GetComponent<GcTaskShowDialog>();
        unlock_ = mode_->m_gcUnClockTipDialog->GetComponent<GcUnlockTipDialog>();
        // The tip gets a pointer to the member, so a later call of Levels is seen without setting
        // the hook again. The hooks capture this and are valid only while the fixture lives.
        tip_->m_levelSource = [this] { return &levels_; };
        tip_->m_startLevel = [this](int n) { started_.push_back(n); };
        banner_->m_startMoves = [this] { ++moveStarts_; };
        unlock_->m_startNextCategory = [this] { ++nextCategories_; };
        unlock_->m_showLoading = [this] { ++loadings_; };
        Step();
    }

    // A category whose levels hold these numbers of bees.
    void Levels(const std::vector<int>& bees) {
        levels_.clear();
        for (int n : bees) {
            // The level text is an empty object; the bees are added directly below. Three bees get
            // indices 1 to 3 in cells {0, 0}, {0, 1} and {0, 2}.
            auto level = std::make_shared<GcLevelDataEx>("{}", "gc.json");
            for (int i = 1; i <= n; ++i) {
                GcCollectItemInfo item;
                item.m_collectIndex = i;
                item.m_cell = {0, i - 1};
                level->m_collectItems.push_back(item);
            }
            levels_.push_back(level);
        }
    }
    void Run(float seconds, float dt = 0.05f) {
        // The half frame absorbs float error in the sum: 0.15 s at 0.05 s is three steps, since
        // 0.1 + 0.025 is below 0.15 and 0.15 + 0.025 is not.
        for (float t = 0; t + dt / 2 < seconds; t += dt) Step(1, dt);
    }

    UserDataContainer* user_ = nullptr;
    ResourceManager* resources_ = nullptr;
    GameCopyMain* mode_ = nullptr;
    GcTaskTipDialog* tip_ = nullptr;
    GcTaskShowDialog* banner_ = nullptr;
    GcUnlockTipDialog* unlock_ = nullptr;
    GcTaskTipDialog::LevelList levels_;
    std::vector<int> started_;
    int moveStarts_ = 0;
    int nextCategories_ = 0;
    int loadings_ = 0;
};

}  // namespace gctips
