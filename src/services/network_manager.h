#pragma once
// NetworkManager: posts a request's JSON body and hands the reply to its
// listener on the main thread. Declared here with the least the user state
// container needs (a JSON object reply read as is); the server subsystem
// adds the reply cipher and reachability.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/game_constants.h"
#include "services/server_requests.h"

class IHttpListener {
public:
    virtual ~IHttpListener() = default;
    virtual void OnMessage(int messageId, const nlohmann::json& data) = 0;
    virtual void OnErrorMessage(int messageId, int code) = 0;
};

class NetworkManager {
public:
    // The HTTP connector needs no preparation; other connectors are not built.
    static bool Initialize(GameConstants::ConnectType type, const std::string& /*address*/, int /*port*/) {
        return type == GameConstants::ConnectType::ECT_HTTP;
    }

    struct SentPost {
        std::string address;
        int messageId = 0;
        std::string body;
    };

    // Sends nothing while the address has no scheme (no server configured);
    // the post is still recorded. The listener must be an engine object: a
    // destroyed one is skipped when the reply arrives.
    static void HttpPostMessage(const std::string& address, int messageId, const ServerRequest& request,
                                IHttpListener* listener);

    // Every post of this run, for tests and diagnostics.
    static const std::vector<SentPost>& Sent();
    static void ResetForTesting();
};
