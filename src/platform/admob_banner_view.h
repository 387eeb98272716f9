#pragma once
// AdmobBannerView: a banner of the first network's stand-in. It loads by its
// unit's script and answers on the main thread; shown and hidden on the
// presenter's strip when there is a presenter. Destroy releases it.

#include <functional>
#include <memory>
#include <string>

#include "platform/admob_sdk_types.h"

class AdmobSdk;

class AdmobBannerView {
public:
    AdmobBannerView(std::string unitId, AdmobAdSize size, AdmobAdPosition position, std::weak_ptr<AdmobSdk> sdk);
    AdmobBannerView(const AdmobBannerView&) = delete;
    AdmobBannerView& operator=(const AdmobBannerView&) = delete;

    void LoadAd(const AdmobAdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    bool IsVisible() const { return visible_; }
    bool IsDestroyed() const { return destroyed_; }
    const std::string& UnitId() const { return unitId_; }
    AdmobAdSize Size() const { return size_; }
    AdmobAdPosition Position() const { return position_; }

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdmobAdError&)> OnBannerAdLoadFailed;

private:
    std::string unitId_;
    AdmobAdSize size_;
    AdmobAdPosition position_;
    std::weak_ptr<AdmobSdk> sdk_;
    bool visible_ = false;
    bool destroyed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
