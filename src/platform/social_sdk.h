#pragma once
// SocialSdk: the social network's SDK as the game sees it. Initialisation,
// login and share end later and run their steps on the main thread.
//
// The current SDK is process-wide; a fresh engine world puts a new desktop
// stand-in back. Tests put in their own or script the stand-in.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SocialResult {
    std::optional<std::string> error;  // absent or "" when there is none
    bool cancelled = false;
};

class SocialSdk {
public:
    using Step = std::function<void()>;
    using ResultStep = std::function<void(const SocialResult&)>;
    using Parameters = std::map<std::string, std::string>;

    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(Step onInitialized) = 0;
    virtual void ActivateApp() = 0;

    virtual void LogIn(const std::vector<std::string>& readPermissions, ResultStep onResult) = 0;
    virtual bool IsLoggedIn() const = 0;
    // The user id of the current access token; "" without one.
    virtual std::string CurrentUserId() const = 0;
    virtual void ShareLink(std::string_view url, std::string_view title, std::string_view description,
                           ResultStep onResult) = 0;

    virtual void LogAppEvent(std::string_view name) = 0;
    virtual void LogPurchase(double amount, std::string_view currency, const Parameters& parameters) = 0;

    static std::shared_ptr<SocialSdk> Current();
    static void SetCurrent(std::shared_ptr<SocialSdk> sdk);
};
