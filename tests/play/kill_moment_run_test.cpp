// Confirmed actions cut short by a kill at every moment one could land. An
// action that changes the puzzle save and the user data (or hearts, stars
// and claims of the user data alone) runs with a preference change made just
// before it, so the coalescing writer still holds one back; after each file
// the action writes, the data folder is copied as it stands. A start from
// each copy finds the action whole or not at all, and the copy taken as the
// action ends holds it whole: no kill afterwards can lose or repeat it.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/data_storage_manager.h"
#include "data/save_manager.h"
#include "data/user_data_container.h"
#include "data/user_level_data_manager.h"
#include "economy/granted_purchases.h"
#include "economy/props_controller.h"
#include "economy/purchase_manager.h"
#include "economy/store_dialog.h"
#include "economy/store_item_dialog.h"
#include "engine/assets/file_system.h"
#include "engine/assets/paths.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "foundation/props_records.h"
#include "guide/home_story.h"
#include "play/game_driver.h"
#include "puzzle/game_controller.h"
#include "puzzle/level_save_data.h"
#include "rewards/daily_dialog_base.h"
#include "rewards/get_prize_dialog.h"
#include "rewards/show_prize_dialog.h"
#include "rewards/spin_wheel_dialog.h"
#include "screens/ui_controller.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_no_enough_heart_dialog.h"
#include "secondmode/gc_settlement_dialog.h"
#include "shell/game_screen_dialog.h"

using namespace engine;

