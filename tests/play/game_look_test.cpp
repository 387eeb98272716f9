// How the game looks to a player, headless, on the built art: the splash,
// the main screen's labels, the first level with its guide, and the praise
// and tap prompt of a later level. Each state is saved as a screenshot and
// read back from the pixels where that is what the player sees.

#include <nlohmann/json.hpp>

#include "engine/app/input.h"
#include "engine/render/screenshot.h"
#include "guide/home_story.h"
#include "secondmode/start_game_copy_dialog.h"
#include "guide/new_user_guide.h"
#include "play/game_driver.h"
#include "puzzle/game_controller.h"
#include "puzzle/level_data.h"
#include "puzzle/selected_letters.h"
#include "puzzle/word_board_cell.h"
#include "scenes/scenes.h"
#include "screens/contny_effect_dialog.h"
#include "screens/tap_to_continue_dialog.h"
#include "shell/game_screen_dialog.h"
#include "shell/splash_window.h"
#include "support/screen_sample.h"
#include "support/wheel_drag.h"

using namespace engine;
using playtest::CurrentScreen;
using testsupport::LabelContrast;
using testsupport::Overlaps;
using testsupport::ScreenRect;

namespace {

constexpr float kMinContrast = 3;

class GameLook : public playtest::GameDriver {
protected:
    // The main screen with the install day's home story put away.
    void StartAtTheMenu() {
        StartFromSplash();
        if (HomeStory* story = GameObject::FindObjectOfType<HomeStory>()) story->CloseDialog();
        // A player past the second mode's level meets its entry dialog first.
        if (auto* entry = GameObject::FindObjectOfType<StartGameCopyDialog>()) entry->OcClickClose();
        Step(10);
    }

    GameController& PlayFromTheMenu() {
        TapPath("MainCanvas/screens/main/menu/play_button");
        EXPECT_TRUE(FramesUntil([] { return CurrentScreen() == "game"; }));
        GameController* game = GameController::Instance();
        EXPECT_TRUE(game && game->CurrentActiveLevel());
        EXPECT_TRUE(FramesUntil([&] { return game->ValidWords() != nullptr; })) << "the word list never loaded";
        Step(30);
        return *game;
    }

    float Contrast(Text& label) { return LabelContrast(label, [this] { Frame(); }); }

    Text& LabelAt(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        EXPECT_NE(go, nullptr) << "no object at " << path;
        Text* text = go ? go->GetComponent<Text>() : nullptr;
        EXPECT_NE(text, nullptr) << path << " has no text";
        return *text;
    }

    // The praise, when it shows now, lies over none of the board's cells.
    void ExpectPraiseOffTheBoard(const std::string& word) {
        GameObject* praise = GameScreenDialog::GetInstance()->m_contnyEffectDialog.Get();
        if (!praise->GetComponent<ContnyEffectDialog>()->IsShowing()) return;
        std::vector<WordBoardCell*> cells;
        GameObject::FindObjectsOfType(cells);
        ASSERT_FALSE(cells.empty());
        for (WordBoardCell* cell : cells)
            EXPECT_FALSE(Overlaps(ScreenRect(praise), ScreenRect(cell->GetGameObject())))
                << "the praise after \"" << word << "\" covers the cell at " << cell->GetGameObject()->Name();
    }
};

TEST_F(GameLook, SplashShowsThePicturesTitleAloneOverARoundedBar) {
    scenes::RegisterScenes();
    SceneManager::LoadSceneNow("SplashScene");
    SplashWindow* splash = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        splash = GameObject::FindObjectOfType<SplashWindow>();
        return splash && splash->m_state == SplashLoadState::SS_REAL_LOADING &&
               splash->m_loadbar->GetFillAmount() >= 0.5f;
    })) << "the loading bar never reached half way";
    Frame();
    SaveScreenshot("look_splash_loading");

    // The loading picture carries the game's logo; nothing else names it.
    ASSERT_NE(splash->m_background->GetSprite(), nullptr) << "the loading picture did not arrive";
    std::vector<Text*> labels;
    splash->GetGameObject()->GetComponentsInChildren(labels);
    for (Text* label : labels)
        EXPECT_EQ(label->GetText().find("Dovik"), std::string::npos) << "a label repeats the title";

    // One full column of the fill a bar's height in from its left end: a
    // rounded bar has left its rounding behind there, a stretched disc has not.
    auto frame = Screenshot::Capture();
    ASSERT_TRUE(frame.Ok()) << frame.Reason();
    const Vec4 fill = ScreenRect(splash->m_loadbar->GetGameObject());
    const int x = int(fill.x + (fill.w - fill.y));
    int filled = 0, pixels = 0;
    for (int y = int(fill.y) + 1; y < int(fill.w) - 1; ++y, ++pixels) {
        Color32 c = frame->GetPixel(x, frame->Height() - 1 - y);
        filled += c.r > 200 && c.g > 140 && c.b < 130;  // the bar's honey
    }
    ASSERT_GT(pixels, 0);
    EXPECT_GE(filled, pixels * 9 / 10) << filled << " of " << pixels << " pixels of the column are the bar's";
    EXPECT_GE(Contrast(*splash->m_loadingText), kMinContrast) << "the percentage";
}

