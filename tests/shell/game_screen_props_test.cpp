// The hub's props half: the hint buttons' counts, prices and discount
// countdowns as the clock moves, the idle props tip and the gift box.

#include <chrono>
#include <set>
#include <thread>

#include "ads/ad_listener_registry.h"
#include "ads/ads_manager.h"
#include "data/base64.h"
#include "data/data_serialize_container.h"
#include "economy/props_controller.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "hub_fixture.h"
#include "support/ad_fill.h"
#include "support/shipped_ad_ids.h"
#include "support/wait_until.h"

using namespace hubtest;
using HintKind = GameConstants::HintKind;
using Mode = GameScreenDialog::PropsBtnShowMode;

namespace {

// Drives the hub's hint buttons, idle tip and gift box frame by frame and checks what they show,
// charge and save. The tests edit live booster records, call ShowPropsBtnUI to start a discount
// and redraw, then step frames so the hub runs its countdown. Two clocks matter: discounts follow
// engine::Clock, which Later moves, while the tip and the gift box count the frame time passed to
// Step. Each hint test takes one Step first, so that the hub has started before its state is
// changed. The gift box tests add an ads manager whose videos load on worker threads in real time.
constexpr int64_t kMinuteMs = 60'000;
constexpr int64_t kHourMs = 60 * kMinuteMs;
// The three prices differ, so a price or discount landing on the wrong button fails a check.
constexpr int kTargetPrice = 40, kHintPrice = 100, kMultiPrice = 150;

class HintButtonsTest : public HubTest {
protected:
    // The price table has to be filled before LoadPropsPriceData, which brings the prices into the
    // controller's cost fields. The install day is stored as today's date, so the clock goes back
    // three days for that call and then returns to kStartDay.
    void SetUp() override {
        HubTest::SetUp();
        for (auto [kind, price] : {std::pair{1, kTargetPrice}, {2, kHintPrice}, {3, kMultiPrice}})
            user_->m_propsPriceItemTable[kind] = {kind, price};
        game_->LoadPropsPriceData();
        hub_->m_hintTargetBtnObj = HintButton("hint target");
        hub_->m_hintBtnObj = HintButton("hint");
        hub_->m_hintMultiBtnObj = HintButton("hint multi");
        // The order counts: m_propsEffextId is a position in this list starting at 1, and the last
        // entry is the one the tip leaves out.
        hub_->m_propsObjs = {hub_->m_hintTargetBtnObj, hub_->m_hintBtnObj, hub_->m_hintMultiBtnObj,
                             Props("free coins"), Props("shuffle")};
        hub_->m_privacyDialog = Hidden("privacy");
        // Installed days ago: no home story over the screen at start.
        SetDay(kStartDay - 3);
        PrefsDateUtil::StoreTodaySeconds("GameInstallDay");
        SetDay(kStartDay);
    }
    // The registry is reached through static calls and was given hub_ itself, so the hub is taken
    // out before the base teardown runs.
    void TearDown() override {
        AdListenerRegistry::UnregisterRewardListener(hub_);
        HubTest::TearDown();
    }

    // A props button with its (switched off) pulse.
    static engine::GameObject* Props(const std::string& name) {
        engine::GameObject* go = engine::CreateUIObject(name);
        go->AddComponent<engine::Button>();
        auto* pulse = go->AddComponent<veltra::AnimationController>();
        pulse->pulseGrowth = 0.1f;
        // Off at the start, so an enabled pulse later on can only mean that the hub started it.
        pulse->SetEnabled(false);
        return go;
    }
    // Its looks by position: the price, the count (text on its first
    // child) and the timer.
    static engine::GameObject* HintButton(const std::string& name) {
        // Creation order fixes the child indices that Shown, CountText and TimerText use: price 0,
        // count 1, timer 2. The price starts active and the count and timer inactive; the icon at
        // 3 is no look of its own.
        engine::GameObject* go = Props(name);
        engine::CreateUIObject("price", go)->AddComponent<engine::Text>();
        engine::GameObject* count = Hidden("count", go);
        engine::CreateUIObject("text", count)->AddComponent<engine::Text>();
        Hidden("timer", go)->AddComponent<engine::Text>();
        engine::CreateUIObject("icon", go);
        return go;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& button, size_t look) {
        return button->Child(look)->ActiveSelf();
    }
    static std::string CountText(const engine::Ref<engine::GameObject>& button) {
        return button->Child(1)->Child(0)->GetComponent<engine::Text>()->GetText();
    }
    static std::string TimerText(const engine::Ref<engine::GameObject>& button) {
        return button->Child(2)->GetComponent<engine::Text>()->GetText();
    }

