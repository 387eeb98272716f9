// The tip: shown on request for its own seconds of game time, requests while
// it shows dropped, and a manager switched off mid-show not left stuck.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"
#include "guide/tip_manager.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Checks when a TipManager's label is shown and hidden, by asking for tips and stepping the engine
// in frames of 0.1 s. A tip is asked for with ShowTips(), Seconds() lets game time pass, and
// Showing() and Shown() read the label itself. Waits stop about 0.2 s short of a tip's end and
// then go 0.2 s past it, so no check depends on the exact frame that hides it.
constexpr float kFrame = 0.1f;

class TipManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tips_ = MakeManager("tips");
        Step(1, kFrame);  // the first frame hides the label
    }
    void TearDown() override {
        // The scale is static state. Restoring it here also covers a test that ends early with the
        // clock stopped.
        Time::SetTimeScale(1);
        EngineTest::TearDown();
    }

    static TipManager* MakeManager(const std::string& name) {
        GameObject* root = CreateUIObject(name);
        GameObject* label = CreateUIObject("label", root);
        auto* tips = root->AddComponent<TipManager>();
        tips->m_tipsText = label->AddComponent<Text>();
        return tips;
    }

    // ActiveSelf() reads the label's own flag, not its parents'. With the root switched off it is
    // false only if the manager really ended the tip.
    bool Showing() const { return tips_->m_tipsText->GetGameObject()->ActiveSelf(); }
    std::string Shown() const { return tips_->m_tipsText->GetText(); }
    // Rounds to the nearest whole frame; plain truncation could lose one where the float quotient
    // falls just below, such as 17.99 for 1.8 s.
    void Seconds(float seconds) { Step(int(seconds / kFrame + 0.5f), kFrame); }

    TipManager* tips_ = nullptr;
};

TEST_F(TipManagerTest, StartsHiddenAndHidesAfterItsOwnSeconds) {
    EXPECT_FALSE(Showing());
    tips_->ShowTips("Purchase Failed!", 2);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Shown(), "Purchase Failed!");
    Seconds(1.8f);
    EXPECT_TRUE(Showing());
    Seconds(0.4f);
    EXPECT_FALSE(Showing());
}

TEST_F(TipManagerTest, ARequestWhileShowingIsDroppedAndKeepsTheFirstTimes) {
    tips_->ShowTips("Ads is not ready!", 2);
    Seconds(0.5f);
    tips_->ShowTips("Payment false!", 2);
    EXPECT_EQ(Shown(), "Ads is not ready!") << "the dropped text reached the label";
    // The first tip ends at its own 2 s, not the second's 2.5 s.
    Seconds(1.3f);
    EXPECT_TRUE(Showing());
    Seconds(0.4f);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(Shown(), "Ads is not ready!");
    // Runs on to 3.2 s, long enough for a queued second tip to appear.
    Seconds(1);
    EXPECT_FALSE(Showing()) << "the dropped request came back";
}

TEST_F(TipManagerTest, ARequestJustAfterATipHidShowsForItsOwnSeconds) {
    tips_->ShowTips("Ads is not ready!", 1);
    // Single frames stop the loop on the very frame the tip hides, so the next request comes
    // before another frame can finish off the old routine.
    Step(1, kFrame);
    while (Showing()) Step(1, kFrame);
    tips_->ShowTips("Payment false!", 2);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Shown(), "Payment false!");
    Seconds(1.8f);
    EXPECT_TRUE(Showing()) << "the earlier tip's routine hid the new one";
    Seconds(0.4f);
    EXPECT_FALSE(Showing());
}

TEST_F(TipManagerTest, WaitsGameTimeSoAStoppedClockHoldsTheTip) {
    tips_->ShowTips("Purchase Failed!", 2);
    Time::SetTimeScale(0);
    Seconds(5);
    EXPECT_TRUE(Showing());
    Time::SetTimeScale(1);
    // The 5 s on the stopped clock used up none of the tip, so it still needs its full 2 s from
    // here.
    Seconds(2.2f);
    EXPECT_FALSE(Showing());
}

TEST_F(TipManagerTest, SwitchedOffMidShowEndsTheTipSoTheNextOneShows) {
    GameObject* root = tips_->GetGameObject();
    tips_->ShowTips("Ads is not ready!", 2);
    Seconds(0.5f);
    root->SetActive(false);
    Seconds(3);
    EXPECT_FALSE(Showing());
    // Asked while off, the tip could never hide: it is dropped.
    tips_->ShowTips("Payment false!", 2);
    EXPECT_FALSE(Showing());

    root->SetActive(true);
    Step(1, kFrame);
    tips_->ShowTips("Purchase Failed!", 2);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Shown(), "Purchase Failed!");
    Seconds(2.2f);
    EXPECT_FALSE(Showing());
}

TEST_F(TipManagerTest, ADisabledManagerDoesNotCutALaterTipShort) {
    tips_->ShowTips("Ads is not ready!", 2);
    Seconds(1);
    tips_->SetEnabled(false);
    // No frame is stepped in between: disabling must hide the tip at once.
    EXPECT_FALSE(Showing());
    tips_->SetEnabled(true);
    tips_->ShowTips("Payment false!", 2);
    // The first tip's wait would have ended 1 s into the second tip, so at 1.5 s a surviving
    // routine would already have hidden it.
    Seconds(1.5f);
    EXPECT_TRUE(Showing()) << "the first tip's wait hid the second";
    Seconds(0.7f);
    EXPECT_FALSE(Showing());
}

TEST_F(TipManagerTest, TheFirstLivingManagerIsTheInstanceUntilDestroyed) {
    EXPECT_EQ(TipManager::GetInstance(), tips_);
    TipManager* later = MakeManager("later");
    Step(1, kFrame);
    EXPECT_EQ(TipManager::GetInstance(), tips_) << "a later manager replaced a living one";

    // The later manager is still alive, but it is not promoted: the instance is null until a new
    // manager is made. tips_ must not be dereferenced after this.
    GameObject::DestroyImmediate(tips_->GetGameObject());
    EXPECT_EQ(TipManager::GetInstance(), nullptr) << "a destroyed manager is still handed out";
    TipManager* next = MakeManager("next");
    EXPECT_EQ(TipManager::GetInstance(), next);
    EXPECT_NE(TipManager::GetInstance(), later);
}

}  // namespace
