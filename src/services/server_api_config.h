#pragma once
// ServerApiConfig: the server's base address and the request addresses, each
// the base followed directly by the request name (the base ends with "/").
// The base is a setting read at start-up; empty means no server is
// configured, and then nothing is sent.

#include <string>

class ServerApiConfig {
public:
    static void SetBaseAddress(std::string base) { base_ = std::move(base); }

    static const std::string& BASE_URL() { return base_; }
    static std::string GET_USER_CHANNEL() { return base_ + "getUserChannel"; }
    static std::string GET_VERIFY_STATUS() { return base_ + "getVerifyStatus"; }
    static std::string GET_AD_SETTING() { return base_ + "getAdSetting"; }
    static std::string GET_AD_ID() { return base_ + "getAdId"; }

private:
    static inline std::string base_;
};
