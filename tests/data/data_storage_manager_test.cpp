// The user data snapshot across starts: first start, same-day and later-day
// starts, repaired and damaged snapshots, and a whole restart.

#include <gtest/gtest.h>

#include "ads/ads_manager.h"
#include "data/base64.h"
#include "data/save_manager.h"
#include "data/snapshot_writer.h"
#include "data_fixture.h"
#include "foundation/prefs_date_util.h"

using engine::LogLevel;
using engine::PreferenceStore;
using Keys = GameConstants::PrefKeys;

namespace datatest {
namespace {

using DataStorageManagerTest = DataTest;

// The puzzle's coins, kept in the puzzle save file as the game controller does.
class CoinKeeper : public engine::Component, public ISaveable {
    // The restart test sets coins on one keeper, then reads the number back through a new
    // SaveManager with no keeper registered, so the value has to come from the stored file.
    ENGINE_COMPONENT(CoinKeeper)
    int coins = 0;
    // This is the key the restart test later passes to LoadSave; change one and the other must
    // follow, or the lookup gives null.
    std::string SaveId() const override { return "puzzle"; }
    // The inner braces form a name and value pair, so the result is a JSON object: with 1250 coins
    // it is {"coins": 1250}, not an array.
    nlohmann::ordered_json Save() override { return {{"coins", coins}}; }
};

// Stores a snapshot as an older build would have written it.
void StoreSnapshot(const DataSerializeContainer& snapshot) {
    // The preference holds text while Serialize gives raw bytes, hence the Base64 step. Tests that
    // read the snapshot back decode it in the same way first.
    PreferenceStore::SetString(Keys::GAME_CORE_DATA, Base64::Encode(snapshot.Serialize()));
}

// Builds a snapshot with music on and the sound flag left alone. The same-day test relies on that
// difference to tell loaded values from first-run ones, where both are on. CreateRecords must come
// before the writes through m_sysSetting, which is reached by pointer.
DataSerializeContainer ReturningPlayer(std::string day) {
    DataSerializeContainer s;
    s.CreateRecords();
    s.m_version = 1;
    s.m_todayDayTime = std::move(day);
    s.m_sysSetting->m_isReceiveRewards = true;
    s.m_sysSetting->m_musicOn = true;
    s.m_completedWordsNum = 77;
    return s;
}

// With no stored install day the start counts as the first. The fixture's day is 1 November 2024,
// which is stored in two forms: seconds at midnight and the padded text "20241101".
TEST_F(DataStorageManagerTest, FirstStartGivesFirstRunValuesAndStoresTheInstallDay) {
    AddPriceTable();
    UserDataContainer* c = StartGame();
    EXPECT_EQ(PreferenceStore::GetString(Keys::GAME_INSTALL_DAY), "1730419200");  // 2024-11-01 00:00
    EXPECT_TRUE(c->m_gameSysSetting.m_isFirstGame);
    EXPECT_TRUE(c->m_gameSysSetting.m_musicOn);
    EXPECT_TRUE(c->m_gameSysSetting.m_soundOn);
    EXPECT_EQ(c->m_gameCopySaveData.m_heartNum, 3);
    EXPECT_EQ(c->m_gameCopySaveData.m_cateIndexLast, 1);
    EXPECT_EQ(c->m_chatData.m_freeChatTimes, 3);
    EXPECT_TRUE(c->m_firstSpinWheelMark);
    EXPECT_TRUE(c->m_firstSendCoinMark);
    EXPECT_TRUE(c->m_showGuideMark);
    // An assertion that ends the test, because the next lines index element 2 and a shorter list
    // would be read out of bounds.
    ASSERT_EQ(c->m_propsList.size(), 3u);
    EXPECT_EQ(c->m_propsList[2].m_id, 3);
    EXPECT_FLOAT_EQ(c->m_propsList[2].m_discount, -1);
    // Starting writes the install day and today's date but no snapshot; that waits for a save.
    EXPECT_FALSE(PreferenceStore::HasKey(Keys::GAME_CORE_DATA));
    EXPECT_EQ(PreferenceStore::GetString(Keys::TODAY_DATE), "20241101");
}

// The snapshot's day equals the fixture's day, so the reward flag survives. Sound stays off
// because the snapshot has it off: first-run values are not laid over a loaded player.
TEST_F(DataStorageManagerTest, SameDayStartKeepsTheReceiveRewardsFlag) {
    // 1730332800 is 86400 seconds before the install day of the first-start test, so it stands for
    // 31 October and the player is a returning one.
    PreferenceStore::SetString(Keys::GAME_INSTALL_DAY, "1730332800");
    StoreSnapshot(ReturningPlayer("20241101"));
    UserDataContainer* c = StartGame();
    EXPECT_FALSE(c->m_gameSysSetting.m_isFirstGame);
    EXPECT_TRUE(c->m_gameSysSetting.m_isReceiveRewards);
    EXPECT_TRUE(c->m_gameSysSetting.m_musicOn);
    EXPECT_FALSE(c->m_gameSysSetting.m_soundOn);
    EXPECT_EQ(c->m_completedWordsNum, 77);
}

TEST_F(DataStorageManagerTest, StartOnALaterDayClearsTheReceiveRewardsFlag) {
    // The old unpadded day text reads too; 1 November is "2024111".
    for (const char* stored : {"20241031", "20241030", "2024111x"}) {
        // SetUp runs once for the whole test, so each pass clears the world and the preferences
        // itself; otherwise the previous pass's game and snapshot would still be there.
        engine::World::Reset();
        PreferenceStore::ResetForTesting();
        PreferenceStore::SetString(Keys::GAME_INSTALL_DAY, "1730332800");
        StoreSnapshot(ReturningPlayer(stored));
        UserDataContainer* c = StartGame();
        EXPECT_FALSE(c->m_gameSysSetting.m_isReceiveRewards) << stored;
    }
    engine::World::Reset();
    PreferenceStore::ResetForTesting();
    // Without padding the seven digits can be split as 2024-1-11 or 2024-11-1, so they cannot be
    // matched to the current day with certainty.
    StoreSnapshot(ReturningPlayer("2024111"));  // old form, ambiguous: counts as another day
    EXPECT_FALSE(StartGame()->m_gameSysSetting.m_isReceiveRewards);
}

TEST_F(DataStorageManagerTest, StoredSnapshotIsRepairedOnLoad) {
    PreferenceStore::SetString(Keys::GAME_INSTALL_DAY, "1730332800");
    // Quests 10 long, no chat record, an empty booster list, remove-ads on.
    SnapshotWriter w;
    // The record is written field by field because it needs lengths and gaps that a filled
    // container would not have. The 5 is the number of Field calls that follow and must change
    // with them.
    w.BeginRecord("DataSerializeContainer", 5);
    w.Field("m_todayDayTime");
    w.String("20241101");
    w.Field("m_questsCompletedRecords");
    // All ten flags are set, yet all are expected to be false after loading: a quest list of the
    // wrong length is dropped whole rather than cut or padded.
    w.Flags(std::vector<bool>(10, true));
    w.Field("m_propsList");
    w.BeginList("DataStruct.PropsData", 0);
    w.Field("m_removeInterAds");
    w.Bool(true);
    w.Field("m_getDailyReward");
    // A short daily list is treated differently from the quests. Its three flags are kept and the
    // rest filled with false, so index 2 reads true and index 3 false, with one warning giving the
    // stored length.
    w.Flags(std::vector<bool>(3, true));
    PreferenceStore::SetString(Keys::GAME_CORE_DATA, Base64::Encode(w.Bytes()));
    // The ads object exists and shows its banner before the game starts, so the test can see the
    // loaded remove-ads flag both reach it and take the banner down.
    auto* ads = engine::GameObject::Create("ads")->AddComponent<AdsManager>();
    ads->ShowBanner();

    UserDataContainer* c = StartGame();
    for (bool quest : c->m_questsCompletedRecords) EXPECT_FALSE(quest);
    // The snapshot has no chat record, so the counters get the same 3 free chats as on a first
    // start.
    EXPECT_EQ(c->m_chatData.m_freeChatTimes, 3);
    EXPECT_EQ(c->m_chatData.m_lookAdsTimes, 0);
    EXPECT_TRUE(c->m_propsList.empty());
    EXPECT_TRUE(ads->GetRemoveAdsFlag());
    EXPECT_FALSE(ads->IsBannerShow());
    EXPECT_TRUE(c->m_getDailyReward[2]);
    EXPECT_FALSE(c->m_getDailyReward[3]);
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"daily reward flags held 3"}), 1);
}

