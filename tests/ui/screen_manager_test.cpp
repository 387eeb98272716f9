// The screen manager driven through the frame loop: start-up, forward and
// back navigation with the back stack, the rules of Back (second-mode
// level, unfinished home story, interstitials), Home and BackTo, and the
// back key with one action per press.

#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "guide/new_user_guide.h"
#include "screen_fixture.h"
#include "ui/back_key.h"

using namespace screentest;
using engine::LogLevel;

namespace {

// Takes the back key in its own update as the main screen hub does, and
// goes Back when it gets it.
class HubBackKey : public engine::Component {
    ENGINE_COMPONENT(HubBackKey)

    int taken = 0;

protected:
    void Update() override {
        // TryConsume() takes the press as well as testing for it, so it is called once per update
        // and Back runs only when it succeeds.
        if (!BackKey::TryConsume()) return;
        ++taken;
        Qev::ScreenManager::Instance()->Back();
    }
};

using ScreenManagerTest = ScreenTest;

TEST_F(ScreenManagerTest, StartShowsTheHomeScreenAtOnceAndHidesTheOthers) {
    // No screen is current until the first frame has run, so Back or Show tests have to call
    // Start() first.
    EXPECT_EQ(manager_->CurrentScreenId(), "");
    Start();
    EXPECT_EQ(manager_->CurrentScreenId(), "main");
    EXPECT_TRUE(Visible("main"));
    EXPECT_TRUE(Hidden("pack"));
    EXPECT_TRUE(Hidden("game"));
    EXPECT_TRUE(ScreenOf("pack")->GetGameObject()->ActiveSelf()) << "hidden screens stay active";
    EXPECT_TRUE(manager_->BackStack().empty());
    EXPECT_EQ(shown_, std::vector<std::string>{"main"});
    EXPECT_TRUE(switches_.empty()) << "no switch for the first screen";
}

// Each Show puts the screen being left on the stack, so main and pack are stacked under game, and
// Back takes pack off again. The id, the stack and the events change inside the call; only the
// fade needs the frames that Settle() runs.
TEST_F(ScreenManagerTest, ForwardShowsStackTheScreensLeftAndBackReturnsOne) {
    Start();
    manager_->Show("pack");
    Settle();
    manager_->Show("game");
    Settle();
    EXPECT_EQ(manager_->BackStack(), (Stack{"main", "pack"}));
    EXPECT_TRUE(Visible("game"));
    EXPECT_TRUE(Hidden("pack"));

    manager_->Back();
    EXPECT_EQ(manager_->CurrentScreenId(), "pack");
    EXPECT_EQ(manager_->BackStack(), Stack{"main"});
    EXPECT_EQ(switches_, (std::vector<std::string>{"main>pack", "pack>game", "game>pack"}));
    EXPECT_EQ(shown_.back(), "pack");
    Settle();
    EXPECT_TRUE(Visible("pack"));
    EXPECT_TRUE(Hidden("game"));
}

TEST_F(ScreenManagerTest, BothScreensShowDuringAFadeAndTheOldOneHidesAtItsEnd) {
    Start();
    manager_->Show("pack");
    EXPECT_FLOAT_EQ(Alpha("pack"), 0) << "the fade's first value shows at once";
    EXPECT_FLOAT_EQ(Alpha("main"), 1);
    // One frame of three: the new screen has gained 1/3 and the old one has dropped to 1 - 1/3 =
    // 2/3. The remaining two frames finish both fades together.
    Frames(1);
    EXPECT_NEAR(Alpha("pack"), 1.0f / 3, 1e-4);
    EXPECT_NEAR(Alpha("main"), 2.0f / 3, 1e-4);
    EXPECT_TRUE(Group("main")->interactable) << "interactable until its fade ends";
    Frames(2);
    EXPECT_TRUE(Visible("pack"));
    EXPECT_TRUE(Hidden("main"));
}

TEST_F(ScreenManagerTest, ShowOfTheCurrentScreenDoesNothingNotEvenItsLogLine) {
    Start();
    // Start() shows main as well, so the log is emptied first and the count of 0 speaks for this
    // call alone.
    log_.Clear();
    manager_->Show("main");
    EXPECT_EQ(log_.Count(LogLevel::Info, "[ScreenController] Showing screen"), 0);
    EXPECT_TRUE(manager_->BackStack().empty());
    EXPECT_TRUE(switches_.empty());
}

// The request is logged before the id is looked up, so the info line appears even for an unknown
// id. The failed lookup comes before any change to the stack, the current id or the switch event.
TEST_F(ScreenManagerTest, UnknownScreenIdIsLoggedAndChangesNothing) {
    Start();
    manager_->Show("shop");
    EXPECT_TRUE(log_.Has(LogLevel::Info, "[ScreenController] Showing screen shop"));
    EXPECT_TRUE(log_.Has(LogLevel::Error, "[ScreenTransitionController] No Screen exists with the id shop"));
    EXPECT_TRUE(log_.Has(LogLevel::Error, "[ScreenController] Could not find screen with the given screenId: shop"));
    EXPECT_EQ(manager_->CurrentScreenId(), "main");
    EXPECT_TRUE(manager_->BackStack().empty());
    EXPECT_TRUE(switches_.empty());
}

TEST_F(ScreenManagerTest, BackWithAnEmptyStackWarnsAndLeavesTheHintEffect) {
    Start();
    // Set by hand so that a reset would be noticed. With an empty stack Back gives up before it
    // clears the mark, unlike the Back that opens the home story.
    hub_->m_tipShowMark = true;
    manager_->Back();
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "[ScreenController] There is no screen on the back stack to go back to."));
    EXPECT_TRUE(hub_->m_tipShowMark);
    EXPECT_EQ(manager_->CurrentScreenId(), "main");
}

