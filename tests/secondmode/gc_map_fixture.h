#pragma once
// The second mode's map as the game builds it, over the prize dialogs of
// the rewards tests (the hub, the player's data and its storage, the image
// archive): the category and level tables loaded, the mode's controller,
// and the player at place 1 of category 1 with three hearts. The clock is
// pinned; tests move it.

#include <cmath>
#include <string>

#include "data/data_loader_instance.h"
#include "data/user_data_container.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rewards/prize_fixture.h"
#include "scenes/gc_map_builder.h"
#include "secondmode/copy_level.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_category_dialog.h"
#include "secondmode/gc_lock_tip_dialog.h"
#include "secondmode/gc_map_dialog.h"
#include "secondmode/gc_map_hearts.h"
#include "support/log_capture.h"

namespace gcmaptest {

using engine::GameObject;

constexpr int64_t kMinuteMs = 60'000;

class GcMapTest : public rewardstest::PrizeTest {
protected:
    void SetUp() override {
        PrizeTest::SetUp();
        auto* loader = GameObject::FindObjectOfType<DataLoaderInstance>();
        ASSERT_TRUE(loader && loader->LoadCategoryItemData() && loader->LoadGameCopyItemData());
        gc_ = GameObject::Create("managers")->AddComponent<GameCopyMain>();
        GameObject* canvas = GameObject::Find("canvas");
        ASSERT_NE(canvas, nullptr);
        scenes::BuildGcMap(canvas, *gc_);
        ASSERT_TRUE(gc_->m_gcMapDialog);
        // Under the prize dialogs, as in the game.
        gc_->m_gcMapDialog->GetTransform()->SetAsFirstSibling();
        map_ = gc_->m_gcMapDialog->GetComponent<GcMapDialog>();
        SetPlace(1, 1, 1);
        SetHearts(3, {});
        Step();
    }

    // The player's reached category, level and place; the map shows the category.
    void SetPlace(int category, int level, int place) {
        auto& save = user_->m_gameCopySaveData;
        save.m_cateIndexLast = category;
        save.m_copyLevelLast = level;
        save.m_copyLeveIndexLast = place;
        auto& run = user_->m_gameCopyData;
        run.m_cateIndex = category;
        run.m_copyLevel = level;
        run.m_copyLevelIndex = place;
    }
    void SetHearts(int hearts, DataStruct::DateTime timerStart) {
        user_->m_gameCopySaveData.m_heartNum = hearts;
        user_->m_gameCopySaveData.m_heartTimeStart = timerStart;
        user_->m_gameCopyData.m_heartCount = hearts;
    }
    static DataStruct::DateTime MinutesAgo(int64_t minutes) {
        return engine::Clock::FromUtcMs(engine::Clock::UtcNowMs() - minutes * kMinuteMs,
                                        engine::Clock::LocalOffsetMinutes());
    }
    // Frames of game time `dt` apart; the wall clock moves with them.
    void Seconds(float seconds, float dt = 1.0f / 60) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        int64_t moved = 0;
        for (int i = 1; i <= frames; ++i) {
            const int64_t due = static_cast<int64_t>(i * static_cast<double>(dt) * 1000.0);
            engine::Clock::Advance(due - moved);
            moved = due;
            Step(1, dt);
        }
    }

    GcCategoryDialog* Page(int category) const {
        return map_->m_categortyObjs->Child(category - 1)->GetComponent<GcCategoryDialog>();
    }
    // The node of place `place` on the page on view.
    GameObject* Node(int place) const {
        const int n = static_cast<int>(map_->m_levelObjs.size());
        return map_->m_levelObjs[n - place].Get();
    }
    static CopyLevel* Level(GameObject* node) { return node->GetComponent<CopyLevel>(); }
    static std::string TextOf(GameObject* go) { return go->GetComponent<engine::Text>()->GetText(); }
    static bool ButtonOn(const engine::Ref<GameObject>& go) {
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        return button && button->Enabled();
    }
    engine::Vec3 BeeAt() const { return map_->m_beeObj->GetTransform()->Position(); }
    static engine::Vec3 At(GameObject* go) { return go->GetTransform()->Position(); }
    static float Distance(engine::Vec3 a, engine::Vec3 b) {
        return std::hypot(a.x - b.x, a.y - b.y);
    }
    GcLockTipDialog* LockTip() const { return map_->m_lockTipDialog->GetComponent<GcLockTipDialog>(); }

    GameCopyMain* gc_ = nullptr;
    GcMapDialog* map_ = nullptr;
};

}  // namespace gcmaptest
