#pragma once
// The reply records of the server requests. Declared here with what the user
// state container reads; the server subsystem builds out the rest.
//
// Parse fills a record from the deciphered reply data. It returns false when
// a value does not read as its type: the caller then stops handling the
// reply. The error flag marks a reply the server itself flagged (or one
// without data).

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class ServerMessage {
public:
    virtual ~ServerMessage() = default;
    virtual bool Parse(const nlohmann::json& data) = 0;
    bool m_error = false;
};

// "getUserChannel"
class UserChannelMessage : public ServerMessage {
public:
    bool Parse(const nlohmann::json& data) override;
    bool m_isAdUser = false;
};

// "getVerifyStatus"
class VerifyStatusMessage : public ServerMessage {
public:
    bool Parse(const nlohmann::json& data) override;
    bool m_status = true;
};

// "getAdSetting"
class AdsConfigMessage : public ServerMessage {
public:
    bool Parse(const nlohmann::json& data) override;
    std::vector<std::string> m_inter;
    std::vector<std::string> m_native;
    std::vector<std::string> m_reward;
};

// "getAdId"
class AdsIdConfigMessage : public ServerMessage {
public:
    bool Parse(const nlohmann::json& data) override;
    std::string m_appKey;
    std::vector<std::string> m_unitIds;
};