TEST_F(GameLook, MainScreenLabelsStandOutFromWhatLiesBehindThem) {
    StartAtTheMenu();
    SaveScreenshot("look_main_menu");
    const std::string menu = "MainCanvas/screens/main/menu/";
    for (const char* path : {"home_story/caption", "free_coins/caption", "play_button/label",
                             "feature_icons/daily/caption", "feature_icons/quests/caption",
                             "feature_icons/level_list/caption", "feature_icons/spin/caption"}) {
        SCOPED_TRACE(path);
        EXPECT_GE(Contrast(LabelAt(menu + path)), kMinContrast);
    }
}

TEST_F(GameLook, FirstLevelsGuideTipFitsItsPillClearOfTheSpelledWordAndThePraiseClearOfTheBoard) {
    StartAtTheMenu();
    GameController& game = PlayFromTheMenu();
    ASSERT_EQ(game.CurrentActiveLevel()->levelData->LevelNumber, 1);
    NewUserGuide* guide = NewUserGuide::GetInstance();
    ASSERT_TRUE(guide && guide->m_tipObj && guide->m_tipObj->ActiveInHierarchy()) << "the first-level guide is not up";
    GameObject* tip = guide->m_tipObj.Get();
    Text* tipText = tip->GetComponentInChildren<Text>();
    ASSERT_NE(tipText, nullptr);
    EXPECT_LE(tipText->PreferredWidth(), RectOf(tip)->GetRect().width - 60) << "the tip's text runs past its pill";
    EXPECT_GE(Contrast(*tipText), kMinContrast) << "the tip";

    // A word held on the wheel, not yet released.
    auto points = testsupport::WheelPointsFor(*game.letterWheel, "TO");
    ASSERT_EQ(points.size(), 2u);
    Input::PressPointer(points[0]);
    Frame();
    Input::MovePointer(points[1]);
    Step(10);
    SaveScreenshot("look_level1_spelling");
    SelectedLetters* preview = game.selectedLetters.Get();
    ASSERT_EQ(preview->selectedLettersText->GetText(), "TO");
    EXPECT_FALSE(Overlaps(ScreenRect(preview->GetGameObject()), ScreenRect(tip))) << "the tip's pill covers the word";
    Input::ReleasePointer(points[1]);
    Frame();

    DragWord(*game.letterWheel, "ON");
    Step(15);
    ASSERT_TRUE(GameScreenDialog::GetInstance()->m_contnyEffectDialog->GetComponent<ContnyEffectDialog>()->IsShowing())
        << "two words in a row bring no praise";
    SaveScreenshot("look_level1_praise");
    ExpectPraiseOffTheBoard("ON");
}

TEST_F(GameLook, LaterLevelPraisesEveryRunOffTheBoardAndItsTapPromptReads) {
    // A player well on: the screen has all its buttons and a big board.
    data_.Write("save.json",
                nlohmann::json{{"save", {{"version", 2}, {"last_completed_level_number", 499}}}}.dump());
    StartAtTheMenu();
    GameController& game = PlayFromTheMenu();
    auto level = game.CurrentActiveLevel();
    ASSERT_EQ(level->levelData->LevelNumber, 500);
    const auto& words = level->levelData->Words();
    ASSERT_GE(words.size(), 4u) << "too few words for an Excellent";
    for (size_t i = 0; i < words.size(); ++i) {
        DragWord(*game.letterWheel, words[i]->Word());
        if (i + 1 == words.size()) break;  // the last word ends the level
        Step(15);
        if (i == 1) SaveScreenshot("look_praise_good");
        if (i == 3) SaveScreenshot("look_praise_excellent");
        ExpectPraiseOffTheBoard(words[i]->Word());
    }
    TapToContinueDialog* tap = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        tap = GameObject::FindObjectOfType<TapToContinueDialog>();
        return tap && tap->m_tapToContinueObj->ActiveInHierarchy();
    }, 300)) << "no tap-to-continue window";
    Step(10);
    SaveScreenshot("look_tap_to_continue");
    EXPECT_GE(Contrast(*tap->m_tapToContinueObj->GetComponentInChildren<Text>()), kMinContrast);
    GameObject* disc = GameObject::Find("MainCanvas/screens/game/letter_wheel/disc");
    ASSERT_NE(disc, nullptr);
    EXPECT_FALSE(Overlaps(ScreenRect(tap->m_tapToContinueObj.Get()), ScreenRect(disc)))
        << "the prompt lies over the wheel's letters";
    // The banner stands clear of the board it praises, and of its prompt.
    const Vec4 banner = ScreenRect(tap->m_coolBgImg->GetGameObject());
    EXPECT_FALSE(Overlaps(banner, ScreenRect(tap->m_tapToContinueObj.Get()))) << "the prompt lies on the banner";
    std::vector<WordBoardCell*> cells;
    GameObject::FindObjectsOfType(cells);
    ASSERT_FALSE(cells.empty());
    for (WordBoardCell* cell : cells)
        EXPECT_FALSE(Overlaps(banner, ScreenRect(cell->GetGameObject())))
            << "the banner covers the cell at " << cell->GetGameObject()->Name();
}

}  // namespace
