// A problem that lasts is told once, not at every use: a damaged table or
// image archive while the screens keep asking for what it lost, a disk
// that refuses every save (then once more when saving works again), and a
// level manifest with nothing to play, whose main screen says so on Play.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "data/save_manager.h"
#include "economy/store_dialog.h"
#include "engine/assets/file_system.h"
#include "engine/assets/paths.h"
#include "engine/prefs/preference_store.h"
#include "guide/home_story.h"
#include "guide/tip_manager.h"
#include "play/game_driver.h"
#include "puzzle/game_controller.h"
#include "screens/ui_controller.h"
#include "shell/game_screen_dialog.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

// Lines above info that say the same thing more than once.
std::vector<std::string> Repeated(const testsupport::LogCapture& log) {
    std::map<std::string, int> seen;
    std::vector<std::string> repeated;
    for (const auto& entry : log.Entries())
        if (entry.level != LogLevel::Info && ++seen[entry.text] == 2) repeated.push_back(entry.text);
    return repeated;
}

// ---- Damaged content ----

struct DamagedContent {
    const char* name;
    const char* file;  // under the assets root
    // Changes the file's bytes.
    std::string (*damage)(const std::string& whole);
    const char* consequence;  // a piece of the lines that follow from the damage
    int consequenceLines;     // how many of them there may be
};

void PrintTo(const DamagedContent& c, std::ostream* out) { *out << c.name; }

std::string Garbage(const std::string& whole) {
    std::mt19937 random(11);
    std::string bytes(whole.size(), '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    return bytes;
}

std::string CutInHalf(const std::string& whole) { return whole.substr(0, whole.size() / 2); }

// The archive's index stays readable; the entries in its middle fail their
// checks one by one.
std::string ScrambledMiddle(const std::string& whole) {
    std::string bytes = whole;
    for (size_t i = bytes.size() / 4; i < bytes.size() / 2; ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) * 7 + 3);
    return bytes;
}

class GameSaidOnce : public playtest::GameRun, public ::testing::WithParamInterface<DamagedContent> {
protected:
    void SetUp() override {
        GameRun::SetUp();
        builtStreaming_ = Paths::StreamingAssetsPath();
    }
    void TearDown() override {
        FileSystem::ClearInjectedFailures();
        Paths::SetStreamingAssetsPath(builtStreaming_);
        GameRun::TearDown();
    }

    // The built assets copied whole, with one file damaged.
    void StartDamaged(const std::string& file, std::string (*damage)(const std::string& whole)) {
        namespace fs = std::filesystem;
        fs::copy(DOVIK_ASSETS_DIR, assets_.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const std::string whole = assets_.Read(file);
        ASSERT_FALSE(whole.empty()) << file;
        std::ofstream(assets_ / file, std::ios::binary | std::ios::trunc) << damage(whole);
        Paths::SetAssetsRoot(assets_.Path());
        Paths::SetStreamingAssetsPath(assets_ / "StreamingAssets");
        StartFromSplash();
    }

    std::string builtStreaming_;
    testsupport::TempFolder assets_;
};

TEST_P(GameSaidOnce, DamagedContentIsToldOnceHoweverOftenTheScreensUseWhatItLost) {
    const DamagedContent& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartDamaged(c.file, c.damage));
    // The screens ask for their pictures again at each opening.
    if (HomeStory* story = GameObject::FindObjectOfType<HomeStory>()) story->CloseDialog();
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    ASSERT_NE(hub, nullptr);
    auto* store = hub->m_storeDialog ? hub->m_storeDialog->GetComponent<StoreDialog>() : nullptr;
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < 3; ++i) {
        store->OpenDialog();
        Step(10);
        store->OnClickClose();
        Step(10);
    }
    SaveScreenshot(std::string("said_once_") + c.name);

    const std::vector<std::string> repeated = Repeated(log_);
    EXPECT_TRUE(repeated.empty()) << repeated.size() << " lines said again, the first: " << repeated[0];
    EXPECT_GE(log_.Count(LogLevel::Warning, c.consequence), 1) << "the damage was told";
    EXPECT_LE(log_.Count(LogLevel::Warning, c.consequence), c.consequenceLines);
}

