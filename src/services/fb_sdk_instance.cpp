/*
 * Wraps the social SDK behind one component: Awake fetches the SDK object, Activate initialises it
 * or marks the app active, and event, login, share and purchase calls are dropped until it is
 * initialised. Login and share answer through callbacks, which store the outcome in members for
 * the getters to read.
 */
#include "services/fb_sdk_instance.h"

#include <vector>

#include "foundation/game_settings.h"

namespace {

bool Succeeded(const SocialResult& result) { return !result.cancelled && (!result.error || result.error->empty()); }

}  // namespace

void FBSdkInstance::Awake() {
    if (!instance_) instance_ = this;
    // Has to come before Activate, which does nothing while sdk_ is null.
    sdk_ = SocialSdk::Current();
    Activate();
}

void FBSdkInstance::OnApplicationPause(bool paused) {
    if (!paused) Activate();
}

void FBSdkInstance::Activate() {
    if (!sdk_) return;
    if (sdk_->IsInitialized()) {
        sdk_->ActivateApp();
        return;
    }
    // However the initialisation ended, the app counts as activated.
    sdk_->Init([sdk = std::weak_ptr<SocialSdk>(sdk_)] {
        if (std::shared_ptr<SocialSdk> alive = sdk.lock()) alive->ActivateApp();
    });
}

void FBSdkInstance::SendEvent(std::string_view name) {
    if (Initialized()) sdk_->LogAppEvent(name);
}

void FBSdkInstance::FBLogin() {
    if (!Initialized()) return;
    sdk_->LogIn({"public_profile"}, [self = engine::Ref<FBSdkInstance>(this)](const SocialResult& result) {
        FBSdkInstance* me = self.Get();
        if (!me || !me->sdk_) return;
        // The SDK's own state decides, not the result; a cancelled login without an error text
        // leaves m_errorMsg empty.
        if (me->sdk_->IsLoggedIn()) {
            // A success leaves the last error as it was.
            me->m_userId = me->sdk_->CurrentUserId();
        } else {
            me->m_errorMsg = result.error.value_or("");
            me->m_userId.clear();
        }
    });
}

void FBSdkInstance::FBShare(std::string_view packageId, std::string_view title, std::string_view description) {
    // The id is appended with nothing between, so the configured address has to end right where
    // the id begins.
    const std::string link = GameSettings::Current().StorePageAddress() + std::string(packageId);
    if (!Initialized()) return;
    // Lowered before the share starts, so a cancelled or failed one does not keep an earlier
    // success.
    m_shareSuccess = false;
    sdk_->ShareLink(link, title, description, [self = engine::Ref<FBSdkInstance>(this)](const SocialResult& result) {
        if (FBSdkInstance* me = self.Get(); me && Succeeded(result)) me->m_shareSuccess = true;
    });
}

void FBSdkInstance::LogPurchase(double amount, std::string_view currency, const SocialSdk::Parameters& parameters) {
    if (Initialized()) sdk_->LogPurchase(amount, currency, parameters);
}

bool FBSdkInstance::IsLoginSuccess() const { return sdk_ && sdk_->IsLoggedIn(); }
