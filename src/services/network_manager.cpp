/*
 * Stands between the game and the HTTP connector and watches reachability. Initialize and
 * HttpPostMessage both depend on m_httpConnector, which the scene has to set first; without it
 * they log an error and fail instead of crashing. Update runs separately from the requests: it
 * gathers frame time and sends an event each time the period is full.
 */
#include "services/network_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/game_event_manager.h"
#include "platform/internet_reachability.h"
#include "services/log_instance.h"

void NetworkManager::Awake() { instance_ = this; }

bool NetworkManager::Initialize(GameConstants::ConnectType kind, const std::string& /*address*/, int /*port*/) {
    LogInstance::Log("NetworkManager::Initialize start", 1);
    // Any other kind is turned down before the connector is looked at, so it logs no
    // missing-connector error.
    if (kind != GameConstants::ConnectType::ECT_HTTP) return false;
    if (!m_httpConnector) {
        engine::Log::Error("[NetworkManager] No HttpConnector is set; the scene must give it m_httpConnector.");
        return false;
    }
    return m_httpConnector->Initialize();
}

void NetworkManager::HttpPostMessage(const std::string& url, int messageId, std::shared_ptr<HttpRequestMessage> request,
                                     IHttpListener* listener) {
    if (!m_httpConnector) {
        engine::Log::Error("[NetworkManager] Message " + std::to_string(messageId) +
                           " was not sent: no HttpConnector is set; the scene must give it m_httpConnector.");
        // Going through a Ref means only a listener the engine knows to be alive is told.
        if (engine::Ref<IHttpListener> target(listener); target) target->OnErrorMessage(messageId, -1);
        return;
    }
    m_httpConnector->PostMessage(url, messageId, std::move(request), listener);
}

bool NetworkManager::IsNetworkConnect() const {
    return InternetReachability::Current() != NetworkReachability::NotReachable;
}

void NetworkManager::Update() {
    // With frames of 0.3 seconds the sum is 9.9 after 33 frames and 10.2 after 34, so the 34th
    // reports. The first report thus comes a full period after the start, not at once.
    reachabilityTimer_ += engine::Time::DeltaTime();
    if (reachabilityTimer_ < kReachabilityPeriod) return;
    reachabilityTimer_ = 0.0f;  // the surplus is dropped, not carried over
    using Event = GameConstants::GameEventType;
    switch (InternetReachability::Current()) {
        case NetworkReachability::NotReachable: GameEventManager::Send(Event::ERT_NETWORK_DISCONNECT); break;
        case NetworkReachability::ReachableViaCarrierDataNetwork:
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            GameEventManager::Send(Event::ERT_NETWORK_RECONNECT);
            break;
    }
}