INSTANTIATE_TEST_SUITE_P(
    Game, GameSaidOnce,
    ::testing::Values(
        // The pictures lose their ids: every screen asks for them by name.
        DamagedContent{"image_table_garbage", "databin/imageItem.csv", Garbage, "GetImageResource error", 200},
        DamagedContent{"archive_scrambled", "StreamingAssets/res.bin", ScrambledMiddle, "GetImageResource error",
                       200},
        // The second mode's nodes of the categories cut away: one line for all.
        DamagedContent{"category_table_cut", "databin/categoryItem.csv", CutInHalf, "databin/gameCopyItem", 1}),
    [](const ::testing::TestParamInfo<DamagedContent>& info) { return std::string(info.param.name); });

// ---- A disk that refuses every save ----

TEST_F(GameSaidOnce, ADiskThatRefusesEverySaveIsToldWhenItStartsAndWhenItEnds) {
    // Past the first level's guides.
    data_.Write("save.json", R"({"save": {"version": 2, "last_completed_level_number": 5}})");
    StartGame();
    if (HomeStory* story = GameObject::FindObjectOfType<HomeStory>()) story->CloseDialog();
    GameController* game = GameController::Instance();
    ASSERT_NE(game, nullptr);
    SaveManager* saves = SaveManager::Instance();
    ASSERT_NE(saves, nullptr);
    log_.Clear();

    // Full: every write from now on fails.
    FileSystem::InjectWriteFailure(WriteStep::Write, 1'000'000);
    TapPath("MainCanvas/screens/main/menu/play_button");
    ASSERT_TRUE(PlayingLevel(*game, 6));
    ASSERT_TRUE(FramesUntil([&] { return game->ValidWords() != nullptr; })) << "the word list never loaded";
    const auto& words = game->CurrentActiveLevel()->levelData->Words();
    ASSERT_GE(words.size(), 2u);
    DragWord(*game->letterWheel, words[0]->Word());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(saves->WriteSaveFile());
        PreferenceStore::SetInt("said-once-probe", i);
        EXPECT_FALSE(PreferenceStore::Save());
        Step(90);  // the preference writer tries again on its own
    }
    World::Get().NotifyPause(true);
    World::Get().NotifyPause(false);
    // The save waits for the preference file, which fails first and says so.
    EXPECT_EQ(log_.Count(LogLevel::Error, {"prefs.json", "could not save"}), 1);
    EXPECT_EQ(log_.Count(LogLevel::Error, "could not"), 1) << "one line for the whole failing stretch";
    EXPECT_EQ(log_.Count(LogLevel::Info, "again"), 0);

    // Room again: the next save says so, once.
    FileSystem::ClearInjectedFailures();
    DragWord(*game->letterWheel, words[1]->Word());
    EXPECT_TRUE(saves->WriteSaveFile());
    PreferenceStore::SetInt("said-once-probe", 9);
    EXPECT_TRUE(PreferenceStore::Save());
    Step(90);
    EXPECT_TRUE(saves->WriteSaveFile());
    EXPECT_EQ(log_.Count(LogLevel::Info, {"prefs.json", "is saved again"}), 1);
    EXPECT_EQ(log_.Count(LogLevel::Info, "again"), 1);
    EXPECT_EQ(log_.Count(LogLevel::Error, "could not"), 1) << "nothing more failed";
}

// ---- A level manifest with nothing to play ----

TEST_F(GameSaidOnce, AManifestWithNoPacksIsToldOnceAndPlaySaysWhyInsteadOfAnEmptyBoard) {
    ASSERT_NO_FATAL_FAILURE(StartDamaged("levels/manifest.json", [](const std::string&) -> std::string {
        return R"({"packInfos": []})";
    }));
    if (HomeStory* story = GameObject::FindObjectOfType<HomeStory>()) story->CloseDialog();
    Step(30);
    EXPECT_EQ(log_.Count(LogLevel::Error, {"levels/manifest lists no packs", "no levels to play"}), 1);

    TapPath("MainCanvas/screens/main/menu/play_button");
    Step(10);
    EXPECT_EQ(playtest::CurrentScreen(), "main") << "no empty puzzle screen";
    TipManager* tips = TipManager::GetInstance();
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(tips->m_tipsText && tips->m_tipsText->GetGameObject()->ActiveInHierarchy()) << "no tip shown";
    EXPECT_EQ(tips->m_tipsText->GetText(), UIController::kNoLevelsTip);
    SaveScreenshot("said_once_no_levels_play");
    EXPECT_EQ(GameController::Instance()->CurrentActiveLevel(), nullptr);
    EXPECT_TRUE(Repeated(log_).empty());
}

}  // namespace