// Needs all the conditions for an ad at once: the target is main, a level has been completed and
// an interstitial is loaded. The screens are checked with no frame in between, which is what tells
// an immediate switch from a fade.
TEST_F(ScreenManagerTest, BackToMainAsksForTheHomeButtonInterstitialAndThenSwitchesAtOnce) {
    Start();
    manager_->Show("pack");
    Settle();
    ReadyInterstitial();
    manager_->Back();
    EXPECT_TRUE(ads_->m_isFadeScreenShow) << "the interstitial was shown";
    EXPECT_EQ(ads_->m_interstitialPlacement, AdPlacement::ATD_NONE);
    EXPECT_TRUE(Visible("main")) << "switched without animation";
    EXPECT_TRUE(Hidden("pack"));

    // Every later Back is immediate too, while Show still animates.
    manager_->Show("pack");
    // Alpha 0 right after the call means the fade has only begun; an immediate switch would give 1
    // here, as the Back below does for the same screen.
    EXPECT_FLOAT_EQ(Alpha("pack"), 0);
    Settle();
    manager_->Show("game");
    Settle();
    manager_->Back();
    EXPECT_TRUE(Visible("pack"));
    EXPECT_TRUE(Hidden("game"));
}

TEST_F(ScreenManagerTest, BackToMainWithoutAReadyAdAsksForOneAndAnimates) {
    Start();
    manager_->Show("pack");
    Settle();
    // No interstitial was made ready, so the request finds nothing to show and Back keeps its
    // fade: main is still at alpha 0 when the call returns.
    manager_->Back();
    EXPECT_GT(ads_->InterstitialAsks(), 0);
    EXPECT_FLOAT_EQ(Alpha("main"), 0) << "fading in";
    Settle();
    EXPECT_TRUE(Visible("main"));
}

TEST_F(ScreenManagerTest, BackToAnotherScreenShowsNoAd) {
    Start();
    manager_->Show("pack");
    manager_->Show("game");
    Settle();
    // An ad is ready on purpose, so the flag staying false is due to the target being pack and not
    // to a missing ad.
    ReadyInterstitial();
    manager_->Back();
    EXPECT_FALSE(ads_->m_isFadeScreenShow) << "the back interstitial never shows an ad";
    EXPECT_EQ(manager_->CurrentScreenId(), "pack");
}

TEST_F(ScreenManagerTest, NoInterstitialBeforeTheFirstCompletedLevel) {
    Start();
    // The only difference from the test in which the ad does show; the target is again main and an
    // interstitial is loaded.
    game_->SetLastCompletedLevelNumber(0);
    manager_->Show("pack");
    Settle();
    ReadyInterstitial();
    manager_->Back();
    EXPECT_FALSE(ads_->m_isFadeScreenShow);
}

