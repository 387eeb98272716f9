// The lucky wheel as built for the main scene: the free first spin and the
// paid ones (video watched, closed early, none ready), the turning onto the
// drawn slot, the gift of every ninth spin, the two modes, the close's
// interstitial and the analytics it sends.

#include <cmath>
#include <set>

#include "ads/ad_listener_registry.h"
#include "ads/ads_manager.h"
#include "data/data_loader_instance.h"
#include "data/data_storage_manager.h"
#include "data/resource_manager.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "platform/admob_sdk.h"
#include "platform/topon_sdk.h"
#include "rewards/prize_data.h"
#include "rewards/show_prize_dialog.h"
#include "rewards/spin_wheel_dialog.h"
#include "scenes/scene_kit.h"
#include "scenes/spin_wheel_builder.h"
#include "shell/hub_fixture.h"
#include "support/analytics_probe.h"
#include "support/driven_services.h"
#include "support/shipped_ad_ids.h"
#include "support/wait_until.h"

namespace {

using Names = std::vector<std::string>;

// Runs the wheel as its builder makes it, on a canvas, with the image archive loaded. Tests move
// time with Seconds() and either hand over a video's reward through AdListenerRegistry or, in
// PaidSpinTest, let the ad manager do it. m_canSpin is the state to follow: true while the wheel
// rests or waits for a video, false while it turns.
class SpinWheelTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        probe_.Install();
        engine::GameObject* services = engine::GameObject::Create("resources");
        resources_ = services->AddComponent<ResourceManager>();
        // The image table is loaded before the resources are initialised, and the wheel is built
        // after the wait below, once the pictures are there.
        ASSERT_TRUE(services->AddComponent<DataLoaderInstance>()->LoadImageItemData());
        resources_->Initialize();
        // The archive is read on the web requests' thread: waited for by the wall clock.
        ASSERT_TRUE(testsupport::WaitUntil([&] { return resources_->IsLoadingImageComplete(); }, [&] { Step(); }))
            << "the image archive never loaded";

