/*
 * Runs one server exchange as a coroutine and turns its outcome into a listener call. PostMessage
 * builds the body and starts SendHttpPostToServer, which checks the address, posts, and suspends
 * until the web request is done. What comes back is then sorted in order: failed request,
 * redirect, unreadable reply, usable payload. The listener travels as an engine Ref and is looked
 * up again after the wait, because it may be destroyed while the reply is on its way.
 */
#include "services/http_connector.h"

#include <optional>
#include <string_view>

#include "engine/core/log.h"
#include "engine/net/url_parts.h"
#include "engine/net/web_request.h"
#include "foundation/debug_log_util.h"
#include "services/server_address.h"
#include "services/server_message_models.h"
#include "services/server_reply_reader.h"

namespace {

// A redirect's address comes from the server: only so much of it is logged.
constexpr size_t kShownAddressBytes = 200;

std::string Tag(int messageId) { return "[HttpConnector] Message " + std::to_string(messageId); }

// Looks the listener up at the moment of the call, so one that is null or already gone is passed
// over.
void Fail(const engine::Ref<IHttpListener>& listener, int messageId, int code) {
    if (IHttpListener* live = listener.Get()) live->OnErrorMessage(messageId, code);
}

}  // namespace

void HttpConnector::Start() {
    // The one receiver of ERT_NETWORK_DISCONNECT: nothing to do on a loss,
    // the next exchange simply fails.
    GameEventManager::Register(GameConstants::GameEventType::ERT_NETWORK_DISCONNECT, this);
}

void HttpConnector::PostMessage(const std::string& url, int messageId, std::shared_ptr<HttpRequestMessage> request,
                                IHttpListener* listener) {
    // A listener that is no engine object leaves this Ref empty although the raw pointer is set;
    // the next test relies on that difference.
    engine::Ref<IHttpListener> target(listener);
    if (listener && target == nullptr) {
        engine::Log::Warning(Tag(messageId) + " has a listener that is not an engine object; make it a component "
                             "so the connector can tell when it is gone. Nobody will hear the reply.");
    }
    if (!request) {
        engine::Log::Error(Tag(messageId) + " was posted without a request; pass the request record to send.");
        Fail(target, messageId, -1);
        return;
    }
    // Must come before StartRoutine: the routine's first step runs at once and serialises the
    // body, and a body not built by then would go out as "null".
    request->BuildBody();
    StartRoutine(SendHttpPostToServer(url, messageId, std::move(request), target));
}

// The parameters are taken by value so that the coroutine frame owns them; a reference to the
// caller's url could dangle once the routine suspends and PostMessage returns.
engine::Routine HttpConnector::SendHttpPostToServer(std::string url, int messageId,
                                                    std::shared_ptr<HttpRequestMessage> request,
                                                    engine::Ref<IHttpListener> listener) {
    // With an empty base address a request address is just its name, such as "getAdId", which has
    // no "://". That is a normal set-up, so it is logged as information and not as a warning.
    if (url.find("://") == std::string::npos) {
        engine::Log::Info(Tag(messageId) + " was not sent: no server address is set.");
        Fail(listener, messageId, -1);
        co_return;
    }
    if (auto sendable = ServerAddress::CheckSendable(url); !sendable) {
        engine::Log::Warning(Tag(messageId) + " was not sent to " + engine::WithoutUserInfo(url) + ": " +
                             sendable.Reason() + ".");
        Fail(listener, messageId, -1);
        co_return;
    }

    auto web = engine::WebRequest::Post(url, request->ToJson(), kContentType);
    web->SetConnectTimeout(connectTimeoutSeconds)
        .SetTimeout(totalTimeoutSeconds)
        .SetMaxBytes(maxReplyBytes)
        .SetFollowRedirects(false);  // a redirect could lead past the address check
    web->Send();
    co_await web;

    if (!web->Succeeded()) {
        const int status = static_cast<int>(web->ResponseCode());
        DebugLogUtil::LogError(std::to_string(status) + "\n" + std::string(web->Text()));
        Fail(listener, messageId, status);
        co_return;
    }
    // Nobody to tell: the reply is not read.
    IHttpListener* live = listener.Get();
    // No suspension follows this lookup, so the raw pointer can serve for the rest of the routine.
    if (!live) co_return;
    // Not followed, so its body is empty: say where it pointed instead.
    if (const long status = web->ResponseCode(); status >= 300 && status < 400) {
        std::optional<std::string> location = web->ResponseHeader("Location");
        std::string target = location ? engine::WithoutUserInfo(*location) : "no address";
        // An address of 250 bytes is logged as its first 200 followed by "...".
        if (target.size() > kShownAddressBytes) target = target.substr(0, kShownAddressBytes) + "...";
        engine::Log::Warning(Tag(messageId) + ": the server redirected (" + std::to_string(status) + ") to " + target +
                             "; the reply is not used.");
        live->OnErrorMessage(messageId, static_cast<int>(status));
        co_return;
    }

    // From here on the HTTP exchange itself went well, so a refused reply is reported as -1 and
    // not as a status.
    auto payload = ServerReplyReader::Read(web->Text(), ServerMessageModels::RESPONSE_DATA_KEY);
    if (!payload) {
        engine::Log::Warning(Tag(messageId) + ": the reply was refused: " + payload.Reason() + ".");
        live->OnErrorMessage(messageId, -1);
        co_return;
    }
    live->OnMessage(messageId, *payload);
}