TEST_F(ScreenManagerTest, BackDuringASecondModeLevelIsLeftToTheModeAndStays) {
    auto* gc = engine::GameObject::Create("gc")->AddComponent<GameCopyMain>();
    gc->m_settngIconObj = engine::GameObject::Create("settings icon");
    gc->m_settngIconObj->SetActive(false);
    gc->m_gcTakeOffHeartDialog = engine::GameObject::Create("lost level");
    gc->m_gcTakeOffHeartDialog->SetActive(false);
    Start();
    manager_->Show("pack");
    manager_->Show("game");
    Settle();
    // Set after the forward switches, so that Back is the first navigation call to run with the
    // level on. The hearts start at 3 in both the running data and the saved data, and both are
    // checked afterwards, since a loss could show in either.
    user_->m_isGameCopyLevel = true;
    user_->m_gameCopyData.m_levelWon = true;
    user_->m_gameCopyData.m_heartCount = 3;
    user_->m_gameCopySaveData.m_heartNum = 3;

    // The mode asks before a heart goes (shown in the whole-game runs); the
    // screens and the hearts stay as they are.
    manager_->Back();
    EXPECT_EQ(manager_->CurrentScreenId(), "game");
    EXPECT_EQ(manager_->BackStack(), (Stack{"main", "pack"}));
    EXPECT_TRUE(user_->m_isGameCopyLevel);
    EXPECT_EQ(user_->m_gameCopyData.m_heartCount, 3);
    EXPECT_EQ(user_->m_gameCopySaveData.m_heartNum, 3);
    EXPECT_FALSE(gc->m_gcTakeOffHeartDialog->ActiveSelf());
    EXPECT_FALSE(gc->m_settngIconObj->ActiveSelf());
}

TEST_F(ScreenManagerTest, BackWithAnUnfinishedHomeStoryOpensTheStoryInstead) {
    Start();
    manager_->Show("pack");
    Settle();
    // One mark out of nine makes the story unfinished. Back then opens the dialog and returns with
    // pack current and main still stacked, but it does clear the hint mark, which is set just
    // below to make that visible.
    user_->m_homeStoryWealthyData.lampMark = false;
    hub_->m_tipShowMark = true;
    manager_->Back();
    EXPECT_EQ(manager_->CurrentScreenId(), "pack");
    EXPECT_EQ(manager_->BackStack(), Stack{"main"});
    EXPECT_TRUE(hub_->m_homeStoryDialog->ActiveSelf());
    EXPECT_FALSE(hub_->m_tipShowMark);
}

