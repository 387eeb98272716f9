// The puzzle screen as the main scene builds it, on the built levels and
// the image archive: both board kinds laid out, a word spelled through the
// wheel by the pointer, a hint bought with a button, and a build with no
// archive at all.

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "data/resource_manager.h"
#include "data/save_manager.h"
#include "data/user_data_container.h"
#include "data/user_level_data_manager.h"
#include "economy/props_controller.h"
#include "engine/app/input.h"
#include "engine/assets/paths.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "puzzle/level_data.h"
#include "rewards/get_free_coins_dialog.h"
#include "scenes/puzzle_screen_builder.h"
#include "scenes/scene_kit.h"
#include "screens/ui_controller.h"
#include "shell/game_screen_dialog.h"
#include "support/built_archive.h"
#include "support/temp_folder.h"
#include "support/ui_fixture.h"
#include "support/wheel_drag.h"
#include "ui/animation_controller.h"
#include "ui/dialog_manager.h"

using namespace engine;

namespace {

// Drives the built puzzle screen end to end: Build puts the services, a canvas and the screen
// together and keeps the handed-over parts in parts_, which the helpers and tests then work on. A
// test usually starts a level, lets the frames settle, acts by pointer or by raising the wheel's
// event, and reads the outcome from the save record, the coins or the button objects. Build must
// come before any helper that uses parts_, and a level must be started before the record is read.
constexpr int kHintPrice = 60;
using HintKind = GameConstants::HintKind;

class PuzzleScreenBuilder : public testsupport::UITest {
protected:
    // Saves go to this test's own temporary folder and the preferences are reset, so progress or
    // coins left by another test cannot change the outcome. The folder is a member, so it outlives
    // TearDown.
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

    // The services the controller talks to, the archive when asked, and the
    // screen in a reference canvas over the shell's background picture.
    void Build(bool withArchive) {
        GameObject* services = GameObject::Create("Services");
        auto* user = services->AddComponent<UserDataContainer>();
        user->m_showGuideMark = false;
        // Prices are 30, 60 and 90 for kinds 1 to 3: the targeted hint, the plain hint and the
        // multi hint. The plain one is what kHintPrice repeats, so change the two together.
        for (int kind = 1; kind <= 3; ++kind) {
            DataStruct::PropsPriceXmlItem row;
            row.m_propsId = kind;
            row.m_propsPrice = 30 * kind;
            user->m_propsPriceItemTable[kind] = row;
        }
        services->AddComponent<SaveManager>();
        services->AddComponent<GameScreenDialog>();
        services->AddComponent<UserLevelDataManager>();
        if (withArchive) {
            auto* resources = services->AddComponent<ResourceManager>();
            // A failed ASSERT leaves only Build, not the test that called it, so later failures in
            // the same test may just follow from this one.
            ASSERT_TRUE(testsupport::LoadBuiltArchive(*resources)) << "the built image archive is missing";
            ASSERT_TRUE(resources->IsLoadingImageComplete());
        }
        GameObject* canvas = CreateUIObject("canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
        // Stands in for the shell's background picture.
        scenes::AddImage(scenes::Fill(canvas, "background"), nullptr, scenes::palette::kPaper);
        GameObject* screen = scenes::Fill(canvas, "game");
        GameObject* holder = GameObject::Create("Puzzle", screen);
        // Kept inactive while the builder attaches components and sets their fields, then switched
        // on below, so that the controller wakes with its parts already in place.
        holder->SetActive(false);
        parts_ = scenes::BuildPuzzleScreen(screen, holder);
        ASSERT_NE(parts_.controller, nullptr);
        holder->SetActive(true);
        Frame();
    }

    // The input frame is closed after the step, so a press or release made just before the call is
    // there for this step to read.
    void Frame() {
        Step();
        Input::EndFrame();
    }
    // Sixty frames give the layout and the running animations time to come to rest before
    // positions are read or a picture is taken.
    void Settle() {
        for (int i = 0; i < 60; ++i) Frame();
    }
    // The list arrives on its own time, so frames are stepped until it is there instead of a fixed
    // number. The deadline uses the real clock, not game time, and the short sleep gives a loading
    // thread room to run.
    void WaitForWordList() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!parts_.controller->ValidWords() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE(parts_.controller->ValidWords()) << "the word list never arrived";
    }

