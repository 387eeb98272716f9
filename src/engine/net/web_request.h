#pragma once
// WebRequest: one HTTP(S) or file: transfer, run on the web worker thread and
// completed on the main thread. Make one with Get/Post/GetTexture, adjust it,
// Send it, then wait on it like any AsyncOperation:
//
//   auto req = WebRequest::Get("https://example.org/news.json");
//   req->SetTimeout(10).Send();
//   req->OnCompleted([req](AsyncOperation&) { if (req->Succeeded()) Use(req->Text()); });
//
// Completion (and every OnCompleted callback) runs inside
// MainThreadDispatcher::RunPending, never on the worker. The worker keeps the
// request alive while it runs, so the caller may drop its pointer.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/net/http_headers.h"
#include "engine/net/web_response.h"

namespace engine {

class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
    struct PrivateTag {};

public:
    enum class Kind { Data, Texture };
    // The largest built asset, the image archive, is about 5 MB; this leaves
    // it room to grow.
    static constexpr std::uint64_t kDefaultMaxBytes = 64ull * 1024 * 1024;
    static constexpr double kDefaultConnectTimeout = 15.0;

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string contentType = "application/json");
    // A GET whose body is an image for the integrator to decode from Bytes().
    static std::shared_ptr<WebRequest> GetTexture(std::string url);

    // Before Send only. Replaces a header of the same name.
    WebRequest& SetHeader(std::string_view name, std::string_view value);
    // Whole transfer limit in seconds; 0 means none (the default).
    WebRequest& SetTimeout(double seconds);
    // The most body bytes the request takes; a larger reply fails it.
    WebRequest& SetMaxBytes(std::uint64_t bytes);
    // Limit on reaching the peer, in seconds (default kDefaultConnectTimeout).
    WebRequest& SetConnectTimeout(double seconds);
    // Redirects are followed by default; off, a redirect reply is the result.
    WebRequest& SetFollowRedirects(bool follow);
    void Send();
    // Ends a running request as Aborted; the completion still arrives through
    // RunPending. Does nothing once the request has ended.
    void Abort();

    const std::string& Url() const { return url_; }
    const std::string& Method() const { return method_; }
    Kind GetKind() const { return kind_; }
    bool IsSent() const { return sent_; }
    double Timeout() const { return timeoutSeconds_; }
    std::uint64_t MaxBytes() const { return maxBytes_; }
    double ConnectTimeout() const { return connectTimeoutSeconds_; }
    bool FollowsRedirects() const { return followRedirects_; }
    const HttpHeaders& RequestHeaders() const { return requestHeaders_; }
    const std::string& RequestBody() const { return requestBody_; }

    // Results, readable once the request is done (also after a failure: the
    // body of an error reply is kept).
    long ResponseCode() const;
    std::string_view Text() const;
    const std::vector<std::uint8_t>& Bytes() const;
    const std::string& Error() const;
    std::optional<std::string> ResponseHeader(std::string_view name) const;
    const HttpHeaders& ResponseHeaders() const;

    // Aborts everything in flight and joins the worker thread (at exit, or
    // for a fresh test world). The Aborted completions are posted to the
    // dispatcher. A later Send starts a new worker. Call it before
    // MainThreadDispatcher::Reset, or requests in flight never end.
    static void Shutdown();

    WebRequest(PrivateTag, std::string method, std::string url, Kind kind);

private:
    friend class WebTransfer;
    friend class WebWorker;

    bool AbortRequested() const { return abortRequested_.load(std::memory_order_acquire); }
    // Worker side: hands the latest progress to the main thread.
    void PublishProgress(float progress);
    // Worker side: gives up the worker's hold on the request and posts its end.
    static void Deliver(std::shared_ptr<WebRequest> request, State end, WebResponse response);

    void PullProgress();
    void Complete(State end, WebResponse response);
    bool ResultsReady(std::string_view what) const;
    bool CheckNotSent(std::string_view what) const;

    std::string method_;
    std::string url_;
    Kind kind_;
    std::string requestBody_;
    HttpHeaders requestHeaders_;
    double timeoutSeconds_ = 0.0;
    std::uint64_t maxBytes_ = kDefaultMaxBytes;
    double connectTimeoutSeconds_ = kDefaultConnectTimeout;
    bool followRedirects_ = true;
    bool sent_ = false;

    WebResponse response_;

    std::atomic<bool> abortRequested_{false};
    std::atomic<float> publishedProgress_{0.0f};
    std::atomic<bool> progressPosted_{false};
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace engine
