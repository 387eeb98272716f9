// The resume window as the hub opens it on the player's return: its bar,
// the app-open ad it waits for (or stops waiting for), the banner and the
// home story's snow around it.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ads/ad_show_facade.h"
#include "ads/ads_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "foundation/game_event_manager.h"
#include "scenes/level_flow_windows_builder.h"
#include "shell/hub_fixture.h"
#include "shell/resume_window.h"
#include "support/ad_stand_in.h"
#include "support/driven_services.h"
#include "support/wait_until.h"

namespace {

using Event = GameConstants::GameEventType;

// Someone else who wants the app-open close notice after the window.
class CloseListener : public engine::Component, public GameEventManager::IEventReceiver {
    ENGINE_COMPONENT(CloseListener)

public:
    // Both arguments are ignored, so the count goes up for each delivery, whatever the event. The
    // test registers it for one event type only.
    void OnEvent(GameEventManager::EventType, const GameEventManager::EventArgs&) override { ++heard; }
    int heard = 0;
};

// Holds the hub, an event bus and a built resume window for tests that play the return to the
// foreground. The ads are not started in SetUp: each test calls StartAds first, because whether an
// ad can load decides if the window closes after its bar or waits longer.
class ResumeWindowTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        bus_ = engine::GameObject::Create("bus")->AddComponent<GameEventManager>();
        game_->SetLastCompletedLevelNumber(5);
        engine::GameObject* canvas = engine::CreateUIObject("canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
        window_ = scenes::BuildResumeWindow(canvas);
        // The built window takes the hub's loading slot, so the object that opens on the
        // foreground event is the one Shown() reads.
        hub_->m_loadingDialog = window_->GetGameObject();
        // The fake presenter leaves it to the test when a shown ad closes, or whether it is shown
        // at all.
        presenter_ = testsupport::UseFakeAdPresenter();
    }

    // The ad networks start; with fill, until an app-open ad and a banner
    // have loaded.
    void StartAds(bool filled) {
        ads_ = testsupport::StartAdsManager(filled);
        // Without fill there is nothing to wait for, so this second of frames is all the start-up
        // the ads get.
        FramesFor(1.0f);
        if (filled) {
            ASSERT_TRUE(FramesUntil([&] { return ads_->IsOpenScreenAdReady() && ads_->IsBannerReady(); }));
        }
    }

    // The networks' work runs as the frames step: exact counts of frames.
    template <class F>
    bool FramesUntil(F done, float seconds = 5.0f, float dt = 1.0f / 60.0f) {
        // The limit is turned into a count of frames: 5 s at 1/60 s gives about 300 steps before
        // the wait gives up.
        return testsupport::StepsUntil(done, [&] { NetworkFrame(dt); }, static_cast<long long>(seconds / dt));
    }
    void FramesFor(float seconds, float dt = 1.0f / 60.0f) {
        for (float t = 0; t < seconds; t += dt) NetworkFrame(dt);
    }
    void NetworkFrame(float dt) { Step(1, dt); }

    // The player comes back: the hub hears it at once, in the frame after
    // one of `dt` seconds.
    void ComeBack(float dt = 1.0f / 60.0f) {
        // The frame runs before the event, so its length is the latest frame time when the window
        // opens. TheStepIsFixedFromTheOpeningFrame depends on this order.
        Step(1, dt);
        bus_->SendEvent(Event::ERT_APP_STATE_CHANGE_TO_FOREGROUND);
    }
    bool Shown() const { return window_->GetGameObject()->ActiveSelf(); }
    std::string Percent() const { return window_->m_loadingText->GetText(); }

    GameEventManager* bus_ = nullptr;
    testsupport::DrivenServices driven_;
    AdsManager* ads_ = nullptr;
    ResumeWindow* window_ = nullptr;
    std::shared_ptr<testsupport::FakePresenter> presenter_;
};

TEST_F(ResumeWindowTest, WithoutAnAdTheBarFillsInThreeSecondsAndTheWindowHides) {
    StartAds(false);
    // The room is open with its snow: the window stops it while it stands.
    auto* story = On<HomeStory>(hub_->m_homeStoryDialog);
    story->m_fyingSnowObj = Hidden("snow", story->GetGameObject());
    story->ShowHomeScene(true, false, false, false, false, false, false, false, false, false, false);
    story->ControlFyingSnow(true);
    const int counter = user_->m_resumeLoadCounter;

    ComeBack();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(user_->m_resumeLoadCounter, counter + 1);
    EXPECT_FALSE(story->m_fyingSnowObj->ActiveSelf());
    EXPECT_TRUE(Logged("ResumeWindow::OpenDialog() start."));
    int frames = 0;
    // The cap of 400 frames lets a bar that never fills fail the check below instead of hanging
    // the test.
    while (Percent() != "100%" && frames < 400) {
        Step();
        ++frames;
    }
    // Three seconds at 60 frames a second are 180 frames; the margin of 2 absorbs float rounding
    // in the summed steps.
    EXPECT_NEAR(frames, 180, 2);
    EXPECT_TRUE(Shown()) << "the frame that reaches 100% still shows it";
    EXPECT_TRUE(Logged("ResumeWindow::UpdateDelayShowBar() open ads not ready."));
    // Hiding takes one frame more than filling, so the player gets to see 100%. The snow and the
    // hub's slot are looked at only after this frame.
    Step();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(story->m_fyingSnowObj->ActiveSelf());
    EXPECT_TRUE(Logged("ResumeWindow::Close loadingPanel."));
    EXPECT_EQ(hub_->m_showDialog.Get(), story->GetGameObject()) << "the window gives the hub's slot back";
}

