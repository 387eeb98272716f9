#pragma once
// AdmobFullScreenAd: one loaded full-screen ad of the first network's
// stand-in. It can be shown once; its events arrive on the main thread, a
// frame or more after the show. With a presenter the panel drives them,
// headless the load's script does. Destroy releases it: no event after,
// though a reward already earned still reaches the show's reward callback.

#include <functional>
#include <memory>
#include <string>

#include "platform/ad_presenter.h"
#include "platform/ad_script.h"
#include "platform/admob_sdk_types.h"

class AdmobSdk;

class AdmobFullScreenAd : public std::enable_shared_from_this<AdmobFullScreenAd> {
public:
    AdmobFullScreenAd(AdFormat format, std::string unitId, AdScript script, std::weak_ptr<AdmobSdk> sdk);
    virtual ~AdmobFullScreenAd() = default;
    AdmobFullScreenAd(const AdmobFullScreenAd&) = delete;
    AdmobFullScreenAd& operator=(const AdmobFullScreenAd&) = delete;

    // The network's own "can this ad show now"; false once shown or released.
    bool CanShow() const;
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    const std::string& UnitId() const { return unitId_; }

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdmobAdError&)> OnAdFullScreenContentFailed;

protected:
    // `onReward` is empty for ads without a reward.
    void Present(std::function<void(const AdmobReward&)> onReward);

private:
    void PresentOnPanel(AdPresenter& presenter, std::function<void(const AdmobReward&)> onReward);
    void FollowScript(std::function<void(const AdmobReward&)> onReward);
    // Runs `event` on a later frame unless the ad is released or gone by then.
    void Later(std::function<void(AdmobFullScreenAd&)> event);
    void Opened();
    void Closed();
    void Failed(const std::string& message);

    AdFormat format_;
    std::string unitId_;
    AdScript script_;
    std::weak_ptr<AdmobSdk> sdk_;
    bool shown_ = false;
    bool destroyed_ = false;
};