TEST_F(DataStorageManagerTest, DamagedSnapshotIsKeptAsideThenDeleted) {
    // The first text fails at Base64 decoding; the second decodes but its bytes are no readable
    // snapshot. In the literal, \x09 ends before the g, which is not a hex digit.
    for (const std::string& damaged : {std::string("not base64 at all!"), Base64::Encode("DVSN\x01\x09garbage")}) {
        engine::World::Reset();
        PreferenceStore::ResetForTesting();
        PreferenceStore::SetString(Keys::GAME_INSTALL_DAY, "1730332800");
        PreferenceStore::SetString(Keys::GAME_CORE_DATA, damaged);
        // The log is emptied on each pass so that the count of exactly one warning belongs to this
        // damaged text alone.
        log_.Clear();
        UserDataContainer* c = StartGame();
        DataStorageManager* storage = DataStorageManager::GetInstance();
        EXPECT_EQ(log_.Count(LogLevel::Warning, "Unable to deserialize data for key, deleting......"), 1);
        EXPECT_FALSE(PreferenceStore::HasKey(Keys::GAME_CORE_DATA));
        // A failed load still counts as finished, but there is no snapshot to hand out, so
        // SaveData is empty until the next save.
        EXPECT_TRUE(storage->IsDataLoaded());
        EXPECT_FALSE(storage->SaveData());
        ASSERT_FALSE(storage->KeptDamagedPath().empty());
        // The kept file holds the preference text exactly as it was stored, still encoded, not the
        // decoded bytes.
        EXPECT_EQ(*engine::FileSystem::ReadAll(storage->KeptDamagedPath()), damaged);
        // The install day was there, so no first-run values: the creation values stay.
        EXPECT_FALSE(c->m_gameSysSetting.m_musicOn);
        // A later save writes a new, readable snapshot.
        DataStorageManager::SaveUserData();
        auto bytes = Base64::Decode(PreferenceStore::GetString(Keys::GAME_CORE_DATA));
        ASSERT_TRUE(bytes);
        EXPECT_TRUE(DataSerializeContainer::Deserialize(*bytes));
    }
    // Two damaged snapshots, two kept files: the second never replaces the first.
    EXPECT_TRUE(engine::FileSystem::Exists(engine::Paths::PersistentDataPath() + "/GameCoreData-damaged-1.txt"));
    // The resets between passes clear the world and the preferences but leave the data folder, so
    // the second pass finds number 1 taken and goes on to 2.
    EXPECT_TRUE(engine::FileSystem::Exists(engine::Paths::PersistentDataPath() + "/GameCoreData-damaged-2.txt"));
}

