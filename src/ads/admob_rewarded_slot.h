#pragma once
// AdmobRewardedSlot: one rewarded-video unit of the first network for one
// placement key. It loads, shows with a reward callback, and reports loads,
// rewards and closes to the ad manager.

#include <memory>
#include <string>

class AdmobRewardedAd;
struct AdmobAdError;

class AdmobRewardedSlot {
public:
    AdmobRewardedSlot() = default;
    ~AdmobRewardedSlot();
    AdmobRewardedSlot(const AdmobRewardedSlot&) = delete;
    AdmobRewardedSlot& operator=(const AdmobRewardedSlot&) = delete;

    void Init(const std::string& key, const std::string& unitId);
    bool RequestRewardVideo();
    bool IsRewardVideoReady() const;
    bool ShowRewardVideo();
    void DestroyAd();

    void SetAdUnitId(const std::string& unitId) { m_adUnitId = unitId; }
    const std::string& AdUnitId() const { return m_adUnitId; }
    const std::string& GetPlacementKey() const { return m_placementKey; }
    bool IsLoading() const { return m_isLoading; }

private:
    void OnRewardedAdLoaded(std::shared_ptr<AdmobRewardedAd> ad, const AdmobAdError* error);
    void RegisterAdEvents(AdmobRewardedAd& ad);
    void CloseRewardVideo();
    void OnRewardedShowFailed(const AdmobAdError& error);
    void OnUserEarnedReward(int show);

    std::shared_ptr<AdmobRewardedAd> m_rewardedAd;
    bool m_isLoading = false;
    std::string m_adUnitId;
    std::string m_placementKey;
    // Lets a network answer that outlives the slot find nobody.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Each show reports its reward once, also when it comes after the close.
    int shows_ = 0;
    bool rewardReported_ = false;
};
