#pragma once
// NetworkManager: the game's one network component, made with the splash
// scene. It initialises the HTTP connector, is the door every server
// request goes through (handed on unchanged to the connector), and every
// 10 seconds of game time reports the device's reachability on the event
// bus: ERT_NETWORK_DISCONNECT when not reachable, ERT_NETWORK_RECONNECT when
// connected, each time, not only on a change.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "foundation/game_constants.h"
#include "services/http_connector.h"

class NetworkManager : public engine::Component {
    ENGINE_COMPONENT(NetworkManager)

public:
    static constexpr float kReachabilityPeriod = 10.0f;

    // The last one created; no lookup.
    static NetworkManager* GetInstance() { return instance_.Get(); }

    // Only ECT_HTTP has a connector; the text and the number are unused.
    bool Initialize(GameConstants::ConnectType kind, const std::string& address, int port);
    void HttpPostMessage(const std::string& url, int messageId, std::shared_ptr<HttpRequestMessage> request,
                         IHttpListener* listener);
    bool IsNetworkConnect() const;

    // Set by the scene.
    engine::Ref<HttpConnector> m_httpConnector;

protected:
    void Awake() override;
    void Update() override;

private:
    float reachabilityTimer_ = 0.0f;
    static inline engine::Ref<NetworkManager> instance_;
};