TEST_F(ScreenManagerTest, BackClosesTheFirstLevelGuideAndStopsTheHintPulse) {
    engine::GameObject* guideObj = engine::GameObject::Create("guide");
    auto* guide = guideObj->AddComponent<NewUserGuide>();
    guide->m_stepNum = 2;
    hub_->m_newUserGuideDialog = guideObj;
    engine::GameObject* props = engine::GameObject::Create("props 1");
    // A scale other than 1 stands for a pulse caught midway, so the check for 1, 1, 1 after Back
    // proves a reset and not just a stopped effect.
    props->GetTransform()->SetLocalScale({1.3f, 1.3f, 1});
    hub_->m_propsObjs = {props};
    hub_->m_propsEffectPlaying = true;
    hub_->m_propsEffextId = 1;
    Start();
    manager_->Show("game");
    Settle();

    manager_->Back();
    EXPECT_FALSE(guideObj->ActiveSelf());
    EXPECT_EQ(guide->m_stepNum, -1);
    EXPECT_FALSE(hub_->m_propsEffectPlaying);
    EXPECT_EQ(props->GetTransform()->LocalScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_FALSE(hub_->m_tipShowMark) << "re-armed by the hub, then cleared by Back";
}

TEST_F(ScreenManagerTest, HomeShowsTheHomeScreenAtOnceAndEmptiesTheStack) {
    Start();
    // Called while main is current, so it must raise no switch event; the later calls on this
    // manager start from an empty stack.
    manager_->Home();
    EXPECT_TRUE(switches_.empty()) << "Home on the home screen does nothing";
    manager_->Show("pack");
    manager_->Show("game");
    Settle();
    ReadyInterstitial();
    // The stack holds main and pack here. Home passes over pack and empties the stack, where Back
    // would have gone to pack and kept main. The checks follow without a frame, so main has to be
    // fully visible when the call returns.
    manager_->Home();
    EXPECT_EQ(manager_->CurrentScreenId(), "main");
    EXPECT_TRUE(manager_->BackStack().empty());
    EXPECT_TRUE(Visible("main"));
    EXPECT_TRUE(Hidden("game"));
    EXPECT_TRUE(ads_->m_isFadeScreenShow) << "the home-button interstitial";
}

TEST_F(ScreenManagerTest, HomeInTheCallThatUnlocksTheSecondModeShowsNoAd) {
    Start();  // the hub's own start-up check runs while the mode is locked
    // Lowered from 99 to the 3 levels already completed, which meets the unlock condition. Doing
    // this before Start() would let the hub's own check unlock the mode, and Home would no longer
    // be the call that does it.
    user_->m_firstStartGcLevel = 3;
    manager_->Show("pack");
    Settle();
    ReadyInterstitial();
    manager_->Home();
    EXPECT_TRUE(user_->m_showGameCopyMark);
    EXPECT_FALSE(ads_->m_isFadeScreenShow);

    manager_->Show("pack");
    Settle();
    // No second wait for an ad is needed, because the first Home left the loaded one unused.
    manager_->Home();  // already unlocked: the ad is offered again
    EXPECT_TRUE(ads_->m_isFadeScreenShow);
}

TEST_F(ScreenManagerTest, BackToGoesBackToTheScreenOnTheStackOrHome) {
    Start();
    manager_->Show("pack");
    manager_->Show("game");
    Settle();
    // From game with main and pack stacked, this drops pack, takes main off and leaves the stack
    // empty. The id "shop" below is not on the stack, so that call falls back to the home screen
    // and ends in the same state.
    manager_->BackTo("main");
    EXPECT_EQ(manager_->CurrentScreenId(), "main");
    EXPECT_TRUE(manager_->BackStack().empty());

    manager_->Show("pack");
    manager_->Show("game");
    Settle();
    manager_->BackTo("shop");
    EXPECT_EQ(manager_->CurrentScreenId(), "main");
    EXPECT_TRUE(manager_->BackStack().empty());
}

TEST_F(ScreenManagerTest, TransitionWithoutAnimationSwitchesAtOnceAndStillRaisesItsEvent) {
    int showRuns = 0, hideRuns = 0;
    Qev::Screen* pack = ScreenOf("pack");
    pack->showTransition.animate = false;
    // The listeners go on before Start() so that the hide at start-up is counted too. That gives
    // pack one hide at the start and a second on Back, with a single show between them.
    pack->showTransition.onTransition.AddListener([&] { ++showRuns; });
    pack->hideTransition.animate = false;
    pack->hideTransition.onTransition.AddListener([&] { ++hideRuns; });
    Start();
    EXPECT_EQ(hideRuns, 1) << "the start hides every screen once";
    manager_->Show("pack");
    EXPECT_TRUE(Visible("pack"));
    EXPECT_EQ(showRuns, 1);
    manager_->Back();
    EXPECT_TRUE(Hidden("pack"));
    EXPECT_EQ(hideRuns, 2);
}

TEST_F(ScreenManagerTest, SwipeMovesForwardToTheLeftAndBackToTheRight) {
    for (auto& s : manager_->screens)
        for (auto* t : {&s->showTransition, &s->hideTransition}) t->animationType = Qev::ScreenTransitionType::Swipe;
    Start();
    float w = engine::RectOf(ScreenOf("main")->GetGameObject())->GetRect().width;
    // With a width of 0 all the expected positions would be 0 and the checks below would pass
    // without any movement.
    ASSERT_GT(w, 0);
    auto x = [&](const char* id) { return engine::RectOf(ScreenOf(id)->GetGameObject())->AnchoredPosition().x; };

    struct Case {
        bool back;
        float enteringFrom, leavingTo;
    };
    // The order matters: the back case relies on the forward case having left pack current and
    // main on the stack. Going forward, pack moves from w to 0 and main from 0 to -w; going back,
    // main moves from -w to 0 and pack from 0 to w.
    for (Case c : {Case{false, w, -w}, Case{true, -w, w}}) {
        if (c.back) manager_->Back();
        else manager_->Show("pack");
        const char* entering = c.back ? "main" : "pack";
        const char* leaving = c.back ? "pack" : "main";
        EXPECT_FLOAT_EQ(x(entering), c.enteringFrom) << (c.back ? "back" : "forward");
        EXPECT_FLOAT_EQ(x(leaving), 0);
        Settle();
        EXPECT_FLOAT_EQ(x(entering), 0);
        EXPECT_FLOAT_EQ(x(leaving), c.leavingTo);
        EXPECT_TRUE(Visible(entering));
        EXPECT_TRUE(Hidden(leaving));
    }
}

TEST_F(ScreenManagerTest, ScreenShownAgainDuringItsHideStaysShown) {
    // Shown by a fade, hidden by a swipe: the hide still under way must not
    // hide it at its end.
    Qev::Screen* pack = ScreenOf("pack");
    pack->hideTransition.animationType = Qev::ScreenTransitionType::Swipe;
    Start();
    manager_->Show("pack");
    Settle();
    manager_->Back();
    // One frame of three, so the swipe has moved pack part of the way out when it is shown again.
    Frames(1);
    manager_->Show("pack");
    Settle();
    EXPECT_TRUE(Visible("pack"));
    // The second show is a fade, which works on alpha, so x at 0 shows that the offset left by the
    // interrupted swipe was cleared as well.
    EXPECT_FLOAT_EQ(engine::RectOf(pack->GetGameObject())->AnchoredPosition().x, 0);
}

// ---- The back key ----

TEST_F(ScreenManagerTest, BackKeyOnTheHomeScreenQuitsAndElsewhereGoesBack) {
    Start();
    manager_->Show("pack");
    Settle();
    // Each PressBack() is a press, one frame and a release, so the second one counts as a new
    // press. The first has already made main current, and there the key quits instead of going
    // back.
    PressBack();
    EXPECT_EQ(manager_->CurrentScreenId(), "main");
    EXPECT_FALSE(engine::Application::IsQuitting());
    PressBack();
    EXPECT_TRUE(engine::Application::IsQuitting());
}

TEST_F(ScreenManagerTest, BackKeyClosesAPopupInsteadOfNavigating) {
    Start();
    manager_->Show("pack");
    Settle();
    popups_->Show("popup");
    PressBack();
    EXPECT_FALSE(popup_->IsShowing());
    EXPECT_EQ(manager_->CurrentScreenId(), "pack");

    // The swallowed key must neither close this popup nor reach the screens, so both are checked
    // after the press.
    popups_->Show("locked");
    PressBack();
    EXPECT_TRUE(locked_->IsShowing()) << "a popup the key may not close swallows it";
    EXPECT_EQ(manager_->CurrentScreenId(), "pack");
}

TEST_F(ScreenManagerTest, OnePressDoesOneBackActionWhenTheHubReadsTheKeyToo) {
    auto* hubKey = engine::GameObject::Create("hub key")->AddComponent<HubBackKey>();
    Start();
    manager_->Show("pack");
    manager_->Show("game");
    Settle();
    // With main and pack stacked under game, one Back ends on pack with main left. If both readers
    // acted on the same press, the result would be main with an empty stack.
    PressBack();
    EXPECT_EQ(manager_->CurrentScreenId(), "pack");
    EXPECT_EQ(manager_->BackStack(), Stack{"main"});
    // Whichever of the two ran first took the key; the other did nothing.
    EXPECT_LE(hubKey->taken, 1);
}

TEST_F(ScreenManagerTest, HeldBackKeyIsOnePress) {
    Start();
    manager_->Show("pack");
    manager_->Show("game");
    Settle();
    engine::Input::PressKey(engine::Key::Escape);
    // If the held key acted on every frame, the second frame would already have gone on to main;
    // staying on pack shows that only the first one counted.
    Frames(3);
    engine::Input::ReleaseKey(engine::Key::Escape);
    EXPECT_EQ(manager_->CurrentScreenId(), "pack");
}

}  // namespace
