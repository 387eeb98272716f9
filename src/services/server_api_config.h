#pragma once
// ServerApiConfig: the request addresses, each the configured base address
// followed by the request name. The base comes from the game's settings at
// start-up; empty means no server is configured and requests are not sent.

#include <string>

class ServerApiConfig {
public:
    static const std::string& BaseAddress() { return base_; }
    static void SetBaseAddress(std::string base) { base_ = std::move(base); }

    static std::string GetUserChannel() { return base_ + "getUserChannel"; }
    static std::string GetVerifyStatus() { return base_ + "getVerifyStatus"; }
    static std::string GetAdSetting() { return base_ + "getAdSetting"; }
    static std::string GetAdId() { return base_ + "getAdId"; }

private:
    static inline std::string base_;
};

// Message ids of the server requests.
struct ServerMessageId {
    static constexpr int MSG_GET_VERIFY_STATUS = 8;
    static constexpr int MSG_GET_USER_CHANNEL = 9;
    static constexpr int MSG_REQUEST_ADS_CONFIG = 10;
    static constexpr int MSG_UPDATE_ADS_ID_CONFIG = 11;
};
