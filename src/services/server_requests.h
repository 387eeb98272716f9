#pragma once
// The request records of the server requests; each writes its own JSON body
// through the JSON library, so no value is ever pasted into a text.

#include <string>

#include <nlohmann/json.hpp>

class ServerRequest {
public:
    virtual ~ServerRequest() = default;
    virtual nlohmann::ordered_json Body() const = 0;
};

// {"referrer_str": referrer}
class UserChannelRequest : public ServerRequest {
public:
    explicit UserChannelRequest(std::string referrer) : m_referrer(std::move(referrer)) {}
    nlohmann::ordered_json Body() const override { return {{"referrer_str", m_referrer}}; }
    std::string m_referrer;
};

// {"packageName": the application's package id}
class AdsIdConfigRequest : public ServerRequest {
public:
    static constexpr const char* kPackageName = "com.dovik.home";
    nlohmann::ordered_json Body() const override { return {{"packageName", kPackageName}}; }
};
