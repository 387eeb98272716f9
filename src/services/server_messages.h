#pragma once
// The server's reply records (ServerMessageModels holds them). The receiver
// makes a fresh record per reply, calls Parse with the reply's dictionary
// (nullptr for none) and reads m_isError and the fields. A payload whose
// required member is missing or unreadable, or whose present member does not
// read as its list or object, sets m_isError too: it is dropped whole.

#include <optional>
#include <string>
#include <vector>

#include "services/server_dictionary.h"

class ServerMessage {
public:
    virtual ~ServerMessage() = default;
    virtual void Parse(const ServerDictionary* data) { (void)data; }

    bool m_isError = false;
};

// Reply to "getUserChannel": {"isAdUser": boolean}
class UserChannelMessage : public ServerMessage {
public:
    void Parse(const ServerDictionary* data) override;
    bool m_isAdUser = false;
};

// Reply to "getVerifyStatus": {"status": integer}, 1 means on.
class VerifyStatusMessage : public ServerMessage {
public:
    void Parse(const ServerDictionary* data) override;
    bool m_status = true;
};

// Reply to "getAdSetting": optional "inter", "native", "reward" lists.
class AdsConfigMessage : public ServerMessage {
public:
    void Parse(const ServerDictionary* data) override;
    std::optional<std::vector<std::string>> m_interIds;
    std::optional<std::vector<std::string>> m_nativeIds;
    std::optional<std::vector<std::string>> m_rewardIds;
};

// Reply to "getAdId": optional "admob" and "ironsoure" (so spelled on the
// wire) objects.
class AdsIdConfigMessage : public ServerMessage {
public:
    void Parse(const ServerDictionary* data) override;
    std::optional<std::string> m_openAdsId;
    std::vector<std::string> m_inter1stIds;
    std::vector<std::string> m_inter2ndIds;
    std::vector<std::string> m_inter3rdIds;
    std::vector<std::string> m_rewardIds;
    std::optional<std::string> m_appKey;
};