        canvas_ = engine::CreateUIObject("MainCanvas");
        canvas_->AddComponent<engine::Canvas>();
        canvas_->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
        dialogsRoot_ = scenes::Fill(canvas_, "MainDialogs");
        BuildWheel();
        hub_->m_showPrizeDialog = Dialog<ShowPrizeDialog>("show prize");
        // Tests start with the free spin available; those that need a paid spin clear this mark
        // themselves.
        user_->m_firstSpinWheelMark = true;
        game_->SetLastCompletedLevelNumber(3);
        Step();
    }
    // The registry is reached through static calls and does not end with the fixture, so the hub's
    // listener is taken out while hub_ still exists. Left in, a later test's reward could reach a
    // hub that is gone.
    void TearDown() override {
        AdListenerRegistry::UnregisterRewardListener(hub_);
        HubTest::TearDown();
    }

    // Kept apart from SetUp() so that a test can destroy the wheel and build another, as after a
    // restart. wheel_ and the hub's reference have to change together, or the hub would open one
    // wheel while the test watches the other.
    void BuildWheel() {
        wheel_ = scenes::BuildSpinWheel(dialogsRoot_);
        hub_->m_spinDialog = wheel_->GetGameObject();
    }

    ShowPrizeDialog* Prize() const { return On<ShowPrizeDialog>(hub_->m_showPrizeDialog); }
    bool PrizeShown() const { return hub_->m_showPrizeDialog->ActiveSelf(); }
    bool WheelShown() const { return wheel_->GetGameObject()->ActiveSelf(); }
    static bool Usable(const engine::Ref<engine::GameObject>& button) {
        return button->GetComponent<engine::Button>()->interactable;
    }
    // Turns seconds into whole frames at 60 a second: 5.1 gives 306. Rounding matters, since a
    // product a hair under a whole number would lose a frame if cut off.
    void Seconds(float seconds) { Step(int(std::lround(seconds * 60)), 1.0f / 60.0f); }
    // The angle is not folded into one turn: after a spin it reads 4320 or more, and the tests
    // count on that.
    float WheelAngle() const { return wheel_->m_spinWheel->GetTransform()->LocalEulerAngles().z; }

    // The grant dialog's OK: it runs the wheel's step with the grant.
    void TakePrize() {
        // Runs the granted step and closes the dialog without calling OnClickOK(). The coin checks
        // can then follow the ninth spin's gift by itself. A failed assertion leaves this helper
        // but not the test that called it.
        ASSERT_TRUE(PrizeShown());
        if (Prize()->m_onGranted) Prize()->m_onGranted();
        Prize()->CloseDialog();
    }
    // A spin from the button to its prize taken; the reward of a paid one
    // is handed over as the ad manager does.
    void SpinAndTake() {
        wheel_->OnBtnStartSpin();
        // After the press m_canSpin is still true if the spin waits for a video, and the reward is
        // then sent by hand. A free spin is already turning and skips this.
        if (wheel_->m_canSpin) AdListenerRegistry::DispatchRewardComplete(AdPlacement::APD_SPIN_WHEEL);
        ASSERT_FALSE(wheel_->m_canSpin) << "a spin runs";
        // A little over the five seconds of a turn, so the prize is up when it is taken.
        Seconds(5.1f);
        TakePrize();
    }
    // The segment whose prize stands nearest the pointer.
    int SegmentUnderPointer() const {
        engine::Vec3 pointer = wheel_->m_arrowImg->GetGameObject()->GetTransform()->Position();
        int best = -1;
        // Starts above any distance on the canvas, so the first slot is always taken. On equal
        // distances the lower slot stays.
        float bestDistance = 1e9f;
        for (int slot = 0; slot < PrizeData::kSlotCount; ++slot) {
            engine::Transform* icon =
                wheel_->m_spinWheel->GetTransform()->Find("slot_" + std::to_string(slot) + "/icon");
            // Compares positions as drawn, which checks the wheel's layout and its turning
            // direction, not just the angle the code aimed for.
            engine::Vec3 p = icon->Position();
            float d = std::hypot(p.x - pointer.x, p.y - pointer.y);
            if (d < bestDistance) bestDistance = d, best = slot;
        }
        return best;
    }
    // Frames of the stand-in networks, driven from the test: until `done`,
    // for at most ten seconds of frames.
    template <class F>
    bool NetworkFrames(F done) {
        // 200 steps of 0.05 s make the ten seconds. The result is false if the condition never
        // came true, so callers assert it.
        return testsupport::StepsUntil(done, [&] { Step(1, 0.05f); }, 200);
    }

    // Declared first, so the driven services exist before the members below and before SetUp()
    // runs, and are destroyed last.
    testsupport::DrivenServices driven_;
    testsupport::AnalyticsProbe probe_;
    ResourceManager* resources_ = nullptr;
    engine::GameObject* canvas_ = nullptr;
    engine::GameObject* dialogsRoot_ = nullptr;
    SpinWheelDialog* wheel_ = nullptr;
};

