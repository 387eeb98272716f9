// Per-level records: hints turn into stars at completion, stars add up, and
// every third level's gift falls due once.

#include <gtest/gtest.h>

#include "data/base64.h"
#include "data/user_level_data_manager.h"
#include "data_fixture.h"

using Keys = GameConstants::PrefKeys;

namespace datatest {
namespace {

// Tests the per-level records through UserLevelDataManager, checking both its answers and the
// snapshot that the storage manager keeps in the preferences. Completing a level turns its hint
// count into stars and stores the record at once, so the tests decode the snapshot again after
// each change. The container and the storage are created before the manager because the records
// live in the one and are saved by the other.
class UserLevelDataManagerTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        container_ = CreateContainer();
        CreateStorage();
        levels_ = engine::GameObject::Create("levels")->AddComponent<UserLevelDataManager>();
    }
    // The level record as the stored snapshot holds it.
    std::optional<DataStruct::UserLevelData> Stored(int level) {
        auto bytes = Base64::Decode(engine::PreferenceStore::GetString(Keys::GAME_CORE_DATA));
        if (!bytes) return std::nullopt;
        auto snapshot = DataSerializeContainer::Deserialize(*bytes);
        // Nothing comes back if the text does not decode, the bytes do not deserialize, or the
        // level has no record.
        if (!snapshot || !snapshot->m_levelDataInfo->count(level)) return std::nullopt;
        return snapshot->m_levelDataInfo->at(level);
    }
    UserDataContainer* container_ = nullptr;
    UserLevelDataManager* levels_ = nullptr;
};

TEST_F(UserLevelDataManagerTest, HintsTurnIntoStarsAndEveryCompletionOverwrites) {
    EXPECT_EQ(levels_->GetLevelStarCountByLevel(1), 3);
    EXPECT_EQ(Stored(1)->m_starCount, 3);
    struct Case {
        // Stars are 3 minus the hints and never below 0, so 4 hints still give 0. The closing case
        // with no hints goes back up to 3, which shows that a worse result is overwritten and old
        // hints are not carried over.
        int hints, stars;
    } cases[] = {{1, 2}, {2, 1}, {3, 0}, {4, 0}, {0, 3}};
    for (const Case& c : cases) {
        for (int i = 0; i < c.hints; ++i) levels_->AddUsePropsCountByLevel(2);
        EXPECT_EQ(levels_->GetLevelStarCountByLevel(2), c.stars) << c.hints;
        // Asking for the stars completes the level, which also clears the hint count.
        EXPECT_EQ(levels_->SelectLevelData(2)->m_usePropsCount, 0);
        EXPECT_EQ(Stored(2)->m_starCount, c.stars);
    }
}

TEST_F(UserLevelDataManagerTest, StarsAddUpAndUntouchedLevelsStayUntouched) {
    EXPECT_EQ(levels_->GetAllStar(), 0);
    EXPECT_EQ(levels_->GetLevelListStarCountByLevel(9), 0);
    // Reading a level without a record must answer 0 and not create one.
    EXPECT_TRUE(container_->m_levelDataInfo.empty());
    levels_->UpdateLeveData({1, 0, 3, false});
    levels_->UpdateLeveData({2, 0, 1, false});
    levels_->UpdateLeveData({3, 0, 0, false});
    EXPECT_EQ(levels_->GetAllStar(), 4);
    EXPECT_EQ(levels_->GetLevelListStarCountByLevel(1), 3);
}

TEST_F(UserLevelDataManagerTest, GiftOfEveryThirdLevelFallsDueOnce) {
    struct Case {
        int level, current;
        bool due;
        // Level 7 is 1/3 of the way to the next gift and level 8 is 2/3; a multiple of three gives
        // 1. A level that is not the current one gives 0 and no gift.
        float progress;
    } before[] = {{6, 6, true, 1}, {7, 7, false, 1.0f / 3}, {8, 8, false, 2.0f / 3}, {6, 7, false, 0}};
    for (const Case& c : before) {
        // Starts at a value no case expects, so a call that fails to set it is noticed.
        float progress = -1;
        EXPECT_EQ(levels_->CheckGetGiftPrizeMark(c.level, c.current, progress), c.due) << c.level;
        EXPECT_EQ(progress, c.progress) << c.level;
    }
    // Once taken, the gift of level 6 is no longer due and its progress falls from 1 to 0.
    levels_->UpdatetGiftPrizeMark(6);
    float progress = -1;
    EXPECT_FALSE(levels_->CheckGetGiftPrizeMark(6, 6, progress));
    EXPECT_EQ(progress, 0);
    EXPECT_TRUE(Stored(6)->m_hasGetGiftPrizeMark);
}

}  // namespace
}  // namespace datatest
