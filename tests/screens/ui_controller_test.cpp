// The puzzle screen shell on a real game controller and screen manager: the
// home play action, the list flows, the top bar on screen switches, the
// background cross-fade and the two second-mode and price refreshes.

#include <gtest/gtest.h>

#include "ads/ads_manager.h"
#include "data/zip_builder.h"
#include "engine/assets/bitmap.h"
#include "engine/ui/canvas_group.h"
#include "guide/new_user_guide.h"
#include "level_lists_fixture.h"
#include "screens/ui_controller.h"
#include "secondmode/game_copy_main.h"
#include "services/analysis_event_manager.h"
#include "ui/screen.h"
#include "ui/screen_manager.h"

namespace {

using namespace engine;
using liststest::Levels;

// One frame at 60 per second; fade lengths are turned into frame counts with it.
constexpr float kDt = 1.0f / 60.0f;

// Adds to the list fixture what the shell talks to: the hub with its props, the ads manager, four
// screens and the labels. Build must be called first in each test, with the progress the player is
// to have.
class UIControllerTest : public liststest::LevelListsTest {
protected:
    // Pack 1: categories of 3 and 2 levels; pack 2: one of 2 (levels 1 to 7).
    void Build(int lastCompleted, bool guideMark = false) {
        StartGame({{Levels(3), Levels(2)}, {Levels(2)}}, lastCompleted);
        // Set after StartGame, which turns the mark off.
        user_->m_showGuideMark = guideMark;
        mainSprite_ = puzzlescene::RoundedSprite(16, 4, "main_bg");
        // Put in place before the shell is activated below, because the shell takes its main
        // background from here.
        user_->m_defaultMainSprite = mainSprite_;
        for (size_t p = 0; p < controller_->PackInfos().size(); ++p)
            PackAt(int(p))->background = puzzlescene::RoundedSprite(16, 4, "pack_bg_" + std::to_string(p));

        hub_ = GameScreenDialog::GetInstance();
        for (auto* slot : {&hub_->m_topBarContainerObj, &hub_->m_coinsContainerObj, &hub_->m_extraWordsObj})
            *slot = GameObject::Create("props");
        hub_->m_newUserGuideStartObj = GameObject::Create("start_guide");
        GameObject* guide = GameObject::Create("new_user_guide");
        guide->AddComponent<NewUserGuide>();
        // The guide starts hidden, so finding it active later means that play opened it.
        guide->SetActive(false);
        hub_->m_newUserGuideDialog = guide;
        ads_ = GameObject::Create("ads")->AddComponent<AdsManager>();

        canvas_ = CreateUIObject("shell_canvas");
        canvas_->AddComponent<Canvas>();
        screens_ = GameObject::Create("screens")->AddComponent<Qev::ScreenManager>();
        // The ids are what the tests pass to Show and compare with CurrentScreenId; each screen
        // starts inactive.
        for (const char* id : {"main", "pack", "level", "game"}) screens_->screens.push_back(MakeScreen(id));
        screens_->OnSwitchingScreens.AddListener(
            [this](std::string from, std::string to) { switches_.push_back(from + ">" + to); });

        GameObject* go = CreateUIObject("shell", canvas_);
        // The shell stays inactive until every field below is set. Activated earlier, it would
        // wake without its templates, containers and labels.
        go->SetActive(false);
        shell_ = go->AddComponent<UIController>();
        GameObject* background = CreateUIObject("background", canvas_);
        shell_->backgroundImage = background->AddComponent<Image>();
        // Templates sit under the inactive templates_ object, so they do not show up among the
        // list containers' children that the tests count.
        shell_->packItemUIPrefab = MakePackItem(templates_, {0, 0});
        shell_->categoryItemUI = MakeCategoryTemplate()->GetComponent<Lumora::CategoryItemUI>();
        shell_->levelItemUIPrefab = MakeLevelItem(templates_, {0, 0});
        shell_->packListContainer = RectOf(CreateUIObject("pack_list", canvas_));
        shell_->levelListContainer = RectOf(CreateUIObject("level_list", canvas_));
        shell_->coinsPerHintText = Label("hint_price");
        shell_->coinsPerMultiHintText = Label("multi_price");
        shell_->coinsPerTargetHintText = Label("target_price");
        shell_->hintSelectIcon = CreateUIObject("select_icon", canvas_)->AddComponent<Image>();
        shell_->hintSelectIconActiveColor = Color(1, 0.5f, 0, 1);
        shell_->hintSelectOverlay = CreateUIObject("select_overlay", canvas_);
        shell_->topBarBackButton = CreateUIObject("back", canvas_);
        shell_->topBarPackText = Label("pack_title");
        shell_->topBarCategoryText = Label("category_title");
        shell_->topBarLevelText = Label("level_title");
        go->SetActive(true);
        Settle();
    }

