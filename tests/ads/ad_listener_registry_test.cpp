// Who is told that an ad ended: the registered listener of a placement, or
// the one a show was bound to; never a destroyed one, never the other kind.

#include "ads/ad_listener_registry.h"

#include <gtest/gtest.h>

#include "ads/listener_probe.h"

#include <vector>

#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

namespace adstest {
namespace {

using Heard = ListenerProbe;

using P = AdPlacement;

// The outcome of a dispatch is read from the probes' rewards and closes lists, which hold the
// placement of each call heard.
class AdListenerRegistryTest : public testsupport::EngineTest {
protected:
    Heard* Make(const char* name) { return ListenerProbe::Make(name); }
};

TEST_F(AdListenerRegistryTest, LaterRegistrationForAPlacementIsTheOneCalledWithItsPlacement) {
    Heard* oldCalendar = Make("old");
    Heard* newCalendar = Make("new");
    AdListenerRegistry::RegisterRewardListener(P::APD_GET_DAILY_PRIZE_ADS, oldCalendar);
    AdListenerRegistry::RegisterRewardListener(P::APD_GET_DAILY_PRIZE_ADS, newCalendar);
    AdListenerRegistry::DispatchRewardComplete(P::APD_GET_DAILY_PRIZE_ADS);
    EXPECT_TRUE(oldCalendar->rewards.empty());
    // Comparing the whole list catches a second call as well as a wrong placement.
    EXPECT_EQ(newCalendar->rewards, (std::vector<P>{P::APD_GET_DAILY_PRIZE_ADS}));
}

TEST_F(AdListenerRegistryTest, KindsAreSeparateAndUnknownPlacementsAreDropped) {
    Heard* both = Make("both");
    AdListenerRegistry::RegisterRewardListener(P::APD_SCENE_SWITCH_MANAGER, both);
    // The probe is registered for rewards alone at this point, so the interstitial dispatch must
    // find nobody; the spin wheel has no listener of either kind.
    AdListenerRegistry::DispatchInterstitialComplete(P::APD_SCENE_SWITCH_MANAGER);
    AdListenerRegistry::DispatchRewardComplete(P::APD_SPIN_WHEEL);
    EXPECT_TRUE(both->closes.empty());
    EXPECT_TRUE(both->rewards.empty());
    // The same object now joins the other table. It hears the close, and its rewards list must
    // stay empty.
    AdListenerRegistry::RegisterInterstitialListener(P::APD_SCENE_SWITCH_MANAGER, both);
    AdListenerRegistry::DispatchInterstitialComplete(P::APD_SCENE_SWITCH_MANAGER);
    EXPECT_EQ(both->closes, (std::vector<P>{P::APD_SCENE_SWITCH_MANAGER}));
    EXPECT_TRUE(both->rewards.empty());
}

TEST_F(AdListenerRegistryTest, BindingKeepsTheAskerWhateverRegistersLater) {
    Heard* taskClaim = Make("task claim");
    Heard* startGift = Make("start gift");
    AdListenerRegistry::RegisterRewardListener(P::APD_DAILY_TASK, taskClaim);
    // With null, the binding takes the listener registered at this moment, taskClaim.
    auto bound = AdListenerRegistry::BindReward(P::APD_DAILY_TASK, nullptr);
    // The table still names taskClaim here, so this binding can reach startGift only through the
    // argument.
    auto asked = AdListenerRegistry::BindReward(P::APD_DAILY_TASK, startGift);
    // The second dialog registers after the first video started.
    AdListenerRegistry::RegisterRewardListener(P::APD_DAILY_TASK, startGift);
    // The table names startGift by now; a dispatch that looked the placement up again instead of
    // using the binding would call the wrong one.
    AdListenerRegistry::DispatchRewardComplete(P::APD_DAILY_TASK, bound);
    EXPECT_EQ(taskClaim->rewards.size(), 1u);
    EXPECT_TRUE(startGift->rewards.empty());
    AdListenerRegistry::DispatchRewardComplete(P::APD_DAILY_TASK, asked);
    EXPECT_EQ(taskClaim->rewards.size(), 1u);
    EXPECT_EQ(startGift->rewards.size(), 1u);
}

TEST_F(AdListenerRegistryTest, DestroyedListenerIsNeverCalledAndLeavesTheTable) {
    Heard* gone = Make("gone");
    AdListenerRegistry::RegisterRewardListener(P::APD_SPIN_WHEEL, gone);
    // Bound while the listener is alive, so the first dispatch below meets a stale binding and the
    // second a stale table entry.
    auto bound = AdListenerRegistry::BindReward(P::APD_SPIN_WHEEL, nullptr);
    engine::GameObject::DestroyImmediate(gone->GetGameObject());
    AdListenerRegistry::DispatchRewardComplete(P::APD_SPIN_WHEEL, bound);
    AdListenerRegistry::DispatchRewardComplete(P::APD_SPIN_WHEEL);
    // Checked only after both dispatches, so the test does not fix whether the entry goes at the
    // destruction or at a dispatch.
    EXPECT_FALSE(AdListenerRegistry::HasRewardListener(P::APD_SPIN_WHEEL));
}

TEST_F(AdListenerRegistryTest, NoPlacementIsNeverHandedToAListener) {
    Heard* any = Make("any");
    AdListenerRegistry::RegisterRewardListener(P::ATD_NONE, any);
    // The listener is both registered and named in the binding, so neither route may deliver
    // ATD_NONE.
    AdListenerRegistry::DispatchRewardComplete(P::ATD_NONE, AdListenerRegistry::BindReward(P::ATD_NONE, any));
    EXPECT_TRUE(any->rewards.empty());
}

}  // namespace
}  // namespace adstest
