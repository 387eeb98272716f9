// Booster records through PropsController: built from the price table on
// first use, shared with the caller, written back and saved.

#include "data/user_data_container.h"
#include "economy/props_controller.h"
#include "engine/core/game_object.h"
#include "engine/prefs/preference_store.h"
#include "support/engine_fixture.h"

using engine::LogLevel;
using engine::PreferenceStore;
using HintKind = GameConstants::HintKind;

namespace {

// Exercises PropsController against a real UserDataContainer whose price table is filled by hand,
// and reads the effects in two places: the container's m_propsList and the "GameCoreData"
// preference. SetUp clears the preferences, so the presence of that key shows that something was
// saved during the test. The price table starts with ids 1 to 3 while the record list starts
// empty, so the first call into PropsController builds the list. A test that wants another table
// size must call SetPriceRows before that first call, because a lookup does not rebuild a list
// that has entries.
class PropsControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PreferenceStore::DeleteAll();
        user_ = engine::GameObject::Create("user")->AddComponent<UserDataContainer>();
        SetPriceRows(3);
    }
    // Clears the preferences again while the base fixture is still up, so records saved here
    // cannot reach a later test.
    void TearDown() override {
        PreferenceStore::DeleteAll();
        EngineTest::TearDown();
    }
    // Replaces the table with ids 1 to rows, each holding ten times its id as second value: 3 rows
    // give {1, 10}, {2, 20}, {3, 30}. Zero rows leave it empty. Records already built are not
    // touched.
    void SetPriceRows(int rows) {
        user_->m_propsPriceItemTable.clear();
        for (int id = 1; id <= rows; ++id) user_->m_propsPriceItemTable[id] = {id, 10 * id};
    }
    static std::string Saved() { return PreferenceStore::GetString("GameCoreData"); }

    UserDataContainer* user_ = nullptr;
};

TEST_F(PropsControllerTest, FirstSelectBuildsFreshRecordsForEveryPriceRow) {
    // Four rows instead of the three from SetUp, so the list size is seen to follow the table and
    // not a fixed number of kinds.
    SetPriceRows(4);
    DataStruct::PropsData* multi = PropsController::SelectPropsData(3);
    ASSERT_NE(multi, nullptr);
    ASSERT_EQ(user_->m_propsList.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const DataStruct::PropsData& p = user_->m_propsList[static_cast<size_t>(i)];
        EXPECT_EQ(p.m_id, i + 1);
        EXPECT_EQ(p.m_count, 0);
        EXPECT_EQ(p.m_discount, -1);
        EXPECT_EQ(p.m_discountTimeCount, 0);
        EXPECT_FALSE(p.m_timerMark);
        EXPECT_EQ(p.m_discountTime_s.year, 1970) << "the window start stays unset";
    }
    // Ids start at 1 and indexes at 0, so id 3 is entry 2.
    EXPECT_EQ(multi, &user_->m_propsList[2]) << "the list's own entry, not a copy";
    EXPECT_FALSE(PreferenceStore::HasKey("GameCoreData")) << "building the list does not save";
}

TEST_F(PropsControllerTest, HintKindAndIdFindTheSameRecord) {
    // Both overloads must agree on one mapping: HINT_TARGET is id 1, HINT is id 2 and HINT_MULTI
    // is id 3.
    EXPECT_EQ(PropsController::SelectPropsData(HintKind::HINT), PropsController::SelectPropsData(2));
    EXPECT_EQ(PropsController::SelectPropsData(HintKind::HINT_TARGET)->m_id, 1);
    EXPECT_EQ(PropsController::SelectPropsData(HintKind::HINT_MULTI)->m_id, 3);
}

TEST_F(PropsControllerTest, IdsWithoutARecordGiveNone) {
    // 0 and -1 lie below the first id, 4 is one past the last row and 99 is far beyond it. The
    // lookup for 0 meets an empty list and builds it; the other three search a filled one.
    for (int id : {0, -1, 4, 99}) EXPECT_EQ(PropsController::SelectPropsData(id), nullptr) << id;
    EXPECT_EQ(user_->m_propsList.size(), 3u) << "a miss does not rebuild a list that has entries";
}

TEST_F(PropsControllerTest, ChangeThroughReturnedRecordIsLiveAndReachesTheNextSave) {
    PropsController::SelectPropsData(HintKind::HINT)->m_count = 5;
    EXPECT_EQ(PropsController::SelectPropsData(2)->m_count, 5);
    EXPECT_FALSE(PreferenceStore::HasKey("GameCoreData"));

    DataStruct::PropsData* target = PropsController::SelectPropsData(HintKind::HINT_TARGET);
    // Source and destination are the same object here, so the update has to cope with a record
    // copied onto itself and still save.
    PropsController::UpdatePropsData(*target);  // the caller's usual path: the stored entry itself
    std::string first = Saved();
    ASSERT_FALSE(first.empty());
    // Changed after the first save, so the saved text can differ only if the second update writes
    // again.
    target->m_count = 2;
    PropsController::UpdatePropsData(*target);
    EXPECT_NE(Saved(), first) << "each update writes the user data again";
}

