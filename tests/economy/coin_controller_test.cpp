// The coin counter driven through the frame loop: compact balance text, the
// count-up, and pooled coins flying from their sources to the coin icon.

#include <string>
#include <vector>

#include "data/user_data_container.h"
#include "economy/coin_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"
#include "shell/sound_controller.h"
#include "support/ui_fixture.h"

using engine::GameObject;
using engine::RectOf;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Vec2 kIcon{200, 400};  // the counter's coin icon, from the canvas centre

// Builds a small scene around one counter: a board for sources, the coin icon, a label, a layer
// for the flights and a coin prefab. Nothing runs until a test calls Step, so the pool does not
// exist until then unless an award makes it. Tests advance time themselves through Step(frames,
// seconds), which makes every moment in a flight exact.
class CoinControllerTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        ASSERT_TRUE(engine::AudioDevice::Open(engine::AudioBackend::Silent).Ok());
        engine::AudioDevice::Reset();
        engine::AudioSystem::Install();
        user_ = GameObject::Create("user")->AddComponent<UserDataContainer>();
        // Set explicitly so that the sound counts in these tests do not depend on the setting's
        // default.
        user_->m_gameSysSetting.m_soundOn = true;
        sounds_ = GameObject::Create("sounds")->AddComponent<SoundController>();
        DataStruct::SoundInfo coins;
        // The controller looks the sound up by this name, while the play log records the clip's
        // own name, "coins". SoundsPlayed counts the latter.
        coins.m_name = "coins-awarded";
        coins.m_audioClip = engine::AudioClip::FromSamples("coins", 22050, 1, std::vector<int16_t>(22050, 800));
        sounds_->m_soundClips.push_back(coins);

        canvas_ = engine::CreateUIObject("canvas");
        canvas_->AddComponent<engine::Canvas>();
        board_ = engine::CreateUIObject("board", canvas_);
        // The board is moved off the canvas centre on purpose. Sources live in it and coins in the
        // flight layer, so the same anchored position means different places in the two, and a
        // coin that merely copied its source's numbers would start in the wrong spot.
        RectOf(board_)->SetAnchoredPosition({-100, -200});
        RectOf(board_)->SetSizeDelta({300, 300});
        GameObject* bar = engine::CreateUIObject("bar", canvas_);
        RectOf(bar)->SetAnchoredPosition({0, 400});
        RectOf(bar)->SetSizeDelta({540, 80});
        bar->AddComponent<engine::Image>()->SetColor({0.2f, 0.3f, 0.5f, 1});
        GameObject* icon = engine::CreateUIObject("icon", canvas_);
        RectOf(icon)->SetAnchoredPosition(kIcon);
        // A coin takes on this size by the time it lands; the shrinking test below counts on 40 by
        // 40.
        RectOf(icon)->SetSizeDelta({40, 40});
        icon->AddComponent<engine::Image>()->SetColor({1, 0.8f, 0.1f, 1});
        GameObject* label = engine::CreateUIObject("coins", canvas_);
        RectOf(label)->SetAnchoredPosition({90, 400});
        RectOf(label)->SetSizeDelta({160, 60});
        auto* text = label->AddComponent<engine::Text>();
        text->SetFontSize(40);
        text->SetAlignment(engine::TextAnchor::MiddleRight);
        GameObject* layer = engine::CreateUIObject("flights", canvas_);
        engine::StretchToParent(RectOf(layer));
        GameObject* prefab = engine::CreateUIObject("coin", canvas_);
        RectOf(prefab)->SetSizeDelta({40, 40});
        prefab->AddComponent<engine::Image>()->SetColor({1, 0.85f, 0.2f, 1});
        // The prefab is an object in the scene, so it is switched off to keep it from being drawn
        // as a stray coin.
        prefab->SetActive(false);

        // The fields are filled in after the component is added but before the first Step, which
        // is when its Start makes the pool from the prefab and the container.
        counter_ = GameObject::Create("counter")->AddComponent<CoinController>();
        counter_->coinsText = text;
        counter_->animateTo = RectOf(icon);
        counter_->animationContainer = RectOf(layer);
        counter_->coinPrefab = RectOf(prefab);
        // With these values coin n, counted from 0, leaves after n * 0.1 s and lands 0.4 s later.
        // Coin 9 leaves at 0.9 s and lands at 1.3 s. The frame counts in the tests are worked out
        // from this.
        counter_->animationDuration = 0.4f;
        counter_->delayBetweenCoins = 0.1f;
        layer_ = layer;
    }
    void TearDown() override {
        // The base goes first, so whatever it still does to the scene happens while the audio
        // device is open.
        UITest::TearDown();
        engine::AudioDevice::Reset();
        engine::AudioDevice::Close();
    }

    // A source rectangle on the board (a parent of its own, offset).
    RectTransform* Source(Vec2 at, Vec2 size = {40, 40}, float scale = 1) {
        // Each call makes a new object under the board. The defaults match the icon's size and
        // scale, so with them a coin changes only its position.
        GameObject* go = engine::CreateUIObject("source", board_);
        RectOf(go)->SetAnchoredPosition(at);
        RectOf(go)->SetSizeDelta(size);
        RectOf(go)->SetLocalScale({scale, scale, 1});
        return RectOf(go);
    }
    // Coins of the pool, in the order made.
    std::vector<RectTransform*> Coins() const {
        // Idle coins are included, and an index keeps naming the same coin as the pool grows. The
        // pool must exist, so call this only after a Step or an award.
        std::vector<RectTransform*> coins;
        for (const auto& ref : counter_->coinPool->Instances()) coins.push_back(RectOf(ref.Get()));
        return coins;
    }
    int Flying() const {
        int n = 0;
        // Counts active coins. One that is still waiting at its source for its delay is active
        // too, so it counts as flying.
        for (RectTransform* c : Coins()) n += c->GetGameObject()->ActiveSelf();
        return n;
    }
    std::string Shown() const { return counter_->coinsText->GetText(); }
    // World positions are what make a coin in the layer comparable with a source on the board.
    static Vec2 World2(const RectTransform* r) { return {r->Position().x, r->Position().y}; }
    Vec2 IconWorld() const { return World2(counter_->animateTo.Get()); }
    int SoundsPlayed() const {
        int n = 0;
        for (const auto& r : engine::AudioDevice::PlayLog()) n += r.clip == "coins";
        return n;
    }

    UserDataContainer* user_ = nullptr;
    SoundController* sounds_ = nullptr;
    GameObject* canvas_ = nullptr;
    GameObject* board_ = nullptr;
    GameObject* layer_ = nullptr;
    CoinController* counter_ = nullptr;
};