    // The number of the first built level whose board is a list (or grid).
    int FirstLevel(bool grid) {
        int number = 0;
        const auto& packs = parts_.controller->PackInfos();
        for (size_t p = 0; p < packs.size(); ++p)
            for (size_t c = 0; c < packs[p]->categoryInfos.size(); ++c)
                for (size_t l = 0; l < packs[p]->categoryInfos[c]->levelFiles.size(); ++l) {
                    // Counted before the level is read, so one that cannot be loaded still uses up
                    // its number and later ones stay in line with StartLevel. With 5 files in the
                    // first category, the first file of the second is number 6.
                    ++number;
                    auto level = parts_.controller->GetLevelData(int(p), int(c), int(l));
                    if (level && level->IsGrid() == grid) return number;
                }
        // Level numbers start at 1, so 0 can stand for no such board; callers check for it before
        // starting a level.
        return 0;
    }

    // Press and release each get a frame of their own, so the button sees them as two separate
    // events.
    void Tap(GameObject* go) {
        Vec2 p;
        ASSERT_TRUE(EventSystem::ScreenCenterOf(go, p)) << go->Name() << " is not on screen";
        Input::PressPointer(p);
        Frame();
        Input::ReleasePointer(p);
        Frame();
    }

    // Presses the tiles spelling `word` one after another, then lifts.
    void DragWord(const std::string& word) {
        // One point per letter is expected; a shorter list means that some letter has no tile, and
        // the drag would spell another word.
        auto points = testsupport::WheelPointsFor(*parts_.controller->letterWheel, word);
        ASSERT_EQ(points.size(), word.size()) << "the wheel cannot spell " << word;
        testsupport::DragThrough(points, [this] { Frame(); });
    }

    // The hub given the screen's props bar, as the main scene wires it.
    GameScreenDialog* WireHub() {
        GameScreenDialog* hub = GameScreenDialog::GetInstance();
        hub->m_hintTargetBtnObj = parts_.hintTargetBtn;
        hub->m_hintBtnObj = parts_.hintBtn;
        hub->m_hintMultiBtnObj = parts_.hintMultiBtn;
        // Order matters: the hub's effect id is a 1-based position in this list. The objects are
        // appended, so a second call on the same hub would list them twice.
        for (GameObject* props : parts_.propsObjs) hub->m_propsObjs.push_back(props);
        hub->m_extraWordsObj = parts_.extraWordsObj;
        return hub;
    }

    // Needs a started level, since the active level is used without a null check. The reference
    // belongs to that level, so fetch it again after starting another.
    LevelSaveData& Record() { return *parts_.controller->CurrentActiveLevel()->levelSaveData; }
    int RevealedLetters() {
        // Sums the shown flags over the level's words: flags of 1, 0, 1 add 2. A word with no
        // entry has had no hint and adds nothing.
        int count = 0;
        for (const auto& word : parts_.controller->CurrentActiveLevel()->levelData->Words())
            if (auto* flags = Record().HintFlags.Get(word->Word()))
                for (bool shown : *flags) count += shown;
        return count;
    }