    // Gives a reference to the live record, so a write is what the hub reads next. The pointer is
    // dereferenced without a check, so the kind must already have a record.
    static DataStruct::PropsData& Record(HintKind kind) { return *PropsController::SelectPropsData(kind); }
    // The discount is the tenths of the price still paid: 5 turns 100 into 50, and 8 turns 40 into
    // 32. Only the discount and its length in minutes are set; the start time and m_timerMark are
    // left for ShowPropsBtnUI to fill in.
    static void GiveDiscount(HintKind kind, float tenths, float minutes) {
        Record(kind).m_discount = tenths;
        Record(kind).m_discountTimeCount = minutes;
    }
    // The record as the last save wrote it.
    static DataStruct::PropsData Stored(HintKind kind) {
        // Reads the preference string back through Base64 and the container format, so it sees
        // what was saved and not the live record. ASSERT macros cannot be used in a function that
        // returns a value, so each failure is recorded and an empty record is returned.
        auto bytes = Base64::Decode(engine::PreferenceStore::GetString("GameCoreData", ""));
        EXPECT_TRUE(bytes) << "nothing saved";
        if (!bytes) return {};
        auto snapshot = DataSerializeContainer::Deserialize(*bytes);
        EXPECT_TRUE(snapshot && snapshot->m_propsList);
        if (!snapshot || !snapshot->m_propsList) return {};
        for (const DataStruct::PropsData& record : *snapshot->m_propsList)
            if (record.m_id == static_cast<int>(kind)) return record;
        ADD_FAILURE() << "no saved record " << static_cast<int>(kind);
        return {};
    }
    // Offset 0 matches the local offset that the fixture sets; with another offset the result
    // could not be compared with UtcNowMs.
    static int64_t StartMs(HintKind kind) { return engine::Clock::ToUtcMs(Record(kind).m_discountTime_s, 0); }
    // The clock moves before the frame, so that one frame already sees the new time. The frame
    // itself adds nothing to the pinned clock, which is why the countdown texts can be checked to
    // the second.
    void Later(int64_t ms) {
        engine::Clock::Advance(ms);
        Step();
    }

