#pragma once
// WebTransfer: the worker thread's side of one request: the curl handle, its
// callbacks and the response being received. Lives only on the worker.

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/result.h"
#include "engine/net/web_request.h"
#include "engine/net/web_response.h"

namespace engine {

class WebTransfer {
public:
    // `stopping` is the worker's own flag: once set, a transfer busy inside
    // curl (a long file read) gives up at its next progress report.
    WebTransfer(std::shared_ptr<WebRequest> request, const std::atomic<bool>& stopping);
    ~WebTransfer();
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    // Builds the curl handle from the request's settings. A file: address
    // must name a regular file within the request's byte cap.
    Result<CURL*> Open();
    CURL* Handle() const { return easy_; }
    bool AbortRequested() const { return request_->AbortRequested(); }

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

    bool ShouldStop() const { return AbortRequested() || stopping_.load(std::memory_order_acquire); }
    // Ends the transfer from inside a callback; Complete reports the reason.
    size_t Refuse(std::string reason);
    void End(AsyncOperation::State end, std::string reason);
    std::string Describe() const;

    std::shared_ptr<WebRequest> request_;
    const std::atomic<bool>& stopping_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    WebResponse response_;
    std::uint64_t headerBytes_ = 0;
    std::string refusal_;
    float progress_ = 0.0f;
};

}  // namespace engine