// Values below a thousand show as they are, and larger ones are shortened with a suffix: 1500
// becomes "1.5K". The closing 0 must replace the text before it with "0", not leave it or blank
// it.
TEST_F(CoinControllerTest, BalanceShowsAsCompactText) {
    Step();
    const std::pair<int, const char*> cases[] = {{999, "999"}, {1500, "1.5K"}, {1200000, "1.2M"}, {0, "0"}};
    for (const auto& [coins, text] : cases) {
        counter_->SetCoinsText(coins);
        EXPECT_EQ(Shown(), text) << coins;
    }
}

// The pool is filled ahead with one coin, which waits switched off under the container it will fly
// in.
TEST_F(CoinControllerTest, StartMakesThePoolWithOneIdleCoinInTheFlightLayer) {
    Step();
    EXPECT_EQ(CoinController::Instance(), counter_);
    ASSERT_NE(counter_->coinPool, nullptr);
    ASSERT_EQ(Coins().size(), 1u);
    EXPECT_FALSE(Coins()[0]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Coins()[0]->Parent(), layer_->GetTransform());
}

TEST_F(CoinControllerTest, OneCoinAwardSoundsOnceCountsUpAndFliesToTheIcon) {
    Step();
    RectTransform* source = Source({50, 60});
    Vec2 from = World2(source);
    counter_->AnimateCoins(100, 110, {source});
    // Checked before any frame runs: the sound and the coin's first placement belong to the call
    // itself, not to the next update.
    EXPECT_EQ(SoundsPlayed(), 1);
    ASSERT_EQ(Flying(), 1);
    RectTransform* coin = Coins()[0];
    EXPECT_EQ(coin->Parent(), layer_->GetTransform()) << "flies in the container";
    EXPECT_NEAR(World2(coin).x, from.x, 1e-3) << "covers its source at once";
    EXPECT_NEAR(World2(coin).y, from.y, 1e-3);

    // Four frames of 0.05 s are half of the 0.4 s flight, and 1 - (1 - 0.5)^3 = 0.875. The
    // remaining tests reuse this factor.
    Step(4, 0.05f);  // half the flight: a cubic ease-out is 7/8 of the way
    Vec2 half = World2(coin);
    EXPECT_NEAR(half.x, from.x + 0.875f * (IconWorld().x - from.x), 0.5f);
    EXPECT_NEAR(half.y, from.y + 0.875f * (IconWorld().y - from.y), 0.5f);
    // The balance stays below 1000, so the text has no suffix and can be read back as a number.
    int shown = std::stoi(Shown());
    EXPECT_GT(shown, 100);
    EXPECT_LT(shown, 110);

    Step(1, 0.05f);
    EXPECT_EQ(Flying(), 1) << "the flight lasts 0.4 s and ran only 0.25 s";
    // Eleven frames have now passed, 0.55 s in all. That is beyond both the 0.4 s landing and the
    // 0.5 s count-up, which run independently.
    Step(6, 0.05f);  // 0.55 s
    EXPECT_EQ(Shown(), "110") << "the count-up ends after 0.5 s on its own clock";
    EXPECT_EQ(Flying(), 0) << "landed and back in the pool";
    EXPECT_EQ(coin->Parent(), layer_->GetTransform());
    // The landing adds no second sound.
    EXPECT_EQ(SoundsPlayed(), 1);
}

