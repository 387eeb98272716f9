#pragma once
// WebTransfer: the worker thread's side of one request: the curl handle, its
// callbacks and the response being received, or a local file's read. Lives
// only on the worker.

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/result.h"
#include "engine/net/curl_library.h"
#include "engine/net/web_request.h"
#include "engine/net/web_response.h"

namespace engine {

class WebTransfer {
public:
    // `stopping` is the worker's own flag: once set, a transfer busy inside
    // curl gives up at its next progress report, a file read at its next piece.
    WebTransfer(std::shared_ptr<WebRequest> request, const std::atomic<bool>& stopping);
    ~WebTransfer();
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    // Reads a file: address here and now and ends the transfer. It must name
    // a regular file within the request's byte cap.
    void ReadFile();
    // Builds the curl handle from the request's settings, opening the web
    // client library on first use.
    Result<CURL*> Open();
    CURL* Handle() const { return easy_; }
    bool AbortRequested() const { return request_->AbortRequested(); }
    const std::string& Url() const { return request_->Url(); }

    // Each of these ends the transfer and hands the request back to the main
    // thread; the transfer must be out of the multi handle by then.
    void Complete(CURLcode code);
    void CompleteAborted();
    void CompleteFailed(const std::string& reason);

private:
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal,
                          curl_off_t upNow);

    // Hands on a rising fraction of the body received.
    void PublishProgress(double fraction);
    bool ShouldStop() const { return AbortRequested() || stopping_.load(std::memory_order_acquire); }
    // Ends the transfer from inside a callback; Complete reports the reason.
    size_t Refuse(std::string reason);
    void End(AsyncOperation::State end, std::string reason);
    std::string Describe() const;

    std::shared_ptr<WebRequest> request_;
    const std::atomic<bool>& stopping_;
    const CurlLibrary* curl_ = nullptr;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    WebResponse response_;
    std::uint64_t headerBytes_ = 0;
    std::string refusal_;
    float progress_ = 0.0f;
};

}  // namespace engine
