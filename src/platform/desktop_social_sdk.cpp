/*
 * Scripted results and recorded calls share one mutex, and getters return copies. Callbacks leave
 * through the main-thread dispatcher and run with the mutex released, so a step may call back in.
 * Login and share update their state at once and post only the answer, while Init changes state
 * when its delayed end arrives. Init relies on weak_from_this, so the object must be owned by a
 * shared_ptr.
 */
#include "platform/desktop_social_sdk.h"

#include "engine/core/main_thread_dispatcher.h"

void DesktopSocialSdk::ScriptInitDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    initDelay_ = delay;
}

void DesktopSocialSdk::ScriptLogin(SocialResult result, std::string userId) {
    std::lock_guard lock(mutex_);
    // Stays in force for every later LogIn until scripted again; the current login is not touched.
    loginResult_ = std::move(result);
    loginUserId_ = std::move(userId);
}

void DesktopSocialSdk::ScriptShare(SocialResult result) {
    std::lock_guard lock(mutex_);
    shareResult_ = std::move(result);
}

bool DesktopSocialSdk::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void DesktopSocialSdk::Init(Step onInitialized) {
    std::lock_guard lock(mutex_);
    // Counts requests, not completions: two Init calls count 2, and each schedules its own end and
    // step.
    ++initCount_;
    // The posted end holds the stand-in weakly: one replaced meanwhile is
    // not marked and runs no step.
    std::weak_ptr<DesktopSocialSdk> self = weak_from_this();
    inits_.After(initDelay_, [self, step = std::move(onInitialized)]() mutable {
        engine::MainThreadDispatcher::Post([self, step = std::move(step)] {
            std::shared_ptr<DesktopSocialSdk> sdk = self.lock();
            if (!sdk) return;
            {
                // The flag is set before the step, which can then see IsInitialized as true. The
                // lock ends first because that call takes mutex_ again.
                std::lock_guard lock(sdk->mutex_);
                sdk->initialized_ = true;
            }
            if (step) step();
        });
    });
}

void DesktopSocialSdk::ActivateApp() {
    std::lock_guard lock(mutex_);
    ++activations_;
}

void DesktopSocialSdk::LogIn(const std::vector<std::string>& readPermissions, ResultStep onResult) {
    SocialResult result;
    {
        std::lock_guard lock(mutex_);
        permissions_ = readPermissions;
        result = loginResult_;
        // An error that is present but empty counts as success: with cancelled false, such a
        // result logs in, while an error of "denied" does not.
        const bool failed = result.cancelled || (result.error && !result.error->empty());
        userId_ = failed ? "" : loginUserId_;
    }
    engine::MainThreadDispatcher::Post([result, step = std::move(onResult)] {
        if (step) step(result);
    });
}

bool DesktopSocialSdk::IsLoggedIn() const {
    std::lock_guard lock(mutex_);
    // There is no separate flag: the login state is derived from the user id alone.
    return !userId_.empty();
}

std::string DesktopSocialSdk::CurrentUserId() const {
    std::lock_guard lock(mutex_);
    return userId_;
}

void DesktopSocialSdk::ShareLink(std::string_view url, std::string_view title, std::string_view description,
                                 ResultStep onResult) {
    SocialResult result;
    {
        std::lock_guard lock(mutex_);
        // Recorded whatever the scripted result, so a failed share is listed too. The views are
        // copied into strings because their text may not outlive the call.
        shares_.push_back({std::string(url), std::string(title), std::string(description)});
        result = shareResult_;
    }
    engine::MainThreadDispatcher::Post([result, step = std::move(onResult)] {
        if (step) step(result);
    });
}

void DesktopSocialSdk::LogAppEvent(std::string_view name) {
    std::lock_guard lock(mutex_);
    appEvents_.emplace_back(name);
}

void DesktopSocialSdk::LogPurchase(double amount, std::string_view currency, const Parameters& parameters) {
    std::lock_guard lock(mutex_);
    purchases_.push_back({amount, std::string(currency), parameters});
}

int DesktopSocialSdk::InitCount() const {
    std::lock_guard lock(mutex_);
    return initCount_;
}

int DesktopSocialSdk::ActivationCount() const {
    std::lock_guard lock(mutex_);
    return activations_;
}

std::vector<std::string> DesktopSocialSdk::AppEvents() const {
    std::lock_guard lock(mutex_);
    return appEvents_;
}

std::vector<std::string> DesktopSocialSdk::LastPermissions() const {
    std::lock_guard lock(mutex_);
    return permissions_;
}

std::vector<SocialShare> DesktopSocialSdk::Shares() const {
    std::lock_guard lock(mutex_);
    return shares_;
}

std::vector<SocialPurchase> DesktopSocialSdk::Purchases() const {
    std::lock_guard lock(mutex_);
    return purchases_;
}
