/*
 * Drives the level complete popup through a real popup manager and checks its texts, its timed
 * result sequence, the word it closes with and what it opens next. The fixture builds the popup
 * from bare UI objects, registers it under an id, and each test shows it with a list of values
 * read by position. Closing runs a callback that stores the outcome in the fixture, where the
 * tests read it. The sequence needs both stepped frames and a moved wall clock to finish. Later
 * tests add a hub, a gift dialog or a guide to the scene and watch whether the popup opens them.
 */
#include <functional>
#include <vector>

#include "screens/level_complete_popup.h"

#include <gtest/gtest.h>

#include "ads/ad_listener_registry.h"
#include "data/user_data_container.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_object.h"
#include "guide/home_story_user_guide_dialog.h"
#include "rewards/get_complete_gif_prize_dialog.h"
#include "shell/game_screen_dialog.h"
#include "support/ad_world.h"
#include "ui/popup_manager.h"

namespace {

// Twenty such frames make one second, far more than the popup's animDuration of 0.2 s set below.
constexpr float kDt = 0.05f;

// With the ad world's neighbours, so Next can show a real interstitial.
class LevelComplete : public testsupport::AdWorldTest {
protected:
    void SetUp() override {
        AdWorldTest::SetUp();
        engine::GameObject* go = engine::CreateUIObject("level_complete", nullptr);
        go->SetActive(false);
        popup_ = go->AddComponent<Lumora::LevelCompletePopup>();
        popup_->animDuration = 0.2f;
        engine::GameObject* container = engine::CreateUIObject("content", go);
        popup_->animContainer = engine::Ref<engine::RectTransform>(engine::RectOf(container));
        for (int i = 0; i < 3; ++i)
            popup_->m_starObjs.emplace_back(engine::CreateUIObject("star", container));
        popup_->m_nextBtnObj = engine::Ref<engine::GameObject>(engine::CreateUIObject("next", container));
        popup_->m_giftBoxObj = engine::Ref<engine::GameObject>(engine::CreateUIObject("gift", container));
        popup_->extraWordsText = engine::Ref<engine::Text>(
            engine::CreateUIObject("extra", container)->AddComponent<engine::Text>());
        popup_->levelText = engine::Ref<engine::Text>(
            engine::CreateUIObject("level", container)->AddComponent<engine::Text>());
        popup_->categoryText = engine::Ref<engine::Text>(
            engine::CreateUIObject("category", container)->AddComponent<engine::Text>());

        // The manager's object stays inactive until popupInfos is filled and is switched on only
        // then. The id given here is the one Show asks for.
        engine::GameObject* popups = engine::GameObject::Create("popups");
        popups->SetActive(false);
        manager_ = popups->AddComponent<Qev::PopupManager>();
        manager_->popupInfos = {{"level_complete", engine::Ref<Qev::Popup>(popup_)}};
        popups->SetActive(true);

        level_ = std::make_shared<ActiveLevel>();
        level_->packInfo = std::make_shared<PackInfo>();
        level_->packInfo->packName = "Forest";
        level_->categoryInfo = std::make_shared<CategoryInfo>();
        level_->categoryInfo->displayName = "Trees";
        for (int i = 0; i < 10; ++i) level_->categoryInfo->LevelDatas.push_back(std::make_shared<LevelData>());
        // Index 4 is the fifth level, in step with CategoryLevelNumber 5 below. LevelNumber 25 is
        // deliberately a different number, so a text or dialog that uses the wrong one of the two
        // shows up.
        level_->levelData = level_->categoryInfo->LevelDatas[4];
        level_->levelData->LevelNumber = 25;
        level_->levelData->CategoryLevelNumber = 5;
    }

    // The popup expects eleven values in this order; the repeat flag is the second and the extra
    // word count the eighth. Leaving one out makes the list too short to be read.
    Qev::PopupData Data(bool repeat, int extraWords) {
        return Qev::MakePopupData({level_, repeat, 100, 5, 0, 0, 0, extraWords, 0, 0, false});
    }
    void Show(const Qev::PopupData& data) {
        // The callback overwrites the last outcome and counts the closings, so a test can tell a
        // new close from an old one.
        manager_->Show("level_complete", data, [this](bool cancelled, const Qev::PopupData& out) {
            cancelled_ = cancelled;
            out_ = out;
            ++closed_;
        });
    }