    // Arms the idle tip as every level start does.
    void StartLevel() {
        // An id of -1 means that no button is picked, the same value StopPropsEffect leaves
        // behind.
        hub_->m_tipShowMark = true;
        hub_->m_propsEffextId = -1;
    }
    void Seconds(float seconds, float dt = 0.1f) {
        // Stopping half a frame early absorbs the rounding of the summed floats. For 0.4 seconds
        // at 0.1 the limit is 0.35, so t runs through 0, 0.1, 0.2 and 0.3, exactly four frames.
        for (float t = 0; t < seconds - dt / 2; t += dt) Step(1, dt);
    }
    // Takes an index from 0, so callers holding an m_propsEffextId subtract 1.
    veltra::AnimationController* Pulse(size_t entry) const {
        return hub_->m_propsObjs[entry]->GetComponent<veltra::AnimationController>();
    }
};

TEST_F(HintButtonsTest, EachButtonShowsItsBoosterCountOrItsPrice) {
    Step();
    // Only two kinds get a count; the target hint is left without one and serves as the price
    // case.
    Record(HintKind::HINT).m_count = 3;
    Record(HintKind::HINT_MULTI).m_count = 1;
    hub_->ShowPropsBtnUI();
    struct Case {
        engine::Ref<engine::GameObject> button;
        bool price, count;
        const char* text;
    };
    for (const Case& c : {Case{hub_->m_hintBtnObj, false, true, "x3"}, Case{hub_->m_hintMultiBtnObj, false, true, "x1"},
                          Case{hub_->m_hintTargetBtnObj, true, false, ""}}) {
        SCOPED_TRACE(c.button->Name());
        EXPECT_EQ(Shown(c.button, 0), c.price);
        EXPECT_EQ(Shown(c.button, 1), c.count);
        EXPECT_FALSE(Shown(c.button, 2)) << "no discount, no timer";
        if (c.count) {
            EXPECT_EQ(CountText(c.button), c.text);
        }
    }
    EXPECT_EQ(game_->CoinCostPerHint, kHintPrice) << "prices untouched without a discount";

    Record(HintKind::HINT).m_count = 0;  // the last one used
    // Changing the record does not touch the button; the looks switch when ShowPropsBtnUI runs
    // again.
    hub_->ShowPropsBtnUI();
    EXPECT_TRUE(Shown(hub_->m_hintBtnObj, 0));
    EXPECT_FALSE(Shown(hub_->m_hintBtnObj, 1));

    // The timer look leaves the other two as they are; another value does nothing.
    engine::GameObject* hint = hub_->m_hintBtnObj.Get();
    hub_->SetPropsBtnState(hint, Mode::SHOW_TIME);
    EXPECT_TRUE(Shown(hub_->m_hintBtnObj, 0) && Shown(hub_->m_hintBtnObj, 2) && !Shown(hub_->m_hintBtnObj, 1));
    hub_->SetPropsBtnState(hint, static_cast<Mode>(3));
    EXPECT_TRUE(Shown(hub_->m_hintBtnObj, 0) && Shown(hub_->m_hintBtnObj, 2) && !Shown(hub_->m_hintBtnObj, 1));
}

// Follows one 90 minute window from start to end. The price is 100 * 5 / 10 = 50 while it runs,
// and CoinCostPerHint_s keeps the undiscounted 100 beside it.
TEST_F(HintButtonsTest, HintDiscountLowersThePriceAndEndsBackAtTheTablePrice) {
    Step();
    GiveDiscount(HintKind::HINT, 5, 90);
    hub_->ShowPropsBtnUI();
    EXPECT_EQ(game_->CoinCostPerHint, 50);
    EXPECT_EQ(game_->CoinCostPerHint_s, kHintPrice);
    EXPECT_EQ(game_->CoinCostPerTargetHint, kTargetPrice);
    EXPECT_TRUE(Shown(hub_->m_hintBtnObj, 0) && Shown(hub_->m_hintBtnObj, 2));
    EXPECT_FALSE(Shown(hub_->m_hintTargetBtnObj, 2) || Shown(hub_->m_hintMultiBtnObj, 2));
    EXPECT_TRUE(Stored(HintKind::HINT).m_timerMark) << "the start is saved";

    // ShowPropsBtnUI shows the timer, but its text is checked only after a frame has run the
    // countdown.
    Step();
    EXPECT_EQ(TimerText(hub_->m_hintBtnObj), "01:30:00");
    // 90:00 less 30:05 leaves 59:55, and the next jump of 59:54 leaves one second.
    Later(30 * kMinuteMs + 5'000);
    EXPECT_EQ(TimerText(hub_->m_hintBtnObj), "00:59:55");
    Later(59 * kMinuteMs + 54'000);
    EXPECT_EQ(TimerText(hub_->m_hintBtnObj), "00:00:01");
    EXPECT_EQ(game_->CoinCostPerHint, 50) << "not over yet";

    // Exactly 90 minutes have now passed, so the window closes at zero and not one second later.
    Later(1'000);
    EXPECT_FALSE(Shown(hub_->m_hintBtnObj, 2));
    EXPECT_EQ(game_->CoinCostPerHint, kHintPrice);
    // The live and the saved record must both be cleared, or the finished discount would come back
    // with the next load. A discount of -1 means none.
    for (const DataStruct::PropsData& record : {Record(HintKind::HINT), Stored(HintKind::HINT)}) {
        EXPECT_EQ(record.m_discount, -1);
        EXPECT_EQ(record.m_discountTimeCount, 0);
        EXPECT_FALSE(record.m_timerMark);
    }
    Later(kHourMs);
    EXPECT_EQ(game_->CoinCostPerHint, kHintPrice) << "stays over";
}

TEST_F(HintButtonsTest, AWindowThatEndedWhileAwayClearsAtTheFirstCountdownStep) {
    Step();
    GiveDiscount(HintKind::HINT, 8, 30);
    Record(HintKind::HINT).m_timerMark = true;  // started in an earlier run
    // Because m_timerMark is set, ShowPropsBtnUI keeps this start instead of stamping a new one. A
    // 30 minute window begun two hours ago ended 90 minutes ago.
    Record(HintKind::HINT).m_discountTime_s = engine::Clock::FromUtcMs(engine::Clock::UtcNowMs() - 2 * kHourMs, 0);
    hub_->ShowPropsBtnUI();
    // ShowPropsBtnUI does not look at the end time, so the price is 80 until the next frame's
    // countdown clears it.
    EXPECT_EQ(game_->CoinCostPerHint, 80);
    Step();
    EXPECT_EQ(game_->CoinCostPerHint, kHintPrice);
    EXPECT_FALSE(Shown(hub_->m_hintBtnObj, 2));
    EXPECT_EQ(Stored(HintKind::HINT).m_discount, -1);
}

// Two 10 minute windows start five minutes apart. The second ShowPropsBtnUI call must stamp only
// the multi hint, since a fresh stamp on the target hint would stretch its window.
TEST_F(HintButtonsTest, TargetAndMultiHintDiscountsRunFromTheirOwnStart) {
    Step();
    GiveDiscount(HintKind::HINT_TARGET, 8, 10);
    hub_->ShowPropsBtnUI();
    EXPECT_EQ(StartMs(HintKind::HINT_TARGET), engine::Clock::UtcNowMs());
    EXPECT_TRUE(Stored(HintKind::HINT_TARGET).m_timerMark);
    EXPECT_EQ(game_->CoinCostPerTargetHint, 32);
    Later(5 * kMinuteMs);
    GiveDiscount(HintKind::HINT_MULTI, 5, 10);
    hub_->ShowPropsBtnUI();
    EXPECT_EQ(StartMs(HintKind::HINT_MULTI), engine::Clock::UtcNowMs());
    EXPECT_EQ(StartMs(HintKind::HINT_TARGET), engine::Clock::UtcNowMs() - 5 * kMinuteMs) << "not stamped again";
    EXPECT_EQ(game_->CoinCostPerMultiHint, 75);

    // No clock time passes here; the frame only writes the texts. The target hint has used 5 of
    // its 10 minutes and the multi hint none.
    Step();
    EXPECT_EQ(TimerText(hub_->m_hintTargetBtnObj), "00:05:00");
    EXPECT_EQ(TimerText(hub_->m_hintMultiBtnObj), "00:10:00");
    EXPECT_FALSE(Shown(hub_->m_hintBtnObj, 2)) << "each countdown on its own button";

    // Ten minutes after the first start the target window closes, while the multi window has five
    // minutes left and keeps its price of 75.
    Later(5 * kMinuteMs);
    EXPECT_FALSE(Shown(hub_->m_hintTargetBtnObj, 2));
    EXPECT_EQ(game_->CoinCostPerTargetHint, kTargetPrice);
    EXPECT_TRUE(Shown(hub_->m_hintMultiBtnObj, 2));
    EXPECT_EQ(TimerText(hub_->m_hintMultiBtnObj), "00:05:00");
    EXPECT_EQ(game_->CoinCostPerMultiHint, 75);

    Later(5 * kMinuteMs);
    EXPECT_EQ(game_->CoinCostPerMultiHint, kMultiPrice);
    EXPECT_EQ(Stored(HintKind::HINT_MULTI).m_discount, -1);
}

TEST_F(HintButtonsTest, CountdownShowsEveryHourLeftAndNeverANegativePart) {
    Step();
    // The clock is pinned, so this value stays the current time through the whole loop.
    const int64_t now = engine::Clock::UtcNowMs();
    struct Case {
        int64_t left;
        const char* text;
    };
    // Hours are not folded into days and may take three digits, as in 100:00:59. Time already
    // past, such as -90 seconds, is held at zero, not split into negative minutes and seconds.
    for (const Case& c : {Case{25 * kHourMs, "25:00:00"}, Case{kHourMs + 5 * kMinuteMs + 9'000, "01:05:09"},
                          Case{100 * kHourMs + 59'000, "100:00:59"}, Case{0, "00:00:00"}, Case{-90'000, "00:00:00"}}) {
        EXPECT_EQ(hub_->FormatTimeLeft(engine::Clock::FromUtcMs(now + c.left, 0)), c.text) << c.left;
    }
    GiveDiscount(HintKind::HINT_MULTI, 5, 25 * 60);
    hub_->ShowPropsBtnUI();
    Step();
    EXPECT_EQ(TimerText(hub_->m_hintMultiBtnObj), "25:00:00");
}

TEST_F(HintButtonsTest, AClockSetBackStartsTheWindowAgainFromNow) {
    Step();
    GiveDiscount(HintKind::HINT, 5, 60);
    hub_->ShowPropsBtnUI();
    Later(20 * kMinuteMs);
    EXPECT_EQ(TimerText(hub_->m_hintBtnObj), "00:40:00");
    // With the old start kept, going back two days would leave 48 hours and 40 minutes on a one
    // hour window. The hub stamps the start again at the new time, which gives a full hour and
    // leaves the discount itself in place.
    engine::Clock::Set(engine::Clock::UtcNowMs() - 2 * 24 * kHourMs);
    Step();
    EXPECT_EQ(TimerText(hub_->m_hintBtnObj), "01:00:00") << "never more than the window, never negative";
    EXPECT_EQ(StartMs(HintKind::HINT), engine::Clock::UtcNowMs());
    EXPECT_EQ(game_->CoinCostPerHint, 50);
    Later(kHourMs);
    EXPECT_EQ(game_->CoinCostPerHint, kHintPrice);
}

TEST_F(HintButtonsTest, IdleTipPulsesAButtonAfterFiveSecondsUntilStopped) {
    Step();
    // A fixed seed makes the pick repeatable, but the test reads the picked id and does not assume
    // which button it is.
    engine::Random::Seed(3);
    StartLevel();
    // 48 frames bring the tip to 4.8 seconds and four more to 5.2, so the limit of 5 lies between
    // the two checks with room for rounding.
    Seconds(4.8f);
    EXPECT_FALSE(hub_->m_propsEffectPlaying);
    Seconds(0.4f);
    ASSERT_TRUE(hub_->m_propsEffectPlaying);
    const int id = hub_->m_propsEffextId;
    ASSERT_GE(id, 1);
    veltra::AnimationController* pulse = Pulse(static_cast<size_t>(id - 1));
    EXPECT_TRUE(pulse->Enabled());
    EXPECT_EQ(pulse->speed, 1);
    EXPECT_FALSE(hub_->m_tipShowMark);
    // Enabling the pulse changes no size by itself; the scale grows as frames pass.
    Seconds(0.3f);
    engine::Transform* shape = hub_->m_propsObjs[static_cast<size_t>(id - 1)]->GetTransform();
    EXPECT_GT(shape->LocalScale().x, 1.0f) << "the button swells";

    // Stopping must put the scale back to exactly 1, or a button caught in mid-pulse would stay
    // enlarged.
    hub_->StopPropsEffect();
    EXPECT_FALSE(pulse->Enabled());
    EXPECT_EQ(shape->LocalScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_FALSE(hub_->m_propsEffectPlaying);
    EXPECT_EQ(hub_->m_propsEffextId, -1);
    EXPECT_TRUE(hub_->m_tipShowMark) << "armed again";
}

TEST_F(HintButtonsTest, TheLastPropsButtonNeverPulses) {
    Step();
    std::set<int> picked;
    // Comparing the whole set checks two things: id 5 does not turn up, and each of the first four
    // does. The seeds are fixed, so the outcome is the same on every run.
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::Seed(static_cast<uint64_t>(seed));
        hub_->StartPropsEffect();
        picked.insert(hub_->m_propsEffextId);
        hub_->StopPropsEffect();
    }
    EXPECT_EQ(picked, (std::set<int>{1, 2, 3, 4})) << "the shuffle, last, is never picked";
}

TEST_F(HintButtonsTest, WrongWordsPulseAtOnceAndADisabledButtonIsTriedAgain) {
    Step();
    StartLevel();
    Step();
    // All the buttons are disabled, so whichever one is picked cannot pulse. The try must leave
    // both the arming mark and the wrong word count alone, because the next frame's retry depends
    // on them.
    for (auto& props : hub_->m_propsObjs) props->GetComponent<engine::Button>()->SetEnabled(false);
    hub_->m_wordErrorNummer = GameScreenDialog::kWrongWordsForTip;  // as the fifth wrong word leaves it
    Step();
    EXPECT_FALSE(hub_->m_propsEffectPlaying);
    EXPECT_TRUE(hub_->m_tipShowMark) << "still armed";
    EXPECT_EQ(hub_->m_wordErrorNummer, GameScreenDialog::kWrongWordsForTip);
    for (auto& props : hub_->m_propsObjs) props->GetComponent<engine::Button>()->SetEnabled(true);
    // Only a few frames have passed since StartLevel, so the wrong word count and not the idle
    // time starts this pulse. Starting it uses the count up.
    Step();
    EXPECT_TRUE(hub_->m_propsEffectPlaying) << "at once, well before 5 s";
    EXPECT_EQ(hub_->m_wordErrorNummer, 0);
}

TEST_F(HintButtonsTest, ADialogOverTheScreenKeepsTheTipOffUntilTheNextLevel) {
    Step();
    StartLevel();
    hub_->ShowPrivacyDialog();
    // Eight seconds is well past the five second limit, so the open dialog is what holds the tip
    // back. It also clears m_tipShowMark, and closing the dialog does not set that again.
    Seconds(8);
    EXPECT_FALSE(hub_->m_propsEffectPlaying);
    EXPECT_FALSE(hub_->m_tipShowMark);
    hub_->m_privacyDialog->SetActive(false);
    Seconds(8);
    EXPECT_FALSE(hub_->m_propsEffectPlaying) << "off after the dialog too";
    // StopPropsEffect arms the tip again only when it ends a running pulse; here there is none, so
    // StartLevel has to do it.
    hub_->StopPropsEffect();
    EXPECT_FALSE(hub_->m_tipShowMark) << "stopping no pulse arms nothing";
    StartLevel();
    Seconds(5.2f);
    EXPECT_TRUE(hub_->m_propsEffectPlaying);
}

// Adds an ads manager and the gift box icon to the hint button scene. The icon needs three things
// together: a level past 2, a minute of frame time and a loaded reward video. The tests meet two
// of them and withhold the third, or let the minute run again after a close.
class GiftBoxTest : public HintButtonsTest {
protected:
    void SetUp() override {
        HintButtonsTest::SetUp();
        // The ad ids and the quick fill are set before the manager is created, so they are in
        // place when it starts.
        testsupport::UseShippedAdIds();
        testsupport::QuickAdFill();
        ads_ = engine::GameObject::Create("ads")->AddComponent<AdsManager>();
        ads_->SetAdsShowLimit(false);
        hub_->m_gifBoxObj = Hidden("gift box icon");
    }
    // Frames of main-scene time, giving the ad workers a moment.
    void Frames(float seconds) {
        // Stops half a frame early, as Seconds does. The sleep gives each frame at least a
        // millisecond of real time, so 70 seconds of scene time, 700 frames, leave the workers at
        // least 0.7 seconds.
        for (float t = 0; t < seconds - 0.05f; t += 0.1f) {
            Step(1, 0.1f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    bool IconOut() const { return hub_->m_gifBoxObj->ActiveSelf(); }
    // The video loads on the workers in wall time; the scene's clock barely moves meanwhile.
    bool WaitForVideo() {
        return testsupport::WaitUntil([&] { return ads_->IsRewardVideoReady(); }, [&] { Step(1, 0.001f); });
    }

    AdsManager* ads_ = nullptr;
};

TEST_F(GiftBoxTest, ComesOutOnlyPastLevelTwoAndAgainAfterAnUnpaidClose) {
    game_->SetLastCompletedLevelNumber(2);
    ASSERT_TRUE(WaitForVideo());
    Frames(70);
    // Checked again after the wait, so that the level is the only condition still unmet.
    ASSERT_TRUE(ads_->IsRewardVideoReady());
    EXPECT_FALSE(IconOut()) << "not at level 2";
    game_->SetLastCompletedLevelNumber(3);
    // Two frames are enough because the minute has already run out; being refused for the level
    // does not start it over.
    Frames(0.2f);
    ASSERT_TRUE(IconOut()) << "asked again every frame past the minute";

    auto* box = On<GiftBoxDialog>(dialogs_->m_giftBoxDialog);
    hub_->OnClickGifBox();
    EXPECT_FALSE(IconOut());
    // m_gifBoxShowMark stays set while the offer is open, so more than a minute of frames brings
    // no second icon. Closing the offer clears it.
    Frames(70);
    EXPECT_FALSE(IconOut()) << "none while the offer is open";
    box->OnClickCloseBtn();
    EXPECT_FALSE(dialogs_->m_giftBoxDialog->ActiveSelf());
    EXPECT_FALSE(hub_->m_gifBoxShowMark);
    // 59 seconds stay just under the minute and another 1.5 pass it, at 60.5.
    Frames(59);
    EXPECT_FALSE(IconOut()) << "the minute counts again from the close";
    Frames(1.5f);
    EXPECT_TRUE(IconOut());

    // The back key closes it unpaid too.
    hub_->OnClickGifBox();
    PressBack();
    EXPECT_FALSE(dialogs_->m_giftBoxDialog->ActiveSelf());
    EXPECT_FALSE(hub_->m_gifBoxShowMark);
}

TEST_F(GiftBoxTest, NeverComesOutWithoutAVideoReady) {
    // Replaces the quick fill from SetUp before any frame has run. The level and the 90 seconds
    // then meet the other two conditions, leaving the video as the one that is missing.
    testsupport::NoAdFill();
    game_->SetLastCompletedLevelNumber(5);
    Frames(90);
    EXPECT_FALSE(ads_->IsRewardVideoReady());
    EXPECT_FALSE(IconOut());
    EXPECT_FALSE(hub_->m_gifBoxShowMark);

    // A box that came out while a video was ready, opened after it went:
    // nothing plays, so nothing will pay, and the count starts again.
    hub_->m_gifBoxShowMark = true;
    // The mark was set by hand because without a video the hub does not set it here. Were it left
    // set after the offer closes, no later box could come out.
    hub_->OnClickGifBox();
    On<GiftBoxDialog>(dialogs_->m_giftBoxDialog)->OnClickOpenBtn();
    EXPECT_FALSE(dialogs_->m_giftBoxDialog->ActiveSelf());
    EXPECT_FALSE(hub_->m_gifBoxShowMark);
}

}  // namespace