TEST_F(CoinControllerTest, TenCoinsWaitAtTheirSourcesAndLeaveOneAfterAnother) {
    Step();
    std::vector<RectTransform*> sources;
    // The sources stand 25 apart, from x = -120 to 105, so a coin placed on a neighbour's source
    // would be noticed.
    for (int i = 0; i < 10; ++i) sources.push_back(Source({-120.0f + 25 * i, 0}));
    counter_->AnimateCoins(0, 100, sources);
    ASSERT_EQ(Flying(), 10) << "every coin shows at once";
    std::vector<RectTransform*> coins = Coins();
    // After 0.01 s only coin 0 may have moved, since the delay of coin 1 is 0.1 s.
    Step(1, 0.01f);
    for (size_t i = 1; i < 10; ++i) {
        EXPECT_NEAR(World2(coins[i]).x, World2(sources[i]).x, 1e-3) << "coin " << i << " waits at its source";
        EXPECT_NEAR(World2(coins[i]).y, World2(sources[i]).y, 1e-3) << i;
    }
    // The icon is far above the board, so upward movement shows that the flight has begun.
    EXPECT_GT(World2(coins[0]).y, World2(sources[0]).y) << "coin 0 has no delay";
    RectTransform* last = coins[9];
    Vec2 start = World2(last);
    Step(84, 0.01f);  // 0.85 s: coin 9 still waits for its 0.9 s delay
    EXPECT_NEAR(World2(last).x, start.x, 1e-3);
    EXPECT_NEAR(World2(last).y, start.y, 1e-3);
    // Coin 9 has flown for 0.05 s, an eighth of its time. The ease-out has taken it 1 - 0.875^3,
    // about a third of the way, well beyond the one unit asked for.
    Step(10, 0.01f);  // 0.95 s: on its way
    EXPECT_GT(World2(last).y, start.y + 1);
    Step(20, 0.01f);  // 1.15 s: still short of the 1.3 s landing
    EXPECT_TRUE(last->GetGameObject()->ActiveSelf());
    Step(20, 0.01f);  // 1.35 s
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(Coins().size(), 10u);
}

// A coin starts with its source's size and scale, and both ease to the icon's along with the
// position. Halfway in time the size is 50 by 45 and the scale 1.125.
TEST_F(CoinControllerTest, ALargeScaledSourceShrinksToTheIconSize) {
    Step();
    RectTransform* source = Source({0, 0}, {120, 80}, 2);
    counter_->AnimateCoins(0, 10, {source});
    RectTransform* coin = Coins()[0];
    EXPECT_EQ(coin->SizeDelta(), (Vec2{120, 80}));
    EXPECT_FLOAT_EQ(coin->LocalScale().x, 2);
    Step(4, 0.05f);
    EXPECT_NEAR(coin->SizeDelta().x, 120 + 0.875f * (40 - 120), 0.5f);
    EXPECT_NEAR(coin->SizeDelta().y, 80 + 0.875f * (40 - 80), 0.5f);
    EXPECT_NEAR(coin->LocalScale().x, 2 + 0.875f * (1 - 2), 0.01f);
    EXPECT_NEAR(coin->LocalScale().y, 2 + 0.875f * (1 - 2), 0.01f);
}

TEST_F(CoinControllerTest, OverlappingAwardsTakeDifferentCoinsAndThePoolKeepsItsPeak) {
    Step();
    counter_->AnimateCoins(0, 10, {Source({0, 0}), Source({30, 0})});
    // At 0.1 s the first award's coins are both still active, so the second award has to take two
    // others.
    Step(2, 0.05f);
    counter_->AnimateCoins(10, 20, {Source({60, 0}), Source({90, 0})});
    EXPECT_EQ(Flying(), 4) << "a coin in flight is never handed out again";
    EXPECT_EQ(Coins().size(), 4u);
    // The later award's second coin lands after 0.1 + 0.4 s, so one second clears all four.
    Step(20, 0.05f);
    EXPECT_EQ(Flying(), 0);
    // Three coins are wanted and four lie idle, so the pool must stay at its peak of four.
    counter_->AnimateCoins(20, 30, {Source({0, 50}), Source({0, 80}), Source({0, 110})});
    EXPECT_EQ(Flying(), 3);
    EXPECT_EQ(Coins().size(), 4u) << "idle coins are reused; nothing new is made";
}

