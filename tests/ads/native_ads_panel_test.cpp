// The native-ad panel: with no native ad ever ready, opening only hides it,
// and a close of the visible panel hides it in the next frame and brings the
// banner back.

#include "ads/native_ads_panel.h"

#include <gtest/gtest.h>

#include "ads_fixture.h"

namespace adstest {
namespace {

using S = NativeAdPanelState;

class NativeAdsPanelTest : public AdsTest {
protected:
    NativeAdsPanel* MakePanel() { return engine::GameObject::Create("native")->AddComponent<NativeAdsPanel>(); }
};

TEST_F(NativeAdsPanelTest, OpeningWithNoNativeAdHidesThePanelAndKeepsItWaiting) {
    NativeAdsPanel* panel = MakePanel();
    panel->OpenNativeAds();
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel->m_state, S::RS_WAITING);
}

TEST_F(NativeAdsPanelTest, ClosingAHiddenPanelChangesNothing) {
    NativeAdsPanel* panel = MakePanel();
    panel->GetGameObject()->SetActive(false);
    panel->CloseNativeAds();
    EXPECT_EQ(panel->m_state, S::RS_WAITING);
    panel->GetGameObject()->SetActive(true);
    Step();
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel->m_state, S::RS_WAITING);
}

TEST_F(NativeAdsPanelTest, ClosingTheVisiblePanelHidesItNextFrameAndResumesTheBanner) {
    StartAds();
    NativeAdsPanel* panel = MakePanel();
    panel->CloseNativeAds();
    EXPECT_EQ(panel->m_state, S::RS_CLOSE_PANEL);
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(adapter_->m_bannerShowing);
    Step();
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel->m_state, S::RS_WAITING);
    EXPECT_TRUE(adapter_->m_bannerShowing);
}

TEST_F(NativeAdsPanelTest, AnOpenPanelWaitsWhileNoNativeAdIsReady) {
    NativeAdsPanel* panel = MakePanel();
    panel->m_state = S::RS_OPEN_PANEL;
    Step(3);
    EXPECT_EQ(panel->m_state, S::RS_OPEN_PANEL);
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace adstest
