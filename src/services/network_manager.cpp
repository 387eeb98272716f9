#include "services/network_manager.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/net/web_request.h"

namespace {

std::vector<NetworkManager::SentPost>& SentPosts() {
    static std::vector<NetworkManager::SentPost> posts;
    static const bool hooked = (engine::World::AddResetHook([] { posts.clear(); }), true);
    (void)hooked;
    return posts;
}

}  // namespace

void NetworkManager::HttpPostMessage(const std::string& address, int messageId, const ServerRequest& request,
                                     IHttpListener* listener) {
    std::string body = request.Body().dump();
    SentPosts().push_back({address, messageId, body});
    if (address.find("://") == std::string::npos) {
        engine::Log::Info("[NetworkManager] No server address is configured; message " + std::to_string(messageId) +
                          " was not sent.");
        return;
    }
    auto web = engine::WebRequest::Post(address, std::move(body));
    engine::Ref<IHttpListener> target(listener);
    web->OnCompleted([target, messageId](engine::AsyncOperation& done) {
        auto* web = static_cast<engine::WebRequest*>(&done);
        IHttpListener* live = target.Get();
        if (!live) return;
        int code = web->ResponseCode() > 0 ? static_cast<int>(web->ResponseCode()) : -1;
        if (!web->Succeeded() || (web->ResponseCode() != 0 && web->ResponseCode() != 200)) {
            live->OnErrorMessage(messageId, code);
            return;
        }
        nlohmann::json reply = nlohmann::json::parse(web->Text(), nullptr, false);
        if (reply.is_discarded() || !reply.is_object()) {
            engine::Log::Warning("[NetworkManager] The reply to message " + std::to_string(messageId) +
                                 " is not a JSON object.");
            live->OnErrorMessage(messageId, -1);
            return;
        }
        live->OnMessage(messageId, reply);
    });
    web->Send();
}

const std::vector<NetworkManager::SentPost>& NetworkManager::Sent() { return SentPosts(); }

void NetworkManager::ResetForTesting() { SentPosts().clear(); }