TEST_F(SpinWheelTest, FirstMainScreenSpinIsFreeAndSpentOnlyWithItsGrant) {
    hub_->ShowSpinDialog();
    ASSERT_TRUE(WheelShown());
    EXPECT_EQ(hub_->m_showDialog, hub_->m_spinDialog);
    EXPECT_FALSE(wheel_->m_spinAdsIconObj->ActiveSelf()) << "no video mark on a free spin";

    wheel_->OnBtnStartSpin();
    EXPECT_FALSE(wheel_->m_canSpin);
    EXPECT_EQ(probe_.Sent(), Names{"SpinWheel"});
    EXPECT_FALSE(Logged("SpinWheel:: start spin by ads"));
    // A second press during the turn must not draw another slot or send another event; the list of
    // sent names stays at one entry.
    wheel_->OnBtnStartSpin();  // ignored while turning
    EXPECT_EQ(probe_.Sent(), Names{"SpinWheel"});

    Seconds(5.1f);
    ASSERT_TRUE(PrizeShown());
    EXPECT_TRUE(user_->m_firstSpinWheelMark) << "a quit before the grant keeps the free spin";
    // The snapshot shows what a save at this moment would hold: a quit with the prize still on
    // screen costs the player neither the free spin nor a step of the count.
    EXPECT_EQ(DataStorageManager::BuildSnapshot().m_totalSpinTimes, 0) << "and does not count the spin";
    TakePrize();
    EXPECT_FALSE(user_->m_firstSpinWheelMark);
    EXPECT_EQ(user_->m_totalSpinTimes, 1);
    EXPECT_EQ(wheel_->m_spinTimesShow->GetText(), "1 / 8");
    EXPECT_TRUE(wheel_->m_spinAdsIconObj->ActiveSelf()) << "the next one needs a video";

    wheel_->OnBtnStartSpin();
    EXPECT_TRUE(wheel_->m_canSpin) << "waits for the video";
    EXPECT_TRUE(Logged("SpinWheel:: start spin by ads"));

    // Emptied so that the close line looked for below belongs to this close.
    logLines_.clear();
    wheel_->CloseDialog();
    EXPECT_FALSE(WheelShown());
    EXPECT_NE(hub_->m_showDialog, hub_->m_spinDialog);
    EXPECT_TRUE(Logged("spin-close"));
}

// A paid spin through the real ad manager and the stand-in networks.
struct PaidCase {
    bool filled;
    // When the reward comes in relation to the video's close; Never plays the part of a player who
    // leaves early.
    AdRewardTiming reward;
    bool spins;
    // True once a video started, whether or not it paid: the early-closed case has spins false and
    // watched true.
    bool watched;
};

class PaidSpinTest : public SpinWheelTest, public ::testing::WithParamInterface<PaidCase> {};

TEST_P(PaidSpinTest, SpinStartsOnlyWhenTheVideoPays) {
    const PaidCase c = GetParam();
    testsupport::UseShippedAdIds();
    user_->m_firstSpinWheelMark = false;
    AdScript script;
    script.answerSeconds = 0.05;
    script.reward = c.reward;
    // Makes loads fail, so no video is ready when the button is pressed.
    if (!c.filled) script.load = AdLoadOutcome::Fails;
    // Both networks get the script before the ad manager exists, because the manager starts
    // loading by itself and its first request must already follow the script.
    AdmobSdk::Current()->Scripts().SetDefault(script);
    TopOnSdk::Current()->Scripts().SetDefault(script);
    auto* ads = engine::GameObject::Create("ads")->AddComponent<AdsManager>();
    ads->SetAdsShowLimit(false);
    // With a video to come, waits until it is ready; without one, until the manager has stopped
    // loading. Pressing earlier would test the loading state instead of the case.
    ASSERT_TRUE(NetworkFrames([&] { return c.filled ? ads->IsRewardVideoReady() : !ads->IsRewardLoading(); }));
    ASSERT_EQ(ads->IsRewardVideoReady(), c.filled);

    hub_->ShowSpinDialog();
    logLines_.clear();
    wheel_->OnBtnStartSpin();
    // Headless, a video plays to its end by itself: it is over once its
    // close took the dim layer away and asked for the next one.
    ASSERT_TRUE(NetworkFrames([&] {
        const bool closed = !ads->m_isFadeScreenShow && (ads->IsRewardLoading() || ads->IsRewardVideoReady());
        // An error line ends the wait at once. A success line is not enough, as the video may
        // still be closing and its reward may not have been settled.
        return Logged("SpinWheel:: spin by ads error") || (Logged("SpinWheel:: spin by ads success") && closed);
    }));
    EXPECT_EQ(!wheel_->m_canSpin, c.spins);
    EXPECT_EQ(wheel_->m_isWatchedAds, c.watched);
    EXPECT_TRUE(Logged(c.watched ? "SpinWheel:: spin by ads success" : "SpinWheel:: spin by ads error"));
    Names spinEvents;
    // Other events sent meanwhile are left out; the check covers the spin's own events and their
    // order.
    for (const std::string& name : probe_.Sent())
        if (name.find("Spin") != std::string::npos) spinEvents.push_back(name);
    // The request is counted at the press. The spin and the success follow when the reward
    // arrives, so a video closed early leaves the first event alone.
    EXPECT_EQ(spinEvents, c.spins ? (Names{"AdsSpinWheel", "SpinWheel", "AdsSpinWheelSuccess"})
                                  : Names{"AdsSpinWheel"});
    Seconds(5.1f);
    EXPECT_EQ(PrizeShown(), c.spins);
    if (c.spins) TakePrize();

    // A video started in this opening, paid or not, spares the player the
    // interstitial on closing.
    wheel_->CloseDialog();
    // Either line shows that an interstitial was tried, whether or not one could be shown. In
    // these cases that happens when no video was ready.
    EXPECT_EQ(Logged("spin-close-showIntertitial-success") || Logged("spin-close-showIntertitial-error"),
              !c.watched);
}