    testsupport::TempFolder data_;
    scenes::PuzzleScreenParts parts_;
};

TEST_F(PuzzleScreenBuilder, HandsOverEveryPartTheHubWires) {
    Build(true);
    for (GameObject* go : {parts_.hintTargetBtn, parts_.hintBtn, parts_.hintMultiBtn, parts_.extraWordsObj})
        ASSERT_NE(go, nullptr);
    ASSERT_EQ(parts_.propsObjs.size(), 5u);
    EXPECT_EQ(std::vector<GameObject*>(parts_.propsObjs.begin(), parts_.propsObjs.begin() + 3),
              (std::vector<GameObject*>{parts_.hintTargetBtn, parts_.hintBtn, parts_.hintMultiBtn}));
    EXPECT_EQ(parts_.propsObjs[3]->Name(), "free_coins");
    EXPECT_EQ(parts_.propsObjs[4]->Name(), "shuffle") << "last: the one the idle tip never pulses";
    for (GameObject* props : parts_.propsObjs) {
        auto* pulse = props->GetComponent<veltra::AnimationController>();
        ASSERT_NE(pulse, nullptr) << props->Name();
        EXPECT_FALSE(pulse->Enabled());
        EXPECT_GT(pulse->pulseGrowth, 0);
    }
    // The hint buttons' looks by position: price, count, timer.
    for (GameObject* button : {parts_.hintTargetBtn, parts_.hintBtn, parts_.hintMultiBtn}) {
        // The position of the children is a contract, not just a look: the discount test below
        // tells price, count and timer apart by index alone, so reordering them breaks it.
        EXPECT_EQ(button->Child(0)->Name(), "price");
        EXPECT_EQ(button->Child(1)->Name(), "count");
        EXPECT_NE(button->Child(1)->Child(0)->GetComponent<Text>(), nullptr);
        EXPECT_EQ(button->Child(2)->Name(), "timer");
        EXPECT_NE(button->Child(2)->GetComponentInChildren<Text>(true), nullptr);
    }
    // Prices as the table gives them when the screen is built.
    EXPECT_EQ(parts_.coinsPerTargetHintText->GetText(), "30");
    EXPECT_EQ(parts_.coinsPerHintText->GetText(), "60");
    EXPECT_EQ(parts_.coinsPerMultiHintText->GetText(), "90");
    ASSERT_NE(parts_.hintSelectIcon, nullptr);
    EXPECT_TRUE(parts_.hintSelectIcon->GetSprite() != nullptr);
    ASSERT_NE(parts_.hintSelectOverlay, nullptr);
    // Hidden until a target is being chosen; left on from the start it would lie over the board.
    EXPECT_FALSE(parts_.hintSelectOverlay->ActiveSelf());
    EXPECT_FALSE(parts_.controller->PackInfos().empty());
    EXPECT_TRUE(parts_.controller->letterWheel && parts_.controller->wordBoardGrid &&
                parts_.controller->wordBoardList && parts_.controller->selectedLetters &&
                parts_.controller->extraWords);
}

TEST_F(PuzzleScreenBuilder, LaysOutAGridLevelAndFindsAWordDraggedThroughTheWheel) {
    Build(true);
    const int number = FirstLevel(true);
    ASSERT_GT(number, 0);
    parts_.controller->StartLevel(number);
    WaitForWordList();
    Settle();
    SaveScreenshot("scene_puzzle");
    const std::string word = parts_.controller->CurrentActiveLevel()->levelData->Words().front()->Word();
    DragWord(word);
    Settle();
    // The save record is what counts here, so the test fails even if the board shows the word but
    // the find was never recorded.
    const auto& found = Record().FoundWords;
    EXPECT_NE(std::find(found.begin(), found.end(), word), found.end()) << word << " was not found";
    SaveScreenshot("scene_puzzle_found");
}

TEST_F(PuzzleScreenBuilder, LaysOutAListLevel) {
    Build(true);
    const int number = FirstLevel(false);
    ASSERT_GT(number, 0) << "the built levels have no list board";
    parts_.controller->StartLevel(number);
    Settle();
    // Also proves that FirstLevel and StartLevel number the levels alike: if they differed,
    // another board could be open here.
    ASSERT_FALSE(parts_.controller->CurrentActiveLevel()->levelData->IsGrid());
    EXPECT_TRUE(parts_.controller->wordBoardList->GetGameObject()->ActiveInHierarchy());
    SaveScreenshot("scene_puzzle_list");
}

TEST_F(PuzzleScreenBuilder, HintButtonRevealsALetterAndTakesItsPrice) {
    Build(true);
    parts_.controller->StartLevel(1);
    parts_.controller->GiveCoins(100, false);
    if (auto* boosters = PropsController::SelectPropsData(static_cast<int>(GameConstants::HintKind::HINT)))
        boosters->m_count = 0;  // coins pay, not a free booster
    Settle();
    // Taken after the level has settled and compared as a difference, so letters already shown at
    // the start do no harm.
    const int before = RevealedLetters();
    Tap(parts_.hintBtn);
    EXPECT_EQ(RevealedLetters(), before + 1);
    // 100 - 60 leaves 40, which holds only because a fresh save starts with no coins. Those 40 are
    // below the price, so the second tap must change nothing.
    EXPECT_EQ(parts_.controller->Coins(), 100 - kHintPrice);
    // Too poor for a second: nothing shown, nothing taken.
    Tap(parts_.hintBtn);
    EXPECT_EQ(RevealedLetters(), before + 1);
    EXPECT_EQ(parts_.controller->Coins(), 100 - kHintPrice);
}

TEST_F(PuzzleScreenBuilder, HintButtonsShowACountAPriceAndARunningDiscount) {
    Build(true);
    GameScreenDialog* hub = WireHub();
    auto* shell = GameObject::Create("shell")->AddComponent<UIController>();
    shell->coinsPerHintText = parts_.coinsPerHintText;
    shell->coinsPerMultiHintText = parts_.coinsPerMultiHintText;
    shell->coinsPerTargetHintText = parts_.coinsPerTargetHintText;
    parts_.controller->StartLevel(1);
    Settle();
    // Each button gets a different state: three boosters in stock show the count, none in stock
    // shows the full price, and none in stock with a discount running shows the reduced price and
    // the timer.
    PropsController::SelectPropsData(HintKind::HINT)->m_count = 3;
    PropsController::SelectPropsData(HintKind::HINT_TARGET)->m_count = 0;
    auto* multi = PropsController::SelectPropsData(HintKind::HINT_MULTI);
    multi->m_count = 0;
    // A discount of 5 halves the price, 90 to 45, and a time count of 90 reads 01:30:00, so that
    // count is in minutes.
    multi->m_discount = 5;
    multi->m_discountTimeCount = 90;
    Clock::Set(Clock::UtcNowMs());  // held still for the countdown's text
    hub->ShowPropsBtnUI();
    Frame();
    EXPECT_TRUE(parts_.hintBtn->Child(1)->ActiveSelf());
    EXPECT_FALSE(parts_.hintBtn->Child(0)->ActiveSelf());
    EXPECT_EQ(parts_.hintBtn->Child(1)->Child(0)->GetComponent<Text>()->GetText(), "x3");
    EXPECT_TRUE(parts_.hintTargetBtn->Child(0)->ActiveSelf());
    EXPECT_EQ(parts_.coinsPerTargetHintText->GetText(), "30");
    EXPECT_TRUE(parts_.hintMultiBtn->Child(0)->ActiveSelf() && parts_.hintMultiBtn->Child(2)->ActiveSelf());
    EXPECT_EQ(parts_.coinsPerMultiHintText->GetText(), "45");
    EXPECT_EQ(parts_.hintMultiBtn->Child(2)->GetComponentInChildren<Text>(true)->GetText(), "01:30:00");
    SaveScreenshot("hint_buttons");
    // The clock is shared by the whole process, so it must run again before the next test. Keep
    // ASSERT checks out of the lines between the two clock calls: a failing one would return early
    // and skip this.
    Clock::UseSystem();
}

TEST_F(PuzzleScreenBuilder, IdleTipFollowsTheWordsSpelled) {
    Build(true);
    GameScreenDialog* hub = WireHub();
    parts_.controller->StartLevel(1);
    WaitForWordList();
    // Raises the wheel's event directly, without the pointer, so a word can be tried whether or
    // not the wheel has its letters.
    auto spell = [this](const std::string& word) {
        parts_.controller->letterWheel->OnWordSelected.Raise(word);
        Frame();
    };
    // Runs in steps of 0.1 s; the added 0.5 rounds to the nearest count, so that 4.9 s gives 49
    // steps even if the float product falls just below.
    auto seconds = [this](float s) { Step(static_cast<int>(s * 10 + 0.5f), 0.1f); };
    spell("zzq");  // a word restarts the count
    seconds(4.9f);
    spell("zzq");
    seconds(4.9f);
    // 9.8 s have gone by in all but only 4.9 since the last word, so a count that was not
    // restarted would have pulsed by now. Another 0.3 s takes it past 5.
    EXPECT_FALSE(hub->m_propsEffectPlaying) << "each word gave the player 5 s more";
    seconds(0.3f);
    ASSERT_TRUE(hub->m_propsEffectPlaying);
    // The effect id counts from 1, the list from 0.
    GameObject* pulsing = parts_.propsObjs[static_cast<size_t>(hub->m_propsEffextId - 1)];
    EXPECT_NE(pulsing->GetTransform()->LocalScale().x, 1.0f);
    spell("zzq");
    EXPECT_FALSE(hub->m_propsEffectPlaying) << "the next word ends it";
    EXPECT_EQ(pulsing->GetTransform()->LocalScale(), (Vec3{1, 1, 1}));

    // Five wrong words in a row pulse at once; a found word starts the row again.
    const std::string found = parts_.controller->CurrentActiveLevel()->levelData->Words().front()->Word();
    for (int i = 0; i < 3; ++i) spell("zzq");
    spell(found);
    // Four tries after the found word stay one short of five, whatever the row held before it; the
    // single try that follows completes it.
    for (int i = 0; i < 4; ++i) spell("zzq");
    EXPECT_FALSE(hub->m_propsEffectPlaying);
    spell("zzq");
    EXPECT_TRUE(hub->m_propsEffectPlaying);
}

TEST_F(PuzzleScreenBuilder, FreeCoinsButtonOpensTheFreeCoinsOffer) {
    Build(true);
    WireHub();
    auto* dialogs = GameObject::Create("dialogs")->AddComponent<DialogManager>();
    dialogs->m_freeCoinDialog = CreateUIObject("free coins");
    dialogs->m_freeCoinDialog->AddComponent<GetFreeCoinsDialog>();
    // Closed first, so that finding it active after the tap proves the button opened it.
    dialogs->m_freeCoinDialog->SetActive(false);
    Settle();
    Tap(parts_.propsObjs[3]);
    EXPECT_TRUE(dialogs->m_freeCoinDialog->ActiveSelf());
    // The placement tells the offer which button it came from, so opening the right dialog is not
    // enough.
    EXPECT_EQ(dialogs->m_freeCoinDialog->GetComponent<GetFreeCoinsDialog>()->m_adsPlacement,
              AdPlacement::APD_GET_GOLD_HOME_ADS);
}

TEST_F(PuzzleScreenBuilder, MissingObjectsAreRefusedAndAnAwakeHolderWakesAfterItsFieldsAreSet) {
    EXPECT_EQ(scenes::BuildPuzzleScreen(nullptr, GameObject::Create("holder")).controller, nullptr);
    EXPECT_TRUE(log_.Has(LogLevel::Error, "pass both"));

    GameObject* screen = CreateUIObject("game");
    GameObject* holder = GameObject::Create("Puzzle", screen);  // left active by mistake
    scenes::PuzzleScreenParts parts = scenes::BuildPuzzleScreen(screen, holder);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "should come inactive"));
    // The holder ends active, as the caller passed it; the warning is the only sign of the
    // mistake.
    EXPECT_TRUE(holder->ActiveSelf());
    ASSERT_NE(parts.controller, nullptr);
    // It woke with the wheel set, so it set the wheel up and listens to it.
    ASSERT_NE(parts.controller->letterWheel->LetterUIPool(), nullptr);
    EXPECT_TRUE(parts.controller->letterWheel->OnWordSelected.HasListeners());
}

TEST_F(PuzzleScreenBuilder, WithoutTheArchiveStillBuildsAndPlaysWithPlainShapes) {
    // No ResourceManager is created at all, so every picture lookup of the builder has to cope
    // without one.
    Build(false);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "ui/wheel_bg.png"));
    parts_.controller->StartLevel(1);
    Settle();
    // The drag takes its points from these tiles, so an empty wheel is caught here and not as a
    // word that cannot be spelled.
    ASSERT_FALSE(parts_.controller->letterWheel->LetterUIs().empty());
    const std::string word = parts_.controller->CurrentActiveLevel()->levelData->Words().front()->Word();
    DragWord(word);
    const auto& found = Record().FoundWords;
    EXPECT_NE(std::find(found.begin(), found.end(), word), found.end());
    SaveScreenshot("scene_puzzle_plain");
}

}  // namespace
