#pragma once
// AdmobInterstitialLoader: interstitials of the first network for one
// placement key. It works through the id list of the tier the adapter's
// show count picks, one id per load attempt, and tells the ad manager of a
// failure only when every id of the list failed. An ad on screen is held
// until its close reaches the manager, whatever loads meanwhile.

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AdmobInterstitialAd;
struct AdmobAdError;

class AdmobInterstitialLoader {
public:
    AdmobInterstitialLoader() = default;
    ~AdmobInterstitialLoader();
    AdmobInterstitialLoader(const AdmobInterstitialLoader&) = delete;
    AdmobInterstitialLoader& operator=(const AdmobInterstitialLoader&) = delete;

    void Init(const std::string& key);
    bool RequestInterstitial();
    bool IsInterstitialReady() const;
    bool ShowInterstitial();
    void ReloadAdIds();
    void DestroyAd();
    const std::string& GetPlacementKey() const { return m_placementKey; }

    // Read by tests.
    bool IsLoading() const { return m_isLoading; }
    const std::optional<std::string>& AdUnitId() const { return m_adUnitId; }
    const std::shared_ptr<const std::vector<std::string>>& AdUnitIds() const { return m_adUnitIds; }

private:
    void TakeNextAdUnitId();
    void RetryNextAdUnit();
    void OnInterstitialLoaded(std::shared_ptr<AdmobInterstitialAd> ad, const AdmobAdError* error);
    void RegisterAdEvents(AdmobInterstitialAd& ad);
    void OnInterstitialClosed(const AdmobInterstitialAd* which);
    // The loaded ad back to the network, unless it is still on screen.
    void ReleaseAd();
    void ReleaseAdOnScreen();

    std::shared_ptr<AdmobInterstitialAd> m_interstitialAd;
    // The ad shown last, until it closes: a load started meanwhile (a level
    // start asks for the next ad at once) must not take its close away.
    std::shared_ptr<AdmobInterstitialAd> m_adOnScreen;
    bool m_isLoading = false;
    std::optional<std::string> m_adUnitId;
    bool m_isLoaded = false;
    std::string m_placementKey;
    std::shared_ptr<const std::vector<std::string>> m_adUnitIds;
    size_t m_nextIdIndex = 0;
    // Lets a load answer that outlives the loader find nobody.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