INSTANTIATE_TEST_SUITE_P(Videos, PaidSpinTest,
                         ::testing::Values(PaidCase{true, AdRewardTiming::BeforeClose, true, true},  // watched
                                           PaidCase{true, AdRewardTiming::Never, false, true},  // closed early
                                           PaidCase{false, AdRewardTiming::BeforeClose, false, false}));  // none

TEST_F(SpinWheelTest, SpinTurnsTwelveTurnsInFiveSecondsOntoTheDrawnSlot) {
    user_->m_firstSpinWheelMark = false;
    hub_->ShowSpinDialog();
    EXPECT_EQ(SegmentUnderPointer(), 0) << "at rest slot 0 stands under the pointer";
    std::set<int> slots;
    // Tries seeds until four different slots have come up. The upper bound keeps the loop from
    // running on if the draws keep repeating, and the check after it asks for at least three.
    for (uint64_t seed = 1; slots.size() < 4 && seed < 200; ++seed) {
        engine::Random::Seed(seed);
        const int slot = PrizeData::GetRandomPostion();
        if (!slots.insert(slot).second) continue;
        SCOPED_TRACE("slot " + std::to_string(slot));
        // Seeding again with the same number makes the wheel's own draw repeat the one just made,
        // so the slot is known in advance. Anything that drew a random number between here and the
        // reward would break the match.
        engine::Random::Seed(seed);
        // After landing on slot 5, say, the wheel stands at 4470, which is 150 within one turn.
        // Taking the start that way lets the check below measure this spin's turning.
        const float start = std::fmod(WheelAngle(), 360.f);
        wheel_->OnBtnStartSpin();
        AdListenerRegistry::DispatchRewardComplete(AdPlacement::APD_SPIN_WHEEL);
        EXPECT_EQ(wheel_->m_prizeIndex, slot);

        Seconds(4.9f);
        EXPECT_FALSE(wheel_->m_canSpin) << "still turning";
        EXPECT_FALSE(PrizeShown());
        // 3960 is eleven full turns: at 4.9 s the wheel has to be well into its twelfth.
        EXPECT_GT(WheelAngle() - start, 3960.f);
        Seconds(0.15f);
        EXPECT_TRUE(wheel_->m_canSpin);
        // Twelve turns are 12 x 360 = 4320, and each slot adds 30. The end angle depends on the
        // slot alone, not on where the last spin stopped.
        EXPECT_FLOAT_EQ(WheelAngle(), 4320.f + 30.f * slot);
        EXPECT_EQ(SegmentUnderPointer(), slot);
        ASSERT_TRUE(PrizeShown());
        EXPECT_EQ(Prize()->m_prize1.m_id, PrizeData::GetReward(slot).m_id);
        EXPECT_EQ(Prize()->m_prize1.m_count, PrizeData::GetReward(slot).m_count);
        EXPECT_FALSE(Prize()->m_prize2.has_value()) << "one prize";
        TakePrize();
    }
    EXPECT_GE(slots.size(), 3u);
    EXPECT_EQ(wheel_->EndAngleOf(0), 4320.f);
    // The last slot, 11, adds 330 to the twelve turns.
    EXPECT_EQ(wheel_->EndAngleOf(11), 4650.f);
}

