#pragma once
// AdmobAdAdapter: the ad manager's door to the first network. It starts the
// network, keeps one interstitial loader per placement key, one rewarded
// slot per key, the banner slot and the app-open slot, and counts this
// device's interstitials of the network across runs ("AdmobInterShowCount"),
// which picks the loaders' tier of unit ids. Everything runs on the main
// thread: the network answers there.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/plain_singleton.h"

class AdmobInterstitialLoader;
class AdmobRewardedSlot;
class AdmobAppOpenSlot;
class AdmobBannerSlot;
class NativeAdSlot;
struct AdmobInitStatus;

class AdmobAdAdapter : public PlainSingleton<AdmobAdAdapter> {
public:
    AdmobAdAdapter();
    ~AdmobAdAdapter();

    void Init(const std::string& testDeviceId);

    bool RequestInterstitial(std::string_view key);
    bool IsInterstitialReady(std::string_view key);
    bool ShowInterstitial(std::string_view key);

    bool RequestRewardVideo(std::string_view key);
    bool IsRewardVideoReady(std::string_view key);
    bool ShowRewardVideo(std::string_view key);

    void RequestBanner();
    void ShowBanner();
    void ResumeBanner();
    void HideBanner();
    void DestroyBanner();
    bool IsBannerReady() const;
    bool IsBannerShowing() const;

    bool RequestAppOpenAd();
    bool IsAppOpenAdAvailable();
    bool ShowAppOpenAd();

    void ReloadAdIds();
    void Destroy();

    int GetInterShowCount() const { return m_interShowCount; }
    bool IsInitialized() const { return m_isInitialized; }
    // Diagnostics for tests.
    size_t InterstitialLoaderCount() const { return m_interLoaders.size(); }
    size_t RewardedSlotCount() const { return m_rewardedSlots.size(); }
    bool HasBannerSlot() const { return m_bannerSlot != nullptr; }

private:
    void OnInitializationComplete(const AdmobInitStatus* status);
    void SetupAdSlots();
    AdmobInterstitialLoader* FindLoader(std::string_view key);
    AdmobRewardedSlot* FindSlot(std::string_view key);

    bool m_isInitialized = false;
    std::vector<std::unique_ptr<AdmobInterstitialLoader>> m_interLoaders;
    std::vector<std::unique_ptr<AdmobRewardedSlot>> m_rewardedSlots;
    std::unique_ptr<NativeAdSlot> m_shownNativeAd;
    std::unique_ptr<NativeAdSlot> m_loadingNativeAd;
    std::unique_ptr<AdmobAppOpenSlot> m_appOpenSlot;
    std::unique_ptr<AdmobBannerSlot> m_bannerSlot;
    int m_interShowCount = 0;
    // Lets a start callback that arrives after a world reset find no adapter.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