TEST_F(PropsControllerTest, UpdateWithASeparateRecordOverwritesAllSixFields) {
    // Held from before the update and read after it, which also shows that the update writes into
    // the existing entry and does not replace it.
    DataStruct::PropsData* stored = PropsController::SelectPropsData(3);
    DataStruct::PropsData given;
    // The id picks the record. The other five fields get values that a fresh record does not have,
    // so one left out of the copy would show.
    given.m_id = 3;
    given.m_count = 7;
    given.m_discount = 8;
    given.m_discountTimeCount = 30;
    given.m_discountTime_s.year = 2026;
    given.m_discountTime_s.hour = 13;
    given.m_timerMark = true;
    PropsController::UpdatePropsData(given);
    EXPECT_EQ(stored->m_id, 3);
    EXPECT_EQ(stored->m_count, 7);
    EXPECT_EQ(stored->m_discount, 8);
    EXPECT_EQ(stored->m_discountTimeCount, 30);
    EXPECT_EQ(stored->m_discountTime_s.year, 2026);
    EXPECT_EQ(stored->m_discountTime_s.hour, 13);
    EXPECT_TRUE(stored->m_timerMark);
    EXPECT_TRUE(PreferenceStore::HasKey("GameCoreData"));
    EXPECT_EQ(PropsController::SelectPropsData(1)->m_count, 0) << "other records stay as they were";
}

TEST_F(PropsControllerTest, UpdateOfAnUnknownIdChangesAndSavesNothing) {
    // This change is live but unsaved; the refused update below must neither save it nor undo it.
    PropsController::SelectPropsData(1)->m_count = 4;
    DataStruct::PropsData coins;
    coins.m_id = 4;
    coins.m_count = 100;
    PropsController::UpdatePropsData(coins);
    EXPECT_FALSE(PreferenceStore::HasKey("GameCoreData"));
    EXPECT_EQ(user_->m_propsList.size(), 3u);
    EXPECT_EQ(PropsController::SelectPropsData(1)->m_count, 4);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "No booster record with id 4"));
}

TEST_F(PropsControllerTest, UpdateOnAnEmptyListBuildsItFirst) {
    DataStruct::PropsData given;
    given.m_id = 2;
    given.m_count = 3;
    // No lookup ran before, so the update has to build the list itself. Otherwise id 2 would be
    // missing and the call would end like an unknown id, with nothing saved.
    PropsController::UpdatePropsData(given);
    ASSERT_EQ(user_->m_propsList.size(), 3u);
    EXPECT_EQ(PropsController::SelectPropsData(2)->m_count, 3);
    EXPECT_TRUE(PreferenceStore::HasKey("GameCoreData"));
}

TEST_F(PropsControllerTest, InitOnAFilledListResetsAndDetachesHeldRecords) {
    DataStruct::PropsData* held = PropsController::SelectPropsData(2);
    held->m_count = 9;
    held->m_discount = 5;
    // Unlike a lookup, this starts over even when the list has entries.
    PropsController::InitPropsData();
    DataStruct::PropsData* fresh = PropsController::SelectPropsData(2);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->m_count, 0);
    EXPECT_EQ(fresh->m_discount, -1);
    const DataStruct::PropsData* begin = user_->m_propsList.data();
    EXPECT_FALSE(held >= begin && held < begin + user_->m_propsList.size()) << "the old record left the list";
    EXPECT_EQ(held->m_count, 9) << "a held record stays readable (the sanitizer build checks it is not freed)";
    held->m_count = 1;
    EXPECT_EQ(fresh->m_count, 0) << "writing an old record no longer reaches the list";
}

TEST_F(PropsControllerTest, ALoadedListWithoutAnIdIsNeverCompleted) {
    DataStruct::PropsData first;
    first.m_id = 1;
    first.m_count = 2;
    DataStruct::PropsData third;
    third.m_id = 3;
    third.m_count = 6;
    third.m_discount = 8;
    third.m_discountTimeCount = 60;
    third.m_timerMark = true;
    // Ids 1 and 3 without 2, although the price table has three rows. The list is not empty, so no
    // build runs and id 2 stays absent.
    user_->m_propsList = {first, third};  // as a start-up load puts it back
    EXPECT_EQ(PropsController::SelectPropsData(HintKind::HINT), nullptr);
    ASSERT_EQ(user_->m_propsList.size(), 2u);
    // Found by id and not by position: id 3 sits at index 1 here, and index 2 does not exist.
    const DataStruct::PropsData* multi = PropsController::SelectPropsData(HintKind::HINT_MULTI);
    EXPECT_EQ(multi->m_count, 6);
    EXPECT_EQ(multi->m_discount, 8);
    EXPECT_TRUE(multi->m_timerMark);
}

TEST_F(PropsControllerTest, EmptyPriceTableGivesAnEmptyListEveryTime) {
    SetPriceRows(0);
    // An empty list is what leads to a build, so with no rows each lookup ends with an empty list
    // again and finds nothing.
    EXPECT_EQ(PropsController::SelectPropsData(1), nullptr);
    EXPECT_EQ(PropsController::SelectPropsData(HintKind::HINT), nullptr);
    EXPECT_TRUE(user_->m_propsList.empty());
}

TEST_F(PropsControllerTest, WithoutTheContainerNothingIsFoundAndTheMisuseIsLogged) {
    // Destroyed at once and not at the end of the frame, so the next call already runs without the
    // container.
    engine::GameObject::DestroyImmediate(user_->GetGameObject());
    user_ = nullptr;
    EXPECT_EQ(PropsController::SelectPropsData(1), nullptr);
    DataStruct::PropsData given;
    given.m_id = 1;
    PropsController::UpdatePropsData(given);
    EXPECT_FALSE(PreferenceStore::HasKey("GameCoreData"));
    EXPECT_TRUE(log_.Has(LogLevel::Error, "needs the UserDataContainer"));
}

}  // namespace
