#pragma once
// FBSdkInstance: the game's one contact with the social network SDK. It
// initialises the SDK (or marks the app active when it already is) at
// creation and on every return to the foreground, and forwards app events
// while the SDK is initialised. Login, share and purchase logging are here
// for buttons and callers to come; their answers are only stored.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "platform/social_sdk.h"

class FBSdkInstance : public engine::Component {
    ENGINE_COMPONENT(FBSdkInstance)

public:
    static FBSdkInstance* GetInstance() { return instance_.Get(); }

    // Dropped while the SDK is not initialised: app events have no queue.
    void SendEvent(std::string_view name);
    void FBLogin();
    void FBShare(std::string_view packageId, std::string_view title, std::string_view description);
    void LogPurchase(double amount, std::string_view currency, const SocialSdk::Parameters& parameters);

    const std::string& GetFBUserID() const { return m_userId; }
    const std::string& GetErrorMsg() const { return m_errorMsg; }
    bool IsShareSuccess() const { return m_shareSuccess; }
    bool IsLoginSuccess() const;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    bool WantsUpdates() const override { return false; }

private:
    void Activate();
    bool Initialized() const { return sdk_ && sdk_->IsInitialized(); }

    static inline engine::Ref<FBSdkInstance> instance_;

    std::string m_userId;
    bool m_shareSuccess = false;
    std::string m_errorMsg;
    std::shared_ptr<SocialSdk> sdk_;
};