    Qev::Screen* MakeScreen(const char* id) {
        GameObject* go = CreateUIObject(id, canvas_);
        StretchToParent(RectOf(go));
        auto* screen = go->AddComponent<Qev::Screen>();
        screen->id = id;
        go->SetActive(false);
        return screen;
    }
    Text* Label(const std::string& name) {
        return puzzlescene::AddText(CreateUIObject(name, canvas_), "", 20, Color::White());
    }
    // 40 frames at 1/60 s are about 0.67 s, meant to outlast the screen switches and fades. A
    // longer fade needs more frames here, or the alpha checks read a value halfway.
    void Settle() { Frame(40, kDt); }
    static float AlphaOf(Component* c) { return AlphaOf(c->GetGameObject()); }
    static float AlphaOf(GameObject* go) {
        auto* group = go->GetComponent<CanvasGroup>();
        // Without a CanvasGroup nothing dims the object, so it counts as fully visible. Only the
        // object's own group is read, not those of its parents.
        return group ? group->alpha : 1.0f;
    }
    // Gives 0 when no level is active; level numbers start at 1, so 0 cannot be mistaken for a
    // level.
    int ActiveLevelNumber() const {
        auto& level = controller_->CurrentActiveLevel();
        return level && level->levelData ? level->levelData->LevelNumber : 0;
    }
    // The picture on top once the fades are done.
    std::shared_ptr<Sprite> VisibleBackground() const {
        // The overlay lies over the base image, so it wins once it exists. During a fade this
        // already gives the incoming picture, hence the need to settle first.
        Image* top = shell_->backgroundFadeImage ? shell_->backgroundFadeImage.Get() : shell_->backgroundImage.Get();
        return top->GetSprite();
    }
    std::vector<Lumora::LevelItemUI*> ShownLevelItems() const {
        std::vector<Lumora::LevelItemUI*> out;
        for (size_t i = 0; i < shell_->levelListContainer->ChildCount(); ++i) {
            GameObject* child = shell_->levelListContainer->GetChild(i)->GetGameObject();
            // Pooled items can stay in the scene inactive, so only active children count as the
            // list on show.
            if (child->ActiveSelf()) out.push_back(child->GetComponent<Lumora::LevelItemUI>());
        }
        return out;
    }
    // Matches the whole event name against what the probe has recorded so far in the test.
    bool Sent(const std::string& name) const {
        for (const auto& e : analytics_.Sent())
            if (e == name) return true;
        return false;
    }

