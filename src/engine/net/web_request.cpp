#include "engine/net/web_request.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/net/url_parts.h"
#include "engine/net/web_worker.h"

namespace engine {
namespace {

const std::vector<std::uint8_t>& NoBytes() {
    static const std::vector<std::uint8_t> empty;
    return empty;
}

const std::string& NoText() {
    static const std::string empty;
    return empty;
}

}  // namespace

WebRequest::WebRequest(PrivateTag, std::string method, std::string url, Kind kind)
    : method_(std::move(method)), url_(std::move(url)), kind_(kind) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(PrivateTag{}, "GET", std::move(url), Kind::Data);
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto request = std::make_shared<WebRequest>(PrivateTag{}, "POST", std::move(url), Kind::Data);
    request->requestBody_ = std::move(body);
    if (!contentType.empty()) request->SetHeader("Content-Type", contentType);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url) {
    auto request = std::make_shared<WebRequest>(PrivateTag{}, "GET", std::move(url), Kind::Texture);
    request->SetHeader("Accept", "image/*");
    return request;
}

bool WebRequest::CheckNotSent(std::string_view what) const {
    if (!sent_ && !abortRequested_.load()) return true;
    Log::Warning("WebRequest::" + std::string(what) + " was called on " + method_ + " " + WithoutUserInfo(url_) +
                 " after Send or Abort; set it up before calling Send.");
    return false;
}

WebRequest& WebRequest::SetHeader(std::string_view name, std::string_view value) {
    if (!CheckNotSent("SetHeader")) return *this;
    if (!HttpHeaders::IsValidName(name) || !HttpHeaders::IsValidValue(value)) {
        Log::Warning("WebRequest::SetHeader was given the header \"" + std::string(name) + "\" for " +
                     WithoutUserInfo(url_) +
                     " that is not a valid HTTP field; use a plain token name and a value without line breaks.");
        return *this;
    }
    requestHeaders_.Set(name, value);
    return *this;
}

WebRequest& WebRequest::SetTimeout(double seconds) {
    if (!CheckNotSent("SetTimeout")) return *this;
    if (!std::isfinite(seconds) || seconds < 0.0) {
        Log::Warning("WebRequest::SetTimeout was given " + std::to_string(seconds) + " for " + WithoutUserInfo(url_) +
                     "; pass a positive number of seconds, or 0 for no timeout.");
        return *this;
    }
    timeoutSeconds_ = seconds;
    return *this;
}

WebRequest& WebRequest::SetMaxBytes(std::uint64_t bytes) {
    if (!CheckNotSent("SetMaxBytes")) return *this;
    if (bytes == 0) {
        Log::Warning("WebRequest::SetMaxBytes was given 0 for " + WithoutUserInfo(url_) +
                     "; pass the largest reply in bytes the caller can take.");
        return *this;
    }
    maxBytes_ = bytes;
    return *this;
}

WebRequest& WebRequest::SetConnectTimeout(double seconds) {
    if (!CheckNotSent("SetConnectTimeout")) return *this;
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        Log::Warning("WebRequest::SetConnectTimeout was given " + std::to_string(seconds) + " for " +
                     WithoutUserInfo(url_) + "; pass a positive number of seconds.");
        return *this;
    }
    connectTimeoutSeconds_ = seconds;
    return *this;
}

WebRequest& WebRequest::SetFollowRedirects(bool follow) {
    if (CheckNotSent("SetFollowRedirects")) followRedirects_ = follow;
    return *this;
}

void WebRequest::Send() {
    if (sent_) {
        Log::Warning("WebRequest::Send was called twice on " + method_ + " " + WithoutUserInfo(url_) +
                     "; make a new request to send it again.");
        return;
    }
    if (abortRequested_.load()) {
        Log::Warning("WebRequest::Send was called on " + method_ + " " + WithoutUserInfo(url_) +
                     " after Abort; make a new request to send it.");
        return;
    }
    sent_ = true;
    WebWorker::Submit(shared_from_this());
}

void WebRequest::Abort() {
    if (IsDone() || abortRequested_.exchange(true)) return;
    if (!sent_) {
        // The worker never saw it, so the end is ours to post.
        WebResponse response;
        response.error = method_ + " " + WithoutUserInfo(url_) + ": aborted";
        Deliver(shared_from_this(), State::Aborted, std::move(response));
        return;
    }
    WebWorker::Wake();
}

void WebRequest::Shutdown() { WebWorker::Shutdown(); }

void WebRequest::PublishProgress(float progress) {
    publishedProgress_.store(progress, std::memory_order_relaxed);
    // One pending update per request is enough: it reads the latest value.
    if (progressPosted_.exchange(true)) return;
    std::weak_ptr<WebRequest> weak = weak_from_this();
    MainThreadDispatcher::Post([weak] {
        if (auto self = weak.lock()) self->PullProgress();
    });
}

void WebRequest::PullProgress() {
    progressPosted_.store(false);
    if (IsDone()) return;
    SetProgress(std::max(Progress(), publishedProgress_.load(std::memory_order_relaxed)));
}

void WebRequest::Deliver(std::shared_ptr<WebRequest> request, State end, WebResponse response) {
    // The posted task takes over this reference, so the request is always
    // released on the main thread, never on the worker.
    MainThreadDispatcher::Post([request = std::move(request), end, response = std::move(response)]() mutable {
        request->Complete(end, std::move(response));
    });
}

void WebRequest::Complete(State end, WebResponse response) {
    if (IsDone()) return;
    response_ = std::move(response);
    if (end == State::Failed) Log::Warning("Web request failed: " + response_.error);
    Finish(end);
}

bool WebRequest::ResultsReady(std::string_view what) const {
    if (IsDone()) return true;
    Log::Warning("WebRequest::" + std::string(what) + " was read on " + method_ + " " + WithoutUserInfo(url_) +
                 " before it finished; wait for OnCompleted or IsDone first.");
    return false;
}

long WebRequest::ResponseCode() const { return ResultsReady("ResponseCode") ? response_.code : 0; }

std::string_view WebRequest::Text() const {
    if (!ResultsReady("Text")) return {};
    const auto& body = response_.body;
    return std::string_view(reinterpret_cast<const char*>(body.data()), body.size());
}

const std::vector<std::uint8_t>& WebRequest::Bytes() const {
    return ResultsReady("Bytes") ? response_.body : NoBytes();
}

const std::string& WebRequest::Error() const { return ResultsReady("Error") ? response_.error : NoText(); }

std::optional<std::string> WebRequest::ResponseHeader(std::string_view name) const {
    if (!ResultsReady("ResponseHeader")) return std::nullopt;
    return response_.headers.Get(name);
}

const HttpHeaders& WebRequest::ResponseHeaders() const {
    static const HttpHeaders none;
    return ResultsReady("ResponseHeaders") ? response_.headers : none;
}

}  // namespace engine