namespace {

// The two stored files as a kill would leave them; nullopt for a missing one.
struct DiskState {
    std::optional<std::string> prefs;
    std::optional<std::string> save;
    bool operator<(const DiskState& other) const {
        return std::tie(prefs, save) < std::tie(other.prefs, other.save);
    }
};

std::optional<std::string> ReadFile(const std::string& path) {
    if (!FileSystem::Exists(path)) return std::nullopt;
    auto text = FileSystem::ReadAll(path);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

DiskState Capture(const std::string& folder) {
    return {ReadFile(folder + "/prefs.json"), ReadFile(folder + "/save.json")};
}

// What an action changes, read from the running game: before and after it
// these differ in every value the action moves.
using Probe = std::function<std::vector<int>()>;

int Coins() { return GameController::Instance()->Coins(); }
int Points() { return GameController::Instance()->GamePoints; }
UserDataContainer& User() { return *UserDataContainer::Instance(); }
int Boosters() {
    int sum = 0;
    for (int id = 1; id <= 3; ++id)
        if (const DataStruct::PropsData* booster = PropsController::SelectPropsData(id)) sum += booster->m_count;
    return sum;
}
int Hearts() { return User().m_gameCopySaveData.m_heartNum; }
int Ledger() {
    const std::string text = PreferenceStore::GetString(GrantedPurchases::kPrefKey);
    return int(std::count(text.begin(), text.end(), '\n'));
}
int DailyClaims() { return int(std::count(User().m_getDailyReward.begin(), User().m_getDailyReward.end(), true)); }
int QuestClaims() {
    const auto& quests = User().m_questsCompletedRecords;
    return int(std::count(quests.begin(), quests.end(), true));
}
int Furnished() {
    const auto& m = User().m_homeStoryWealthyData;
    return int(m.bgMark) + m.doorMark + m.windowMark + m.pictureMark + m.firetableMark + m.fireMark + m.carpetMark +
           m.deskMark + m.seatMark + m.lampMark + m.personMark;
}
int StarsOf(int level) {
    auto it = User().m_levelDataInfo.find(level);
    return it == User().m_levelDataInfo.end() ? -1 : it->second.m_starCount;
}
bool Shown(const Ref<GameObject>& go) { return go && go->ActiveInHierarchy(); }
// Letters the board shows of the level in play, or of its saved progress
// after a start.
int ShownLetters(int levelNumber) {
    GameController* game = GameController::Instance();
    std::shared_ptr<LevelData> level;
    for (const auto& pack : game->PackInfos())
        for (const auto& category : pack ? pack->categoryInfos : decltype(pack->categoryInfos){})
            for (const auto& data : category ? category->LevelDatas : decltype(category->LevelDatas){})
                if (data->LevelNumber == levelNumber) level = data;
    auto save = level ? game->GetLevelSaveData(level->Id()) : nullptr;
    if (!save) return 0;
    int shown = 0;
    for (const auto& row : save->CharacterGrid)
        for (char16_t cell : row) shown += cell != LevelSaveData::kHidden && cell != LevelSaveData::kNoCell;
    for (const auto& [word, flags] : save->HintFlags) shown += int(std::count(flags.begin(), flags.end(), true));
    return shown;
}

class KillMomentRun;

// One confirmed action: what it needs first (on the main screen, not yet on
// disk), what it moves, the action itself and what the game shows after it.
struct Action {
    const char* name;
    std::function<void(KillMomentRun&)> setUp;
    Probe probe;
    std::function<void(KillMomentRun&)> act;
    std::function<void(KillMomentRun&)> settle;
};

void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

class KillMomentRun : public playtest::GameRun, public ::testing::WithParamInterface<Action> {
public:
    using GameRun::DragWord;
    using GameRun::FramesUntil;
    using GameRun::PlayingLevel;
    using GameRun::Tap;
    using GameRun::TapPath;
    void Steps(int frames) { Step(frames); }

protected:
    void SetUp() override {
        GameRun::SetUp();
        // A player of some levels, past the first-run guides, with coins to spend.
        data_.Write("save.json", nlohmann::json{{"save", {{"version", 2}, {"last_completed_level_number", 12},
                                                          {"coins", 1000}, {"game_points", 50}}}}
                                     .dump());
    }
    void TearDown() override {
        FileSystem::ObserveWrites(nullptr);
        GameRun::TearDown();
    }

    void StartAsAPlayer() {
        StartGame();
        User().m_firstSendCoinMark = false;
        if (HomeStory* story = GameObject::FindObjectOfType<HomeStory>()) story->CloseDialog();
        Step(30);
    }

    // What the set-up changed reaches the disk before the action starts.
    static void SettleBefore() {
        DataStorageManager::SaveUserData();
        SaveManager::Instance()->WriteSaveFile();
        (void)PreferenceStore::Save();
        PreferenceStore::FinishWriting();
    }

    // Runs `act` with a preference change armed just before it, copying the
    // two files after every write; then reads the game's own after-state
    // (`settle` lets it finish what it shows), starts from each copy, and
    // checks each start finds `probe` as before or as after the action, the
    // copy at the action's end as after.
    void CheckKillMoments(const Action& action) {
        const Probe& probe = action.probe;
        SettleBefore();
        const std::vector<int> before = probe();
        // The writer wrote a moment ago: the action's own change would wait.
        PreferenceStore::SetInt("KillMomentArmed", PreferenceStore::GetInt("KillMomentArmed") + 1);
        Frame();
        PreferenceStore::FinishWriting();

        const std::string folder = data_.Path();
        std::mutex mutex;
        std::vector<DiskState> states{Capture(folder)};
        FileSystem::ObserveWrites([&](const std::string& path) {
            if (std::filesystem::path(path).parent_path() != std::filesystem::path(folder)) return;
            std::lock_guard lock(mutex);
            states.push_back(Capture(folder));
        });
        action.act(*this);
        FileSystem::ObserveWrites(nullptr);
        const DiskState atTheEnd = Capture(folder);
        if (action.settle) action.settle(*this);
        const std::vector<int> after = probe();
        ASSERT_NE(before, after) << "the action changed nothing the probe sees";

        // The process goes as a kill takes it: nothing more is written
        // where the copies came from.
        scratch_.push_back(std::make_unique<testsupport::TempFolder>());
        Paths::SetPersistentDataPath(scratch_.back()->Path());
        World::Reset();
        PreferenceStore::ResetForTesting();

        std::map<DiskState, std::string> moments;
        for (size_t i = 0; i < states.size(); ++i)
            moments.emplace(states[i], i == 0 ? "before the action" : "after its write " + std::to_string(i));
        moments[atTheEnd] = "at the action's end";
        for (const auto& [state, moment] : moments) {
            const std::vector<int> found = StartFrom(state, probe);
            EXPECT_TRUE(found == before || found == after)
                << "a kill " << moment << " leaves " << ::testing::PrintToString(found) << "; before "
                << ::testing::PrintToString(before) << ", after " << ::testing::PrintToString(after);
            if (state.prefs == atTheEnd.prefs && state.save == atTheEnd.save) {
                EXPECT_EQ(found, after) << "the action is not on disk whole as it ends";
            }
        }
    }

    std::vector<int> StartFrom(const DiskState& state, const Probe& probe) {
        scratch_.push_back(std::make_unique<testsupport::TempFolder>());
        const testsupport::TempFolder& copy = *scratch_.back();
        if (state.prefs) copy.Write("prefs.json", *state.prefs);
        if (state.save) copy.Write("save.json", *state.save);
        Paths::SetPersistentDataPath(copy.Path());
        PreferenceStore::ResetForTesting();
        StartFromSplash();
        std::vector<int> found = GameController::Instance() ? probe() : std::vector<int>{};
        // Left as a kill leaves it, so the next start sees only its own copy.
        scratch_.push_back(std::make_unique<testsupport::TempFolder>());
        Paths::SetPersistentDataPath(scratch_.back()->Path());
        World::Reset();
        PreferenceStore::ResetForTesting();
        return found;
    }

public:
    // A prize taken free in the claim dialog; its grant waits for OK.
    void TakeOfferedPrize() {
        GameScreenDialog* hub = GameScreenDialog::GetInstance();
        ASSERT_TRUE(FramesUntil([hub] { return Shown(hub->m_getPrizeDialog); }, 120)) << "no claim dialog";
        Step(3 * 60);  // the free take comes after 2 s
        auto* claim = hub->m_getPrizeDialog->GetComponent<GetPrizeDialog>();
        ASSERT_TRUE(Shown(claim->m_btnGetObj));
        Tap(claim->m_btnGetObj.Get());
        ASSERT_TRUE(FramesUntil([hub] { return Shown(hub->m_showPrizeDialog); }, 120)) << "no grant dialog";
        Step(20);
    }
    void ConfirmGrant() {
        Tap(GameScreenDialog::GetInstance()->m_showPrizeDialog->GetComponent<ShowPrizeDialog>()->m_okBtnObj.Get());
    }

protected:
    std::vector<std::unique_ptr<testsupport::TempFolder>> scratch_;
};

TEST_P(KillMomentRun, LeavesTheActionWholeOrNotAtAll) {
    ASSERT_NO_FATAL_FAILURE(StartAsAPlayer());
    ASSERT_NO_FATAL_FAILURE(GetParam().setUp(*this));
    CheckKillMoments(GetParam());
}

void OpenDailyPrize(KillMomentRun& run) {
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    hub->OnClickDaily();
    run.Steps(30);
    DailyDialogBase* daily = nullptr;
    for (const auto& go : {hub->m_dailyDialog, hub->m_dailyDialogV2})
        if (Shown(go)) daily = go->GetComponent<DailyDialogBase>();
    ASSERT_NE(daily, nullptr) << "no daily dialog";
    daily->OnClickGetPrize();
    run.TakeOfferedPrize();
}

void OpenQuestPrize(KillMomentRun& run) {
    GameScreenDialog::GetInstance()->OpenGetPrizeDialog(
        PropsRecords::Prize(PropsRecords::kCoinsId, 30), PropsRecords::Prize(-1, 0),
        int(GameConstants::PrizeSource::QUESTS), nullptr, [] { User().m_questsCompletedRecords[0] = true; });
    run.TakeOfferedPrize();
}

// A spin's prize: the grant counts the spin as the wheel's own step does.
void OpenSpinPrize(KillMomentRun& run) {
    GameScreenDialog::GetInstance()->OpenShowPrizeDialog(PropsRecords::Prize(2, 2), std::nullopt,
                                                         [] { ++User().m_totalSpinTimes; });
    run.Steps(20);
}

void OpenStore(KillMomentRun& run) {
    ASSERT_TRUE(run.FramesUntil([] { return PurchaseManager::IsInitialized(); })) << "the store never got ready";
    run.TapPath("MainCanvas/screens/main/menu/store/plate");
    ASSERT_TRUE(run.FramesUntil([] { return StoreDialog::GetInstance() != nullptr; }, 60));
    run.Steps(30);
}

void BuyPackFive(KillMomentRun& run) {
    StoreItemDialog* row = nullptr;
    for (auto& go : StoreDialog::GetInstance()->m_storeItemObjs)
        if (auto* item = go ? go->GetComponent<StoreItemDialog>() : nullptr; item && item->m_itemInfo.m_id == 5)
            row = item;
    ASSERT_NE(row, nullptr);
    const int ledger = Ledger();
    row->m_buyBtn->onClick.Invoke();
    ASSERT_TRUE(run.FramesUntil([ledger] { return Ledger() != ledger; }, 300)) << "the purchase never finished";
}

constexpr int kLevel = 13;

// The next level in play with its first word found, or every word but its last.
void PlayNextLevel(KillMomentRun& run, bool allButTheLast) {
    GameController* game = GameController::Instance();
    UIController::Instance()->OnMainScreenPlayClicked();
    ASSERT_TRUE(run.PlayingLevel(*game, kLevel));
    ASSERT_TRUE(run.FramesUntil([game] { return game->ValidWords() != nullptr; })) << "the word list never loaded";
    const auto& words = game->CurrentActiveLevel()->levelData->Words();
    const size_t found = allButTheLast ? words.size() - 1 : 1;
    for (size_t i = 0; i < found; ++i) run.DragWord(*game->letterWheel, words[i]->Word());
}

INSTANTIATE_TEST_SUITE_P(
    ConfirmedActions, KillMomentRun,
    ::testing::Values(
        Action{"HeartRefill",
               [](KillMomentRun&) {
                   User().m_gameCopySaveData.m_heartNum = 0;
                   User().m_gameCopyData.m_heartCount = 0;
                   User().m_gameCopySaveData.m_heartTimeStart = Clock::LocalNow();
               },
               [] { return std::vector<int>{Coins(), Hearts()}; },
               [](KillMomentRun&) {
                   GameCopyMain::GetInstance()->m_gcNoEnoughHeartDialog->GetComponent<GcNoEnoughHeartDialog>()
                       ->OnClickBuyHeart();
               },
               {}},
        Action{"SecondModeHeartLost",
               [](KillMomentRun&) {
                   User().m_gameCopySaveData.m_heartNum = 3;
                   User().m_gameCopyData.m_heartCount = 3;
               },
               [] { return std::vector<int>{Hearts()}; },
               [](KillMomentRun&) { GameCopyMain::GetInstance()->ShowHeartData(); }, {}},
        Action{"DailyPrize", OpenDailyPrize, [] { return std::vector<int>{Coins(), Boosters(), DailyClaims()}; },
               [](KillMomentRun& run) { run.ConfirmGrant(); }, {}},
        Action{"QuestClaim", OpenQuestPrize, [] { return std::vector<int>{Coins(), QuestClaims()}; },
               [](KillMomentRun& run) { run.ConfirmGrant(); }, {}},
        Action{"SpinPrize", OpenSpinPrize, [] { return std::vector<int>{Boosters(), User().m_totalSpinTimes}; },
               [](KillMomentRun& run) { run.ConfirmGrant(); }, {}},
        Action{"FurnishingBought",
               [](KillMomentRun& run) {
                   for (int level = 1; level <= 5; ++level)
                       UserLevelDataManager::GetInstance()->InsertLevelData({level, 0, 3, false});
                   GameScreenDialog::GetInstance()->ShowHomeStoryDialog();
                   run.Steps(60);
               },
               [] { return std::vector<int>{User().m_usedStarCount, Furnished()}; },
               [](KillMomentRun&) { GameObject::FindObjectOfType<HomeStory>()->OnClickBtnObj(0); }, {}},
        Action{"Settlement",
               [](KillMomentRun& run) {
                   // A won level at the saved place pays its points.
                   auto& place = User().m_gameCopyData;
                   place.m_cateIndex = User().m_gameCopySaveData.m_cateIndexLast;
                   place.m_copyLevelIndex = User().m_gameCopySaveData.m_copyLeveIndexLast;
                   GameObject* dialog = GameCopyMain::GetInstance()->m_gcSettlementDialog.Get();
                   dialog->SetActive(true);
                   dialog->GetComponent<GcSettlementDialog>()->LoadData(40);
                   run.Steps(60);
               },
               [] { return std::vector<int>{Points()}; },
               [](KillMomentRun&) {
                   GameObject* dialog = GameCopyMain::GetInstance()->m_gcSettlementDialog.Get();
                   dialog->GetComponent<GcSettlementDialog>()->OnClickPlayOn();
               },
               {}},
        Action{"StorePurchase", OpenStore, [] { return std::vector<int>{Coins(), Boosters(), Ledger()}; }, BuyPackFive,
               {}},
        Action{"SpinGift",
               [](KillMomentRun&) { User().m_totalSpinTimes = SpinWheelDialog::GIFT_SPIN_TIME + 1; },
               [] { return std::vector<int>{Coins(), User().m_totalSpinTimes}; },
               [](KillMomentRun&) {
                   GameScreenDialog::GetInstance()->m_spinDialog->GetComponent<SpinWheelDialog>()->StartCoinsEffect();
               },
               {}},
        // One word found: no single letter completes another.
        Action{"HintPaid", [](KillMomentRun& run) { PlayNextLevel(run, false); },
               [] { return std::vector<int>{Coins(), Boosters(), ShownLetters(kLevel)}; },
               [](KillMomentRun&) { GameController::Instance()->ShowHint(); }, {}},
        Action{"LevelCompletedWithItsStars", [](KillMomentRun& run) { PlayNextLevel(run, true); },
               [] {
                   return std::vector<int>{GameController::Instance()->LastCompletedLevelNumber(), Points(),
                                           StarsOf(kLevel)};
               },
               [](KillMomentRun& run) {
                   GameController* game = GameController::Instance();
                   run.DragWord(*game->letterWheel, game->CurrentActiveLevel()->levelData->Words().back()->Word());
               },
               // The popup shows the stars the completion earned.
               [](KillMomentRun& run) {
                   ASSERT_TRUE(run.FramesUntil([] { return StarsOf(kLevel) > 0; }, 900))
                       << "the popup never gave the stars";
               }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