    Lumora::LevelCompletePopup* popup_ = nullptr;
    Qev::PopupManager* manager_ = nullptr;
    // Hides the member of the same name in AdWorldTest, which the guide test therefore reaches by
    // its qualified name.
    std::shared_ptr<ActiveLevel> level_;
    // Starts as true so that a false later proves the callback has run.
    bool cancelled_ = true;
    Qev::PopupData out_;
    int closed_ = 0;
};

TEST_F(LevelComplete, FillsTextsAndShowsButtonsAfterTheSequence) {
    Show(Data(false, 0));
    EXPECT_EQ(popup_->levelText->GetText(), " LEVEL 25 COMPLETED ");
    EXPECT_EQ(popup_->categoryText->GetText(), "Trees 5 / 10");
    EXPECT_FALSE(popup_->extraWordsText->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(popup_->m_nextBtnObj->ActiveSelf());
    // The sequence is already running when Show returns, before any frame, with the stars and the
    // next button still off.
    EXPECT_TRUE(popup_->IsResultSequenceRunning());
    for (auto& star : popup_->m_starObjs) EXPECT_FALSE(star->ActiveSelf());

    // No star store in this scene: zero stars, then bar (800 ms wall clock), 0.75 s of pauses.
    Step(20, kDt);
    // The bar is timed by the wall clock, so the clock is pushed one second on, past the bar's 800
    // ms. The 40 frames after it give two seconds of frame time, enough for the 0.75 s of pauses.
    engine::Clock::Set(engine::Clock::UtcNowMs() + 1000);
    Step(40, kDt);
    EXPECT_FALSE(popup_->IsResultSequenceRunning());
    EXPECT_TRUE(popup_->m_nextBtnObj->ActiveSelf());
    EXPECT_TRUE(popup_->m_giftBoxObj->ActiveSelf());  // no category prize
}

TEST_F(LevelComplete, RepeatCompletionHidesTheExtraWordLine) {
    // Four extra words are passed, so it is the repeat flag and not a zero count that hides the
    // line.
    Show(Data(true, 4));
    EXPECT_FALSE(popup_->extraWordsText->GetGameObject()->ActiveSelf());
}

TEST_F(LevelComplete, ExtraWordsShowTheirLine) {
    Show(Data(false, 4));
    EXPECT_TRUE(popup_->extraWordsText->GetGameObject()->ActiveSelf());
    EXPECT_EQ(popup_->extraWordsText->GetText(), "+ 4 Extra Words");
}

TEST_F(LevelComplete, ClosingWordsReachTheCallbackAndStopTheSequence) {
    struct Case {
        std::function<void(Lumora::LevelCompletePopup&)> close;
        const char* word;
    };
    const std::vector<Case> cases = {
        {[](Lumora::LevelCompletePopup& p) { p.RePlay(); }, "re_play"},
        {[](Lumora::LevelCompletePopup& p) { p.OnBackClicked(); }, "back"},
        {[](Lumora::LevelCompletePopup& p) { p.OnPlayNextClicked(); }, "play_next"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Show(Data(false, 0));
        Step(2, kDt);
        // closed_ keeps counting over all three cases, so each compares with its own starting
        // value. The callback has to run inside the closing call, as no frame is stepped before
        // the check.
        const int before = closed_;
        c.close(*popup_);
        EXPECT_EQ(closed_, before + 1);
        EXPECT_FALSE(cancelled_);
        // Guards the next line: front() needs an element, and any_cast throws unless the word was
        // stored as a std::string.
        ASSERT_TRUE(out_ && out_->size() == 1);
        EXPECT_EQ(std::any_cast<std::string>(out_->front()), c.word);
        EXPECT_FALSE(popup_->IsResultSequenceRunning());
        // The same popup is shown again for the next case, so its closing animation gets a full
        // second to end.
        Step(20, kDt);
    }
}

TEST_F(LevelComplete, PlayNextWhenNotShowingLeavesTheNextLevelStateAlone) {
    // Reached from the home story after the popup closed: no level to go on from.
    UserDataContainer* user = user_;
    // The mark must survive a call made while the popup is not showing, and be cleared by the same
    // call once it is.
    user->m_nextLevelMark = true;
    popup_->OnPlayNextClicked();
    EXPECT_TRUE(user->m_nextLevelMark);
    EXPECT_EQ(closed_, 0);

    Show(Data(false, 0));
    Step(2, kDt);
    popup_->OnPlayNextClicked();
    EXPECT_FALSE(user->m_nextLevelMark);
    EXPECT_EQ(closed_, 1);
}

TEST_F(LevelComplete, ShortDataIsLoggedNotRead) {
    // An empty list stands for data that is too short: the popup has to log the error instead of
    // reading past the end.
    Show(Qev::MakePopupData({}));
    EXPECT_TRUE(log_.Has(engine::LogLevel::Error, "must hold 11 values"));
}

TEST_F(LevelComplete, EachShowingStartsWithTheGiftAndTheBarPrizeOn) {
    // The bar's third child is its prize; a repeat completion hides it and a
    // category prize flies from the gift box, which then goes off.
    engine::GameObject* bar = engine::CreateUIObject("bar", popup_->animContainer->GetGameObject());
    // The order of creation matters, because the prize is found as the child at index 2.
    for (const char* part : {"track", "fill_area", "prize"}) engine::CreateUIObject(part, bar);
    popup_->categoryProgressSlider = engine::Ref<engine::Slider>(bar->AddComponent<engine::Slider>());
    engine::GameObject* prize = bar->GetTransform()->GetChild(2)->GetGameObject();

    // The repeat flag is true here, which switches the prize off and leaves a changed state for
    // the second showing to restore.
    Show(Qev::MakePopupData({level_, true, 100, 5, 20, 0, 20, 0, 0, 0, false}));
    EXPECT_FALSE(prize->ActiveSelf());
    popup_->OnBackClicked();
    popup_->m_giftBoxObj->SetActive(false);  // as the prize flight leaves it
    Step(20, kDt);

    Show(Data(false, 0));
    EXPECT_TRUE(prize->ActiveSelf());
    EXPECT_TRUE(popup_->m_giftBoxObj->ActiveSelf());
}

TEST_F(LevelComplete, InterstitialClosedOnTheGiftPlacementOpensTheLevelGift) {
    // The popup is given no reference to this hub; it has to find it in the scene and reach the
    // gift dialog through it.
    auto* hub = engine::GameObject::Create("hub")->AddComponent<GameScreenDialog>();
    engine::GameObject* giftObject = engine::CreateUIObject("level gift", nullptr);
    giftObject->SetActive(false);
    auto* gift = giftObject->AddComponent<GetCompleteGifPrizeDialog>();
    hub->m_getCompleteGifPrizeDialog = giftObject;
    Show(Data(false, 0));
    Step(2, kDt);
    popup_->ControlUI(false);  // as Next leaves it while the ad shows

    AdListenerRegistry::DispatchInterstitialComplete(AdPlacement::APD_SCENE_SWITCH_MANAGER);
    EXPECT_FALSE(giftObject->ActiveSelf()) << "another placement's close is not the popup's";
    AdListenerRegistry::DispatchInterstitialComplete(AdPlacement::APD_COMPLETE_GIF_PRIZE_INT);
    EXPECT_TRUE(giftObject->ActiveSelf());
    // The gift takes the overall level number, 25, and not the place in the category, 5.
    EXPECT_EQ(gift->m_levelNumber, 25);

    // A popup gone with its scene is not called.
    gift->CloseDialog();
    // The gift was closed just before, so if the dispatch still reached the destroyed popup, the
    // gift would be active again.
    engine::GameObject::DestroyImmediate(popup_->GetGameObject());
    AdListenerRegistry::DispatchInterstitialComplete(AdPlacement::APD_COMPLETE_GIF_PRIZE_INT);
    EXPECT_FALSE(giftObject->ActiveSelf());
}

TEST_F(LevelComplete, NextShowsItsInterstitialWhoseCloseOpensTheLevelGift) {
    auto* hub = engine::GameObject::Create("hub")->AddComponent<GameScreenDialog>();
    engine::GameObject* giftObject = engine::CreateUIObject("level gift", nullptr);
    giftObject->SetActive(false);
    auto* gift = giftObject->AddComponent<GetCompleteGifPrizeDialog>();
    hub->m_getCompleteGifPrizeDialog = giftObject;
    Start();
    // The ad has to be loaded before Next is clicked, otherwise there would be no interstitial
    // whose close could open the gift.
    ASSERT_TRUE(FramesUntil([&] { return ads_->IsInterstitialReady(); }));
    Show(Data(false, 0));
    Step(2, kDt);
    popup_->OnClickNext();
    EXPECT_TRUE(ads_->m_isFadeScreenShow) << "the interstitial shows";
    EXPECT_FALSE(giftObject->ActiveSelf()) << "the gift waits for the ad's close";
    // The close comes some frames after the click, so frames run until the gift appears; the
    // assertion fails if it never does.
    ASSERT_TRUE(FramesUntil([&] { return giftObject->ActiveSelf(); }));
    EXPECT_EQ(gift->m_levelNumber, 25);
    EXPECT_FALSE(ads_->m_isFadeScreenShow);
}

// The expected values lie on 0.095 + 0.905 * place / total: level 5 of 10 gives 0.095 + 0.4525 =
// 0.5475, and the last level fills the bar. A total of zero must not divide and gives the bare
// 0.095.
TEST(LevelCompleteBar, TargetFollowsThePlaceInTheCategory) {
    EXPECT_NEAR(Lumora::LevelCompletePopup::CategoryProgressTarget(1, 10), 0.1855f, 1e-5f);
    EXPECT_NEAR(Lumora::LevelCompletePopup::CategoryProgressTarget(5, 10), 0.5475f, 1e-5f);
    EXPECT_FLOAT_EQ(Lumora::LevelCompletePopup::CategoryProgressTarget(10, 10), 1.0f);
    EXPECT_FLOAT_EQ(Lumora::LevelCompletePopup::CategoryProgressTarget(3, 0), 0.095f);
}

// After its buttons show, the popup opens the home story guide only after
// the first level, for a common player, while the guide is not yet done.
TEST_F(LevelComplete, OpensTheHomeStoryGuideOnlyAfterLevelOneForACommonPlayerOnce) {
    UserDataContainer* user = user_;
    testsupport::LevelAt* game = testsupport::AdWorldTest::level_;
    engine::GameObject* parent = engine::CreateUIObject("guide parent");
    engine::GameObject* guide = engine::CreateUIObject("guide", parent);
    guide->SetActive(false);
    // Both the guide and its parent start inactive, and the test watches the parent, which has to
    // be switched on for the guide to be seen.
    parent->SetActive(false);
    guide->AddComponent<HomeStoryUserGuideDialog>();
    popup_->m_homeStoryUserGuideDialog = guide;

    struct Case {
        int lastLevel;
        bool common, done, opens;
    };
    // The first case meets all three conditions and opens the guide; each later one breaks exactly
    // one of them.
    for (const Case c : {Case{1, true, false, true}, Case{2, true, false, false}, Case{1, false, false, false},
                         Case{1, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.lastLevel << c.common << c.done);
        game->Set(c.lastLevel);
        user->m_isCommonStatus = c.common;
        user->m_storySecondGuideCompleteMark = c.done;
        // The opening case leaves the parent on, so it is switched off again before each showing.
        parent->SetActive(false);
        Show(Data(false, 0));
        Step(20, kDt);
        engine::Clock::Set(engine::Clock::UtcNowMs() + 1000);
        Step(40, kDt);
        ASSERT_FALSE(popup_->IsResultSequenceRunning());
        EXPECT_EQ(parent->ActiveSelf(), c.opens);
        popup_->OnBackClicked();
        Step(10, kDt);
    }
}

}  // namespace