TEST_F(ResumeWindowTest, TheStepIsFixedFromTheOpeningFrame) {
    StartAds(false);
    struct Case {
        float openingFrame;
        int framesToFull;
    };
    // The bar's step is the opening frame's length over 3 s. For 1/60 s it is 1/180, so 180 frames
    // fill the bar; for 0.3 s it is 0.1, so 10 frames do, however short they are.
    for (const Case& c : {Case{1.0f / 60.0f, 180}, Case{0.3f, 10}}) {
        SCOPED_TRACE(c.openingFrame);
        ComeBack(c.openingFrame);
        EXPECT_NEAR(window_->m_barStep, c.openingFrame / 3.0f, 1e-6f);
        int frames = 0;
        // Later frames are short: only the opening one sets the pace.
        while (Percent() != "100%" && frames < 400) {
            Step();
            ++frames;
        }
        EXPECT_NEAR(frames, c.framesToFull, 2);
        // This frame closes the window, so the next case opens it afresh rather than in the middle
        // of a showing.
        Step();
        EXPECT_FALSE(Shown());
    }
}

TEST_F(ResumeWindowTest, OpeningAgainMidFillStartsOverAndCountsOnce) {
    StartAds(false);
    const int counter = user_->m_resumeLoadCounter;
    ComeBack();
    // 90 frames of 1/180 each make one half, which is the 50% read below.
    Step(90);
    EXPECT_EQ(Percent(), "50%");
    bus_->SendEvent(Event::ERT_APP_STATE_CHANGE_TO_FOREGROUND);
    Step();
    EXPECT_EQ(Percent(), "0%");
    // Each foreground event adds one, and the frames between the two add nothing.
    EXPECT_EQ(user_->m_resumeLoadCounter, counter + 2);
}

TEST_F(ResumeWindowTest, AShownAdHoldsTheWindowAtFullUntilItCloses) {
    StartAds(true);
    ComeBack();
    // The bar has to fill before the ad is looked for: the window's showing of it goes together
    // with m_barDone.
    ASSERT_TRUE(FramesUntil([&] { return window_->m_barDone; }));
    ASSERT_TRUE(presenter_->presenting);
    EXPECT_EQ(presenter_->last.format, AdFormat::AppOpen);
    EXPECT_TRUE(Logged("ResumeWindow::UpdateDelayShowBar() show open ads OK."));
    EXPECT_TRUE(bus_->IsRegisteredReceiver(Event::ERT_OPEN_SCREEN_ADS_CLOSED, window_));
    // Five more seconds are longer than the whole bar takes, so what keeps the window up here is
    // the open ad and not the bar.
    FramesFor(5.0f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Percent(), "100%");

    presenter_->Close();
    ASSERT_TRUE(FramesUntil([&] { return !Shown(); }, 1.0f));
    EXPECT_FALSE(bus_->IsRegisteredReceiver(Event::ERT_OPEN_SCREEN_ADS_CLOSED, window_))
        << "the notice is heard only while the window waits";
}

TEST_F(ResumeWindowTest, AnAdThatNeverReportsClosingTimesOutAndLeavesTheNoticeToItsNewOwner) {
    StartAds(true);
    ComeBack();
    ASSERT_TRUE(FramesUntil([&] { return window_->m_barDone; }));
    ASSERT_TRUE(presenter_->presenting);
    // Another one takes the notice over while the window waits.
    auto* other = engine::GameObject::Create("other")->AddComponent<CloseListener>();
    // Registering a second receiver takes the notice away from the window. When the window later
    // gives up, it must not remove a registration that is no longer its own.
    bus_->RegisterEventReceiver(Event::ERT_OPEN_SCREEN_ADS_CLOSED, other);

    // At 0.1 s a frame, ten frames make a second of the time-out. A time-out of 20 s would mean
    // 198 frames here, still waiting, and 201 after the next three, just past it.
    Step(int(window_->m_openAdTimeout * 10) - 2, 0.1f);
    EXPECT_TRUE(Shown()) << "still waiting just before the time-out";
    Step(3, 0.1f);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "did not report closing"));
    EXPECT_TRUE(bus_->IsRegisteredReceiver(Event::ERT_OPEN_SCREEN_ADS_CLOSED, other));
    // Sent after the window has gone, so a count of one shows that the time-out left the other
    // receiver in place.
    bus_->SendEvent(Event::ERT_OPEN_SCREEN_ADS_CLOSED);
    EXPECT_EQ(other->heard, 1);
}

TEST_F(ResumeWindowTest, TheBannerComesBackOnlyWhenItWasShowing) {
    StartAds(true);
    for (bool showing : {true, false}) {
        SCOPED_TRACE(showing);
        if (showing) AdShowFacade::GetInstance()->ShowBanner(game_->LastCompletedLevelNumber());
        else AdShowFacade::GetInstance()->HideBanner();
        // Guards the round: if the banner were not in the wanted state before the return, the
        // comparison at the end would prove nothing.
        ASSERT_EQ(ads_->IsBannerShow(), showing);
        ComeBack();
        EXPECT_FALSE(ads_->IsBannerShow()) << "no banner over the window";
        // No app-open ad this time: the presenter refuses to show it.
        presenter_->refuse = true;
        ASSERT_TRUE(FramesUntil([&] { return !Shown(); }));
        presenter_->refuse = false;
        EXPECT_EQ(ads_->IsBannerShow(), showing);
    }
}

}  // namespace
