#pragma once
// HttpConnector: carries every exchange with the game server. PostMessage
// has the request build its body and starts the exchange as a routine whose
// first step runs at once; the routine posts the body as JSON, waits for the
// reply without holding up the frame loop, reads and deciphers it, and ends
// in exactly one listener call (none when there is no listener).
//
// Only https, or plain http to this machine, is sent; a stalled server runs
// into the time-outs and a reply larger than the cap is refused, both
// ending in OnErrorMessage.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "foundation/game_event_manager.h"
#include "services/http_listener.h"
#include "services/http_request_message.h"

class HttpConnector : public engine::Component, public GameEventManager::IEventReceiver {
    ENGINE_COMPONENT(HttpConnector)

public:
    static constexpr const char* kContentType = "application/json;charset=utf-8";

    bool Initialize() { return true; }

    // The request is required; the listener may be nullptr.
    void PostMessage(const std::string& url, int messageId, std::shared_ptr<HttpRequestMessage> request,
                     IHttpListener* listener);

    void OnEvent(GameEventManager::EventType, const GameEventManager::EventArgs&) override {}

    // Limits of every exchange; tests shorten them.
    double connectTimeoutSeconds = 10.0;
    double totalTimeoutSeconds = 30.0;
    std::uint64_t maxReplyBytes = 1024 * 1024;

protected:
    void Start() override;

private:
    engine::Routine SendHttpPostToServer(std::string url, int messageId, std::shared_ptr<HttpRequestMessage> request,
                                         engine::Ref<IHttpListener> listener);
};