    std::shared_ptr<Sprite> mainSprite_;
    GameScreenDialog* hub_ = nullptr;
    AdsManager* ads_ = nullptr;
    GameObject* canvas_ = nullptr;
    Qev::ScreenManager* screens_ = nullptr;
    UIController* shell_ = nullptr;
    std::vector<std::string> switches_;
};

TEST_F(UIControllerTest, CreationShowsTheMainBackgroundAndFirstEnableMakesThePoolsAndPrices) {
    Build(0);
    EXPECT_EQ(shell_->mainBackgroundSprite, mainSprite_);
    EXPECT_EQ(VisibleBackground(), mainSprite_);
    for (const char* name : {"pack_item_pool_container", "category_item_pool_container", "level_item_pool_container"}) {
        bool found = false;
        // The containers are looked for among the shell's direct children, by name.
        for (size_t i = 0; i < shell_->GetTransform()->ChildCount(); ++i)
            found |= shell_->GetTransform()->GetChild(i)->GetGameObject()->Name() == name;
        EXPECT_TRUE(found) << name;
    }
    EXPECT_EQ(shell_->coinsPerHintText->GetText(), std::to_string(controller_->CoinCostPerHint));
}

// One player state and what pressing play on the home screen must lead to. The name becomes part
// of the test's name, where GoogleTest allows only letters, digits and underscores.
struct PlayCase {
    const char* name;
    bool guideMark;
    int lastCompleted;
    int expectedLevel;
    bool propsShown;
};

class UIControllerPlayTest : public UIControllerTest, public testing::WithParamInterface<PlayCase> {};

TEST_P(UIControllerPlayTest, HomePlayStartsTheNextLevelOnThePuzzleScreen) {
    const PlayCase& c = GetParam();
    Build(c.lastCompleted, c.guideMark);
    // Leftovers of a second-mode game are planted here, so the checks below prove that play clears
    // them.
    user_->m_isGameCopyLevel = true;
    user_->m_contnyWordNum = 4;
    // Counted after Build, so events sent during start-up do not matter.
    size_t eventsBefore = analytics_.Sent().size();

    shell_->OnMainScreenPlayClicked();
    Settle();

    ASSERT_EQ(ActiveLevelNumber(), c.expectedLevel);
    EXPECT_EQ(screens_->CurrentScreenId(), "game");
    EXPECT_GT(ads_->InterstitialAsks(), 0);
    EXPECT_FALSE(hub_->m_newUserGuideStartObj->ActiveSelf());
    EXPECT_FALSE(user_->m_isGameCopyLevel);
    EXPECT_EQ(user_->m_contnyWordNum, 0);
    EXPECT_EQ(hub_->m_coinsContainerObj->ActiveSelf(), c.propsShown);
    // In these cases the props are hidden just for the first game, so one flag also decides the
    // guide and the start event.
    bool firstGame = !c.propsShown;
    EXPECT_EQ(hub_->m_newUserGuideDialog->ActiveSelf(), firstGame);
    EXPECT_EQ(Sent("click_startGame"), firstGame);
    if (!firstGame) {
        EXPECT_EQ(analytics_.Sent().size(), eventsBefore);
    }
    EXPECT_EQ(shell_->topBarLevelText->GetText(), "Lv " + std::to_string(c.expectedLevel));
    EXPECT_FLOAT_EQ(AlphaOf(shell_->topBarLevelText.Get()), 1);
    EXPECT_FLOAT_EQ(AlphaOf(shell_->topBarBackButton.Get()), 1);
    EXPECT_EQ(VisibleBackground(), controller_->CurrentActiveLevel()->packInfo->background);
}

INSTANTIATE_TEST_SUITE_P(
    Players, UIControllerPlayTest,
    testing::Values(PlayCase{"FirstGame", true, 0, 1, false}, PlayCase{"GuideMarkButLevelsDone", true, 3, 4, true},
                    PlayCase{"NoGuide", false, 0, 1, true},
                    PlayCase{"NextPack", false, 5, 6, true},
                    // Everything done: the last level again, not an empty board.
                    PlayCase{"AllDone", false, 7, 7, true}),
    [](const testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

TEST_F(UIControllerTest, PlayAfterTheGameIsDoneReplaysTheLastLevelEvenFromAnOldBoard) {
    Build(7);
    shell_->StartLevelSelected(0);  // nothing selected yet: nothing starts
    EXPECT_EQ(ActiveLevelNumber(), 0);
    // Leaves an old board on level 2, so play must go by saved progress and not by the level that
    // happens to be active.
    controller_->StartLevel(2);
    shell_->OnMainScreenPlayClicked();
    EXPECT_EQ(ActiveLevelNumber(), 7);
    // Level 7 is in the second pack's only category, so the selection has to follow the level
    // started.
    EXPECT_EQ(shell_->selectedCategory, CategoryAt(1, 0));
}

TEST_F(UIControllerTest, PlayWhileThePuzzleIsShownLaysOutTheLevelWithoutASwitchOrFade) {
    Build(1);
    shell_->OnMainScreenPlayClicked();
    Settle();
    size_t switches = switches_.size();
    // Started on the controller directly while the puzzle screen is up, so the next play has a
    // different level to lay out: 2 instead of 1.
    controller_->StartLevel(1);
    EXPECT_EQ(ActiveLevelNumber(), 1);

    shell_->OnMainScreenPlayClicked();

    EXPECT_EQ(ActiveLevelNumber(), 2);
    EXPECT_EQ(switches_.size(), switches);
    // Checked with no frame run since the click, so a fade just begun would still be found here.
    EXPECT_EQ(Lumora::UIAnimation::GetAnimation(shell_->topBarLevelText->GetGameObject(),
                                                Lumora::UIAnimation::UIAnimationType::Alpha),
              nullptr);
    EXPECT_EQ(shell_->topBarLevelText->GetText(), "Lv 2");
}

TEST_F(UIControllerTest, RemoveAdsTipMarkIsClearedOnPlay) {
    Build(0);
    user_->m_showMoveAdsMark = true;
    shell_->OnMainScreenPlayClicked();
    // No frame has passed, so the mark has to be cleared within the click itself.
    EXPECT_FALSE(user_->m_showMoveAdsMark);
}

TEST_F(UIControllerTest, CrossFadeToTheVisibleSpriteDoesNothing) {
    Build(0);
    shell_->CrossFadeBackground(mainSprite_);
    EXPECT_EQ(shell_->backgroundFadeImage, nullptr);
    // No overlay may be created for a picture that is already showing, not even an unused one.
    EXPECT_EQ(shell_->backgroundImage->GetTransform()->ChildCount(), 0u);
}

TEST_F(UIControllerTest, CrossFadeFadesTheNewPictureInOverTheOldAndReusesOneOverlay) {
    Build(0);
    auto a = PackAt(0)->background;
    auto b = PackAt(1)->background;
    // Three fades show the hand-over: a goes over the main picture, then b over a, then a over b.
    // Coming back to a also proves that an earlier sprite can be faded in again.
    for (const auto& sprite : {a, b, a}) {
        shell_->CrossFadeBackground(sprite);
        ASSERT_NE(shell_->backgroundFadeImage, nullptr);
        EXPECT_FLOAT_EQ(shell_->backgroundFadeImage->GetColor().a, 0);  // the start applies at once
        // The cast drops the fraction, and five spare frames make up for it; a fade of 0.5 s would
        // run for about 35 frames.
        Frame(int(shell_->backgroundFadeDuration / kDt) + 5, kDt);
        EXPECT_EQ(VisibleBackground(), sprite);
        EXPECT_EQ(shell_->backgroundFadeImage->GetColor(), Color::White());
    }
    // One child after three fades: the overlay is used again and not added each time.
    EXPECT_EQ(shell_->backgroundImage->GetTransform()->ChildCount(), 1u);
    EXPECT_EQ(shell_->backgroundImage->GetSprite(), b);  // under the overlay: the picture before
}

TEST_F(UIControllerTest, CategoryChoiceFillsTheLevelListAndTitlesThenItemsStartOrOfferReplay) {
    Build(1);
    // The pack list has no picture of its own, so the main background stays until a category is
    // chosen.
    screens_->Show("pack");
    Settle();
    EXPECT_EQ(VisibleBackground(), mainSprite_);

    shell_->OnCategoryItemSelected(PackAt(0), 0);
    Settle();
    EXPECT_EQ(screens_->CurrentScreenId(), "level");
    EXPECT_EQ(VisibleBackground(), PackAt(0)->background);
    EXPECT_EQ(shell_->topBarPackText->GetText(), "PACK 1");
    // The name gives pack index and category index, both from 0.
    EXPECT_EQ(shell_->topBarCategoryText->GetText(), "Category 0.0");
    EXPECT_FLOAT_EQ(AlphaOf(shell_->topBarPackText.Get()), 1);
    auto items = ShownLevelItems();
    ASSERT_EQ(items.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(items[size_t(i)]->Index(), i);

    // Level 1 is done: the replay tip is asked for and nothing starts.
    items[0]->OnListItemClicked()(0, {});
    EXPECT_EQ(ActiveLevelNumber(), 0);
    EXPECT_EQ(screens_->CurrentScreenId(), "level");

    // Index 1 is level 2, the next one after the single completed level.
    items[1]->OnListItemClicked()(1, {});
    Settle();
    EXPECT_EQ(ActiveLevelNumber(), 2);
    EXPECT_EQ(screens_->CurrentScreenId(), "game");
    // On the puzzle screen the pack title gives way to the level title; both are judged by alpha.
    EXPECT_FLOAT_EQ(AlphaOf(shell_->topBarPackText.Get()), 0);
    EXPECT_FLOAT_EQ(AlphaOf(shell_->topBarLevelText.Get()), 1);

    // Home: the back button fades out and stays there, the main background returns.
    screens_->Home();
    Settle();
    EXPECT_FLOAT_EQ(AlphaOf(shell_->topBarBackButton.Get()), 0);
    // Faded out but still active: the button is hidden by alpha alone.
    EXPECT_TRUE(shell_->topBarBackButton->ActiveSelf());
    EXPECT_EQ(VisibleBackground(), mainSprite_);
}

TEST_F(UIControllerTest, ListRebuildsReuseThePooledItems) {
    Build(0);
    shell_->OnCategoryItemSelected(PackAt(0), 0);
    size_t made = shell_->levelListContainer->ChildCount();
    for (int i = 0; i < 3; ++i) shell_->UpdateUI();
    // Each rebuild must return its items before taking new ones; otherwise the container would
    // gain children with every call.
    EXPECT_EQ(shell_->levelListContainer->ChildCount(), made);
    EXPECT_EQ(shell_->packListContainer->ChildCount(), 2u);
    shell_->OnCategoryItemSelected(PackAt(0), 1);
    // Going from three levels to two must leave the spare item hidden.
    EXPECT_EQ(ShownLevelItems().size(), 2u);
}

TEST_F(UIControllerTest, SecondModeLevelHidesTheLabelAndFadesToTheCategoryImage) {
    Build(2);
    user_->m_imageItemTable.push_back({77, "gc/cate.png"});
    // A small real PNG in an archive built in memory gives the picture lookup something to decode.
    ResourceManager::GetInstance()->LoadArchiveBytes(
        datatest::ZipBuilder().Add("gc/cate.png", *Bitmap(2, 2).EncodePng()).Build());
    user_->m_categoryItemTable[3].m_cateBg = 77;
    // The picture is found in steps: last category 3, its background id 77, the path gc/cate.png,
    // then the archive entry of that name. All four have to agree.
    user_->m_gameCopySaveData.m_cateIndexLast = 3;
    auto* gc = GameObject::Create("game_copy")->AddComponent<GameCopyMain>();
    gc->m_gcCurrentActiveLevel = std::make_shared<DataStruct::GcActiveLevel>();
    gc->m_gcCurrentActiveLevel->m_gcPackInfo = std::make_shared<DataStruct::GcPackInfo>();
    gc->m_gcCurrentActiveLevel->m_gcPackInfo->m_gcCategoryInfo = std::make_shared<DataStruct::GcCategoryInfo>();
    // A normal category is selected first, so that the checks at the end can show that a
    // second-mode level leaves the selection alone.
    shell_->OnCategoryItemSelected(PackAt(0), 1);
    auto pack = shell_->selectedPack;
    auto category = shell_->selectedCategory;

    // Set after the selection and before the level start, so only the start is handled as second
    // mode.
    user_->m_isGameCopyLevel = true;
    shell_->OnNewLevelStarted();
    screens_->Show("game");
    Settle();

    auto image = ResourceManager::GetInstance()->GetImageResource(77);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(gc->m_gcCurrentActiveLevel->m_gcPackInfo->m_gcCategoryInfo->m_background, image);
    // Sprites are compared by pointer, so the shell must show the very object that
    // GetImageResource returns, not an equal copy.
    EXPECT_EQ(VisibleBackground(), image);
    EXPECT_FALSE(shell_->topBarLevelText->GetGameObject()->ActiveSelf());
    EXPECT_EQ(shell_->topBarLevelText->GetText(), "");
    EXPECT_EQ(shell_->selectedPack, pack);
    EXPECT_EQ(shell_->selectedCategory, category);
}

TEST_F(UIControllerTest, PriceLabelsAndSelectingLookFollowThePuzzleCore) {
    Build(0);
    // Three different prices, so a label wired to the wrong one fails.
    controller_->CoinCostPerHint = 45;
    controller_->CoinCostPerMultiHint = 90;
    controller_->CoinCostPerTargetHint = 60;
    shell_->UpdateCoinUI();
    EXPECT_EQ(shell_->coinsPerHintText->GetText(), "45");
    EXPECT_EQ(shell_->coinsPerMultiHintText->GetText(), "90");
    EXPECT_EQ(shell_->coinsPerTargetHintText->GetText(), "60");

    // The puzzle core asks for the redraw when the selecting mode starts and ends.
    controller_->StartLevel(1);
    // Gives as many coins as the target hint costs, so selecting can start whatever the balance
    // was before.
    controller_->GiveCoins(60, false);
    // The test does not call the shell here: the overlay and icon colour must change through the
    // controller's own request.
    controller_->TogglePlayerSelectingHint();
    ASSERT_TRUE(controller_->PlayerSelectingHint());
    EXPECT_TRUE(shell_->hintSelectOverlay->ActiveSelf());
    EXPECT_EQ(shell_->hintSelectIcon->GetColor(), shell_->hintSelectIconActiveColor);
    controller_->TogglePlayerSelectingHint();
    EXPECT_FALSE(shell_->hintSelectOverlay->ActiveSelf());
    // The second toggle has to undo both the overlay and the colour, or the icon would go on
    // looking selected.
    EXPECT_EQ(shell_->hintSelectIcon->GetColor(), shell_->hintSelectIconNormalColor);
}

}  // namespace
