#pragma once
// The desktop stand-in of the social SDK. Initialisation ends after a delay:
// a thread of its own waits, then hands the end to the main thread, which
// marks the SDK initialised and runs the step. Login and share answer on the
// next main-thread turn with their scripted results. Activations, app
// events, shares and purchases are recorded for tests.

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/delayed_calls.h"
#include "platform/social_sdk.h"

struct SocialPurchase {
    double amount = 0;
    std::string currency;
    SocialSdk::Parameters parameters;
};

struct SocialShare {
    std::string url, title, description;
};

class DesktopSocialSdk : public SocialSdk, public std::enable_shared_from_this<DesktopSocialSdk> {
public:
    static constexpr std::chrono::milliseconds kDefaultInitDelay{200};

    DesktopSocialSdk() = default;
    DesktopSocialSdk(const DesktopSocialSdk&) = delete;
    DesktopSocialSdk& operator=(const DesktopSocialSdk&) = delete;
    ~DesktopSocialSdk() override = default;

    void ScriptInitDelay(std::chrono::milliseconds delay);
    // A login that succeeds logs in `userId`; a failed one logs out.
    void ScriptLogin(SocialResult result, std::string userId = "");
    void ScriptShare(SocialResult result);

    bool IsInitialized() const override;
    void Init(Step onInitialized) override;
    void ActivateApp() override;
    void LogIn(const std::vector<std::string>& readPermissions, ResultStep onResult) override;
    bool IsLoggedIn() const override;
    std::string CurrentUserId() const override;
    void ShareLink(std::string_view url, std::string_view title, std::string_view description,
                   ResultStep onResult) override;
    void LogAppEvent(std::string_view name) override;
    void LogPurchase(double amount, std::string_view currency, const Parameters& parameters) override;

    int InitCount() const;
    int ActivationCount() const;
    std::vector<std::string> AppEvents() const;
    std::vector<std::string> LastPermissions() const;
    std::vector<SocialShare> Shares() const;
    std::vector<SocialPurchase> Purchases() const;

private:
    mutable std::mutex mutex_;
    std::chrono::milliseconds initDelay_ = kDefaultInitDelay;
    bool initialized_ = false;
    int initCount_ = 0;
    int activations_ = 0;
    SocialResult loginResult_;
    std::string loginUserId_ = "desktop-user";
    SocialResult shareResult_;
    std::string userId_;
    std::vector<std::string> permissions_;
    std::vector<std::string> appEvents_;
    std::vector<SocialShare> shares_;
    std::vector<SocialPurchase> purchases_;
    // Last, so the initialisations still waiting end before the rest goes.
    DelayedCalls inits_;
};
