#pragma once
// The request records the game sends. Values go through the JSON writer, so
// nothing is ever pasted into a text.

#include <optional>
#include <string>

#include "services/http_request_message.h"

// "getUserChannel": {"referrer_str": the install referrer, or null}
class UserChannelRequest : public HttpRequestMessage {
public:
    explicit UserChannelRequest(std::optional<std::string> referrer) : m_referrer(std::move(referrer)) {}

    void BuildBody() override {
        m_body = nlohmann::ordered_json::object();
        (*m_body)["referrer_str"] = m_referrer ? nlohmann::ordered_json(*m_referrer) : nlohmann::ordered_json();
    }

    std::optional<std::string> m_referrer;
};

// "getAdId": {"packageName": the application's package id}
class AdsIdConfigRequest : public HttpRequestMessage {
public:
    // The build's package id; this is its one place.
    static constexpr const char* kPackageName = "com.dovik.home";

    void BuildBody() override {
        m_body = nlohmann::ordered_json::object();
        (*m_body)["packageName"] = kPackageName;
    }
};
