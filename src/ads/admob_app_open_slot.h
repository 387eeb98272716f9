#pragma once
// AdmobAppOpenSlot: the first network's app-open ad, shown by the splash and
// resume windows. A loaded ad may be shown for 4 hours; its close goes out
// on the game event bus.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class AdmobAppOpenAd;
struct AdmobAdError;

class AdmobAppOpenSlot {
public:
    AdmobAppOpenSlot() = default;
    ~AdmobAppOpenSlot();
    AdmobAppOpenSlot(const AdmobAppOpenSlot&) = delete;
    AdmobAppOpenSlot& operator=(const AdmobAppOpenSlot&) = delete;

    bool RequestAppOpenAd();
    bool IsAppOpenAdAvailable() const;
    bool ShowAppOpenAd();
    void DestroyAd();

    bool IsShowing() const { return m_isShowing; }
    bool IsLoading() const { return m_isLoading; }

    // Set by the adapter.
    std::optional<std::string> m_adUnitId;

private:
    void OnAppOpenAdLoaded(std::shared_ptr<AdmobAppOpenAd> ad, const AdmobAdError* error);
    void RegisterAdEvents(AdmobAppOpenAd& ad);
    void OnAppOpenAdClosed();
    void OnAppOpenAdShowFailed(const AdmobAdError& error);

    int64_t m_expireTime = 0;  // clock milliseconds
    std::shared_ptr<AdmobAppOpenAd> m_appOpenAd;
    bool m_isShowing = false;
    int64_t m_expireSpan = 4LL * 60 * 60 * 1000;
    bool m_isLoading = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