TEST_F(SpinWheelTest, WheelMidSpin) {
    OpenBackend(1080, 1920);
    // A count between empty and full, so that the picture shows the bar partly filled.
    user_->m_totalSpinTimes = 5;
    hub_->ShowSpinDialog();
    Seconds(1.2f);
    // A fixed seed and a fixed time into the turn keep the picture the same from run to run. The
    // free spin starts without a video.
    engine::Random::Seed(7);
    wheel_->OnBtnStartSpin();
    Seconds(1.5f);
    SaveScreenshot("spin_wheel");
    EXPECT_FALSE(wheel_->m_canSpin);
}

TEST_F(SpinWheelTest, NinthSpinPaysTheGiftEvenWhenTheWheelClosesAtOnce) {
    // The first spin here is the eighth, which fills the bar but pays nothing; the one after it is
    // the ninth and earns the gift.
    user_->m_totalSpinTimes = 7;
    user_->m_firstSpinWheelMark = false;
    hub_->ShowSpinDialog();
    SpinAndTake();
    EXPECT_EQ(wheel_->m_spinTimesShow->GetText(), "8 / 8");
    EXPECT_FLOAT_EQ(wheel_->m_spinProcImg->GetFillAmount(), 1.f);
    EXPECT_FALSE(wheel_->m_startPrizeEffMark);

    // Taken before the ninth spin, so anything paid between there and the gift's moment would
    // show.
    const int coins = game_->Coins();
    SpinAndTake();
    EXPECT_EQ(wheel_->m_spinTimesShow->GetText(), "0 / 8");
    EXPECT_FLOAT_EQ(wheel_->m_spinProcImg->GetFillAmount(), 0.f);
    EXPECT_TRUE(wheel_->m_startPrizeEffMark);
    EXPECT_TRUE(SpinWheelDialog::GiftDue());
    // The label already reads "0 / 8", yet the saved count stays one past the full bar: 7 + 2 = 9.
    // That count is what marks the gift as due, and it returns to 0 when the gift is paid.
    EXPECT_EQ(DataStorageManager::BuildSnapshot().m_totalSpinTimes, SpinWheelDialog::GIFT_SPIN_TIME + 1)
        << "the grant's save keeps the gift due";

    // Closing within the second must not cancel the timed payment.
    wheel_->CloseDialog();
    Seconds(0.5f);
    EXPECT_EQ(game_->Coins(), coins) << "the gift comes 1 s after the grant";
    // Makes 1.1 s in all, just past the gift's moment.
    Seconds(0.6f);
    EXPECT_EQ(game_->Coins(), coins + 100);
    EXPECT_EQ(user_->m_totalSpinTimes, 0);
    EXPECT_FALSE(SpinWheelDialog::GiftDue());
    // The gift can be reached by two paths, the timed call and this one. The count went back to 0
    // with the first payment, so the second finds nothing due.
    wheel_->StartCoinsEffect();  // the grant dialog's own call after it
    EXPECT_EQ(game_->Coins(), coins + 100) << "paid once";
}

