// The idle networks: every load and show refuses, so their waterfall keys
// pass the load on at once; their banner is never there; the native-ad
// helper keeps its flags and maps rectangle corners to the screen.

#include "ads/idle_ad_adapters.h"

#include <gtest/gtest.h>

#include "ads/max_native_ad_helper.h"
#include "engine/ui/canvas.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_object.h"
#include "ads_fixture.h"

namespace adstest {
namespace {

class IdleAdaptersTest : public AdsTest {};

TEST_F(IdleAdaptersTest, EveryLoadAndShowOfBothNetworksRefuses) {
    MaxAdAdapter* max = MaxAdAdapter::GetInstance();
    IronSourceAdAdapter* is = IronSourceAdAdapter::GetInstance();
    // Joining the calls with || still runs all three, since evaluation stops early only at a true,
    // and that would fail the test.
    EXPECT_FALSE(max->RequestInterstitial() || max->IsInterstitialReady() || max->ShowInterstitial());
    EXPECT_FALSE(max->RequestRewardVideo() || max->IsRewardVideoReady() || max->ShowRewardVideo());
    EXPECT_FALSE(is->RequestInterstitial() || is->IsInterstitialReady() || is->ShowInterstitial());
    EXPECT_FALSE(is->RequestRewardVideo() || is->IsRewardVideoReady() || is->ShowRewardVideo());
    EXPECT_FALSE(max->ShowNativeAd(nullptr));
}

TEST_F(IdleAdaptersTest, IdleWaterfallKeysPassTheLoadOnToTheNextNetworkAtOnce) {
    // Scripted before StartAds because the network answers without delay on its own thread once it
    // has started. Both loads fail, so that the reports show where the waterfall goes next.
    Script(kTopOnInter, AdLoadOutcome::Fails);
    Script(kTopOnReward, AdLoadOutcome::Fails);
    StartAds();
    manager_->SetWaterfalls({"MAX_INTERSTITIAL_NAME", "IS_INTERSTITIAL_NAME", "TOP_ON_INTERSTITIAL_PLACEMENT"},
                            {"MAX_REWARD_VIDEO_NAME", "IS_REWARD_VIDEO_NAME", "TOP_ON_REWARD_VIDEO_PLACEMENT"});
    // The first key refuses: the load moves on in the same call, past the
    // second idle key, to the network that accepts.
    manager_->RequestInterstitialAdsIgnoreLimit();
    EXPECT_EQ(manager_->InterstitialIndex(), 1);
    manager_->RequestRewardVideo();
    // The idle first key has refused, and a refusal must not leave the manager marked as loading,
    // or later requests would wait for an answer that never comes.
    EXPECT_FALSE(manager_->IsRewardLoading());
    // The network's failed video load steps past the idle IronSource key.
    ASSERT_TRUE(WaitOffFrame([] { return AdsManager::QueuedReportCount() >= 2; }));
    // The wait above ran no frames, so the reports were still queued; this one frame handles them.
    Step();
    EXPECT_EQ(manager_->RewardIndex(), 1);
    // Stepping on is not enough: the manager has to have a new load running after the failure.
    EXPECT_TRUE(manager_->IsRewardLoading());
}

TEST_F(IdleAdaptersTest, AnIdleBannerKeyIsNeverShownOrReady) {
    StartAds();
    for (const char* key : {"MAX_BANNER_NAME", "IS_BANNER_NAME"}) {
        SCOPED_TRACE(key);
        // Each idle key goes through request, show and resume, so that no path marks a banner as
        // showing when there is none.
        manager_->SetBannerKey(key);
        manager_->RequestBanner();
        manager_->ShowBanner();
        manager_->ResumeBanner();
        EXPECT_FALSE(manager_->IsBannerShow());
        EXPECT_FALSE(manager_->IsBannerReady());
    }
}

TEST_F(IdleAdaptersTest, TheNativeHelperKeepsItsFlagsAndAnswersNothingReady) {
    MaxNativeAdHelper* helper = MaxNativeAdHelper::GetInstance();
    helper->SetNativeUnitId("native-1");
    helper->MarkLoaded();
    EXPECT_TRUE(helper->IsLoaded());
    EXPECT_FALSE(helper->IsFailed());
    // The loaded flag is just a note kept for the caller; it does not make an ad ready, so the
    // show is still refused.
    EXPECT_FALSE(helper->IsNativeAdReady());
    EXPECT_FALSE(helper->ShowNativeAd(nullptr));
    helper->ResetState();
    EXPECT_FALSE(helper->IsLoaded());
    // A reset clears the load state but keeps the unit id, so it need not be set again.
    EXPECT_EQ(helper->NativeUnitId(), "native-1");
}

TEST_F(IdleAdaptersTest, ACornerIsItsWorldPositionOnAnOverlayAndTheCamerasPointOtherwise) {
    engine::GameObject* root = engine::CreateUIObject("canvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    engine::GameObject* panel = engine::CreateUIObject("panel", root);
    auto* rect = panel->GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({40, 70});
    // The offset and the unequal sides give the four corners different points, so a mixed-up
    // corner or swapped axes would show.
    rect->SetSizeDelta({200, 100});
    auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    engine::Vec3 corners[4];
    // Read once, before the modes change, and used as the expected world positions for the three
    // cases.
    rect->GetWorldCorners(corners);
    struct Case {
        engine::RenderMode mode;
        bool withCamera;
        // Whether the point is expected to pass through the camera. That takes both a mode other
        // than overlay and a camera on the canvas: an overlay ignores the camera it has, and
        // camera mode without one falls back to the world position.
        bool throughCamera;
    } cases[] = {
        {engine::RenderMode::ScreenSpaceOverlay, true, false},
        {engine::RenderMode::ScreenSpaceCamera, false, false},
        {engine::RenderMode::ScreenSpaceCamera, true, true},
    };
    for (const Case& c : cases) {
        canvas->renderMode = c.mode;
        canvas->worldCamera = c.withCamera ? camera : nullptr;
        for (int corner = 0; corner < 4; ++corner) {
            SCOPED_TRACE(corner);
            engine::Vec2 expected = c.throughCamera ? camera->WorldToScreenPoint(corners[corner]).XY()
                                                    : corners[corner].XY();
            engine::Vec2 point = MaxNativeAdHelper::GetScreenPoint(rect, corner);
            EXPECT_FLOAT_EQ(point.x, expected.x);
            EXPECT_FLOAT_EQ(point.y, expected.y);
        }
    }
    // A missing rectangle gives zero and does not crash.
    EXPECT_FLOAT_EQ(MaxNativeAdHelper::GetScreenPoint(nullptr, 0).x, 0.0f);
}

}  // namespace
}  // namespace adstest
