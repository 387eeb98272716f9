// Whole-puzzle runs on the built level set: the first 30 levels are played
// to completion by dragging across the wheel's tiles through the real
// pointer path, then the game "restarts" on the same data folder and finds
// the progress and coins as they were.

#include <map>
#include <set>

#include "data/save_manager.h"
#include "data/user_data_container.h"
#include "data/user_level_data_manager.h"
#include "engine/app/input.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_clip.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/event_system.h"
#include "puzzle/game_controller.h"
#include "puzzle/level_data.h"
#include "puzzle/letter_wheel.h"
#include "puzzle/puzzle_scene.h"
#include "shell/game_screen_dialog.h"
#include "shell/sound_controller.h"
#include "support/temp_folder.h"
#include "support/ui_fixture.h"
#include "support/wheel_drag.h"

using namespace engine;

namespace {

class PuzzlePlay : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Paths::SetPersistentDataPath(data_.Path());
        PreferenceStore::ResetForTesting();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        UITest::TearDown();
        PreferenceStore::ResetForTesting();
    }

    // The puzzle screen as the main scene holds it, on the built content.
    void StartGame() {
        GameObject* services = GameObject::Create("Services");
        services->AddComponent<UserDataContainer>()->m_showGuideMark = false;
        services->AddComponent<SaveManager>();
        services->AddComponent<GameScreenDialog>();
        services->AddComponent<UserLevelDataManager>();
        screen_ = puzzlescene::BuildScreen(false);
        GameObject* holder = nullptr;
        controller_ = puzzlescene::AttachController(screen_, &holder);
        ASSERT_EQ(puzzlescene::LoadBuiltContent(*controller_), "");
        holder->SetActive(true);
        Frame();
    }

    void Frame() {
        Step();
        Input::EndFrame();
    }

    // Presses the tiles spelling `word` one after another, then lifts.
    void DragWord(const std::string& word) {
        auto points = testsupport::WheelPointsFor(*screen_.wheel, word);
        ASSERT_EQ(points.size(), word.size()) << "the wheel cannot spell " << word;
        testsupport::DragThrough(points, [this] { Frame(); });
    }

    testsupport::TempFolder data_;
    puzzlescene::Screen screen_;
    GameController* controller_ = nullptr;
};

TEST_F(PuzzlePlay, EachJudgementOfAWheelWordPlaysItsSound) {
    StartGame();
    auto* sounds = GameObject::Create("Sounds")->AddComponent<SoundController>();
    for (const char* name : {"word-correct", "word-extra", "word-already-found", "word-invalid", "letter-selected"}) {
        DataStruct::SoundInfo info;
        info.m_name = name;
        info.m_audioClip = AudioClip::FromSamples(name, 22050, 1, std::vector<int16_t>(2205, 0));
        sounds->m_soundClips.push_back(info);
    }
    (void)AudioDevice::Open(AudioBackend::Silent);
    UserDataContainer::Instance()->m_gameSysSetting.m_soundOn = true;
    controller_->StartLevel(1);  // the wheel N, O, T; the board ON, TO, TON
    // The word list arrives from its own thread; wait for it.
    for (int i = 0; i < 600 && !controller_->ValidWords(); ++i) Frame();
    ASSERT_TRUE(controller_->ValidWords());
    auto lastJudgement = [] {
        for (auto it = AudioDevice::PlayLog().rbegin(); it != AudioDevice::PlayLog().rend(); ++it)
            if (it->clip != "letter-selected") return it->clip;
        return std::string();
    };
    DragWord("ON");
    EXPECT_EQ(lastJudgement(), "word-correct");
    DragWord("ON");
    EXPECT_EQ(lastJudgement(), "word-already-found");
    DragWord("NO");
    EXPECT_EQ(lastJudgement(), "word-extra");
    DragWord("NT");
    EXPECT_EQ(lastJudgement(), "word-invalid");
    AudioDevice::Reset();
}

TEST_F(PuzzlePlay, FirstThirtyLevelsPlayThroughTheWheelAndSurviveARestart) {
    StartGame();
    for (int number = 1; number <= 30; ++number) {
        controller_->StartLevel(number);
        auto level = controller_->CurrentActiveLevel();
        ASSERT_NE(level, nullptr) << "level " << number;
        for (const auto& word : level->levelData->Words()) DragWord(word->Word());
        Frame();
        ASSERT_EQ(controller_->LastCompletedLevelNumber(), number) << "level " << number << " did not complete";
    }
    const int coins = controller_->Coins();
    const int points = controller_->GamePoints;
    EXPECT_GT(coins, 0);
    EXPECT_GT(points, 0);

    // The app goes to the background (saves are written), then a new run
    // starts on the same data folder.
    World::Get().NotifyPause(true);
    (void)PreferenceStore::Save();
    World::Reset();
    PreferenceStore::ResetForTesting();
    StartGame();
    EXPECT_EQ(controller_->LastCompletedLevelNumber(), 30);
    EXPECT_EQ(controller_->Coins(), coins);
    EXPECT_EQ(controller_->GamePoints, points);
}

}  // namespace