TEST_F(DataStorageManagerTest, TwoSavesInARowDifferOnlyInTheExitTime) {
    AddPriceTable();
    StartGame();
    DataStorageManager::SaveUserData();
    // Copied out so that its exit time can still be compared after the second save.
    DataSerializeContainer first = *DataStorageManager::GetInstance()->SaveData();
    // The clock has to move between the saves, or both would carry the same exit time and the
    // inequality below would fail.
    engine::Clock::Advance(5000);
    DataStorageManager::SaveUserData();
    DataSerializeContainer second = *DataStorageManager::GetInstance()->SaveData();
    EXPECT_NE(first.m_exitTimeAsSecond, second.m_exitTimeAsSecond);
    // With the one expected difference levelled, comparing the serialized bytes checks all the
    // stored fields at once, including their order.
    second.m_exitTimeAsSecond = first.m_exitTimeAsSecond;
    EXPECT_EQ(first.Serialize(), second.Serialize());
}

// The changed values differ from the first-run ones, such as 1 heart against 3 and music off
// against on, so a restart that fell back to defaults would be noticed.
TEST_F(DataStorageManagerTest, StateSurvivesARestart) {
    AddPriceTable();
    UserDataContainer* c = StartGame();
    auto* ads = engine::GameObject::Create("ads")->AddComponent<AdsManager>();
    // Play through changes the way features make them, saving after each.
    c->m_gameSysSetting.m_musicOn = false;
    c->m_propsList[1].m_count = 4;
    c->m_getDailyReward[0] = true;
    c->m_questsCompletedRecords[3] = true;
    c->m_levelDataInfo[1] = {1, 0, 3, false};
    c->m_levelDataInfo[2] = {2, 2, 1, true};
    c->m_gameCopySaveData.m_heartNum = 1;
    c->m_homeStoryWealthyData.doorMark = true;
    c->m_showGuideMark = false;
    // The flag is set on the ads object, not on the container, so the save has to collect it from
    // there.
    ads->SetRemoveAdsFlag(true);
    DataStorageManager::SaveUserData();
    auto* saves = engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
    auto* keeper = engine::GameObject::Create("puzzle")->AddComponent<CoinKeeper>();
    saves->Register(keeper);
    // Set after Register, so the stored 1250 shows that the save is taken at the pause or quit
    // below and not at registration.
    keeper->coins = 1250;
    engine::World::Get().NotifyPause(true);
    engine::World::Get().NotifyQuit();

    // Still 1 November, only later in the day, so the restart does not bring in the changes of a
    // new day.
    SetDay(2024, 11, 1, 18);
    Restart();
    AddPriceTable();
    // Created before the game starts, as in the repair test, so that the loaded remove-ads flag
    // has an object to go to. Pointers from before the restart are not used again.
    auto* ads2 = engine::GameObject::Create("ads")->AddComponent<AdsManager>();
    UserDataContainer* again = StartGame();
    EXPECT_FALSE(again->m_gameSysSetting.m_isFirstGame);
    EXPECT_FALSE(again->m_gameSysSetting.m_musicOn);
    EXPECT_TRUE(again->m_gameSysSetting.m_soundOn);
    ASSERT_EQ(again->m_propsList.size(), 3u);
    EXPECT_EQ(again->m_propsList[1].m_count, 4);
    EXPECT_TRUE(again->m_getDailyReward[0]);
    EXPECT_TRUE(again->m_questsCompletedRecords[3]);
    ASSERT_EQ(again->m_levelDataInfo.size(), 2u);
    EXPECT_EQ(again->m_levelDataInfo.at(2).m_usePropsCount, 2);
    EXPECT_TRUE(again->m_levelDataInfo.at(2).m_hasGetGiftPrizeMark);
    EXPECT_EQ(again->m_gameCopySaveData.m_heartNum, 1);
    EXPECT_TRUE(again->m_homeStoryWealthyData.doorMark);
    EXPECT_FALSE(again->m_showGuideMark);
    EXPECT_TRUE(ads2->GetRemoveAdsFlag());
    auto* savesAgain = engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
    const nlohmann::ordered_json* puzzle = savesAgain->LoadSave("puzzle");
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ((*puzzle)["coins"], 1250);
}

}  // namespace
}  // namespace datatest