TEST_F(CoinControllerTest, AReusedCoinDropsItsOldTweensAndFliesFromItsNewSource) {
    Step();
    counter_->AnimateCoins(0, 10, {Source({0, 0})});
    // That is 0.45 s, just after the 0.4 s landing, so the coin is idle and the only one in the
    // pool.
    Step(9, 0.05f);  // landed; five tweens of that flight stay behind on the hidden coin
    RectTransform* coin = Coins()[0];
    ASSERT_FALSE(coin->GetGameObject()->ActiveSelf());
    RectTransform* next = Source({-100, 100});
    counter_->AnimateCoins(10, 20, {next});
    ASSERT_EQ(Coins().size(), 1u);
    EXPECT_TRUE(coin->GetGameObject()->ActiveSelf());
    Vec2 from = World2(next);
    EXPECT_NEAR(World2(coin).x, from.x, 1e-3);
    // The tweens are counted after a frame has run, so removals that wait for the end of a frame
    // are done by then.
    Step(1, 0.05f);
    std::vector<Lumora::UIAnimation*> tweens;
    coin->GetGameObject()->GetComponents<Lumora::UIAnimation>(tweens);
    EXPECT_EQ(tweens.size(), 6u) << "only this flight's six tweens remain";
    // Now 0.2 s into the new flight. The coin must be 0.875 of the way from the new source, which
    // also shows that no old tween is pulling it elsewhere.
    Step(3, 0.05f);
    EXPECT_TRUE(coin->GetGameObject()->ActiveSelf()) << "an old tween must not hand the coin back early";
    EXPECT_NEAR(World2(coin).x, from.x + 0.875f * (IconWorld().x - from.x), 0.5f);
}

// The sound and the count-up belong to the award and not to its coins, so an empty source list
// drops only the flights.
TEST_F(CoinControllerTest, NoSourcesStillSoundsAndCounts) {
    Step();
    counter_->AnimateCoins(5, 1500, {});
    EXPECT_EQ(SoundsPlayed(), 1);
    EXPECT_EQ(Flying(), 0);
    Step(11, 0.05f);
    EXPECT_EQ(Shown(), "1.5K");
}

TEST_F(CoinControllerTest, CountingDownShowsTheNewBalance) {
    Step();
    counter_->SetConsTextEffect(2000, 1500, 0.5f);
    // This is 0.25 s, half of the 0.5 s given as the duration, so the text must lie between the
    // two balances.
    Step(5, 0.05f);
    std::string mid = Shown();
    // This compares strings, not numbers. It works because a balance between the two starts with
    // "1." here: "1.7K" sorts after "1.5K" and before "2K".
    EXPECT_TRUE(mid > "1.5K" && mid < "2K") << mid;
    Step(6, 0.05f);
    EXPECT_EQ(Shown(), "1.5K");
}

// No Step comes first, so Start has not run and the award must make the pool itself. The null
// source is passed over with a warning and the other coin still flies.
TEST_F(CoinControllerTest, AnAwardBeforeStartMakesThePoolInsteadOfFailing) {
    counter_->AnimateCoins(0, 10, {Source({0, 0}), nullptr});
    ASSERT_NE(counter_->coinPool, nullptr);
    EXPECT_EQ(Flying(), 1);
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "missing source"));
    // Start runs during these frames. Had it made a second pool, the coin in flight would belong
    // to one that the counter no longer knows.
    Step(10, 0.05f);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(Coins().size(), 1u) << "Start finds the pool made and keeps it";
}

TEST_F(CoinControllerTest, CoinsInFlightOutliveADestroyedCounter) {
    Step();
    counter_->AnimateCoins(0, 10, {Source({0, 0})});
    Step(2, 0.05f);
    // The coin is 0.1 s into its flight, and what its tweens call at the end leads back to the
    // counter. After this the fixture's Coins, Flying and Shown must not be used, because they
    // read through counter_.
    GameObject::Destroy(counter_->GetGameObject());
    counter_ = nullptr;
    Step(10, 0.05f);  // the tweens end with nobody to return the coin to
    SUCCEED();
}

TEST_F(CoinControllerTest, ScreenshotMidCountUp) {
    Step();
    counter_->SetCoinsText(1200);
    std::vector<RectTransform*> sources;
    for (int i = 0; i < 6; ++i) sources.push_back(Source({-100.0f + 40 * i, -60.0f + 20 * i}, {60, 60}));
    counter_->AnimateCoins(1200, 1260, sources);
    // About 0.23 s have passed. Coins 0 to 2 have left, 3 to 5 still wait, and the count-up is not
    // yet halfway, so the picture shows all of these states.
    Step(14, 1.0f / 60);
    std::string path = SaveScreenshot("coin_counter");
    EXPECT_FALSE(path.empty());
    EXPECT_NE(Shown(), "1260") << "taken while the number still counts";
}

}  // namespace