TEST_F(SpinWheelTest, GiftLeftByAQuitIsPaidWhenTheWheelNextOpens) {
    user_->m_totalSpinTimes = 8;
    user_->m_firstSpinWheelMark = false;
    hub_->ShowSpinDialog();
    SpinAndTake();
    // Quit within the second: the wheel goes with its timed call, the saved
    // count keeps the gift.
    const int saved = DataStorageManager::BuildSnapshot().m_totalSpinTimes;
    const int coins = game_->Coins();
    // Destroys the wheel, where the test above merely closed it: its timed call goes with it, and
    // 1.5 s later still nothing has been paid.
    engine::GameObject::Destroy(wheel_->GetGameObject());
    Step();
    Seconds(1.5f);
    EXPECT_EQ(game_->Coins(), coins);

    user_->m_totalSpinTimes = saved;  // as loaded at the next start
    // A new wheel has no memory of the old one, so the saved count is all it can tell the due gift
    // from.
    BuildWheel();
    Step();
    hub_->ShowSpinDialog();
    EXPECT_EQ(wheel_->m_spinTimesShow->GetText(), "0 / 8");
    EXPECT_TRUE(wheel_->m_startPrizeEffMark) << "the opening keeps a due gift";
    Seconds(1.1f);
    EXPECT_EQ(game_->Coins(), coins + 100);
    EXPECT_EQ(user_->m_totalSpinTimes, 0);
}

TEST_F(SpinWheelTest, LevelEndModeShowsNextAndAllowsThreeSpinsAllByVideo) {
    // This mark selects the level-end mode; the main-screen opening further down clears it again.
    user_->m_nextLevelMark = true;
    user_->m_getGiftPrizeMark = true;
    hub_->ShowSpinDialog();
    EXPECT_FALSE(user_->m_getGiftPrizeMark) << "the wheel's prizes are taken with OK";
    EXPECT_TRUE(wheel_->m_btnNextObj->ActiveSelf());
    // The spin button moves aside to make room for Next, and stands at 0 when Next is hidden.
    EXPECT_EQ(wheel_->m_btnSpinObj->GetTransform()->LocalPosition().x, 230.f);
    // Longer than the 1 s after which the main screen's close icon appears, so the icon is left
    // out here and not just late.
    Seconds(1.5f);
    EXPECT_FALSE(wheel_->m_closeObj->ActiveSelf()) << "no close icon at level end";

    // The fixture left the free spin available, so these three presses also show that this mode
    // neither uses it nor spends it.
    for (int spin = 1; spin <= 3; ++spin) {
        SCOPED_TRACE(spin);
        EXPECT_TRUE(Usable(wheel_->m_btnSpinObj));
        wheel_->OnBtnStartSpin();
        EXPECT_TRUE(wheel_->m_canSpin) << "even the free spin needs a video here";
        AdListenerRegistry::DispatchRewardComplete(AdPlacement::APD_SPIN_WHEEL);
        EXPECT_FALSE(Usable(wheel_->m_btnNextObj)) << "not while turning";
        Seconds(5.1f);
        TakePrize();
        EXPECT_TRUE(Usable(wheel_->m_btnNextObj));
    }
    // The limit holds within one opening: the button is off after the third prize and on again
    // once the wheel is opened anew.
    EXPECT_FALSE(Usable(wheel_->m_btnSpinObj)) << "three an opening";
    EXPECT_TRUE(user_->m_firstSpinWheelMark) << "the free spin waits for the main screen";

    wheel_->OnClickNext();
    EXPECT_FALSE(WheelShown());
    user_->m_nextLevelMark = false;
    hub_->ShowSpinDialog();
    EXPECT_TRUE(Usable(wheel_->m_btnSpinObj)) << "a new opening spins again";
    EXPECT_FALSE(wheel_->m_btnNextObj->ActiveSelf());
    EXPECT_EQ(wheel_->m_btnSpinObj->GetTransform()->LocalPosition().x, 0.f);
    // Checked on both sides of the second: at 0.9 s the icon is still hidden, at 1.1 s it is
    // there.
    Seconds(0.9f);
    EXPECT_FALSE(wheel_->m_closeObj->ActiveSelf());
    Seconds(0.2f);
    EXPECT_TRUE(wheel_->m_closeObj->ActiveSelf()) << "the close icon 1 s after a main-screen opening";
}

}  // namespace
