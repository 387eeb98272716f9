#include "engine/net/web_worker.h"

#include <algorithm>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/net/file_address.h"
#include "engine/net/web_request.h"
#include "engine/net/web_transfer.h"

namespace engine {
namespace {

// How long the worker sleeps when nothing wakes it; only bounds how late a
// missed wake-up could be noticed.
constexpr int kIdlePollMs = 1000;
constexpr int kBusyPollMs = 100;

struct SharedWorker {
    std::mutex mutex;
    std::shared_ptr<WebWorker> worker;
    // At exit the thread is stopped before the statics it posts into go.
    ~SharedWorker() {
        if (worker) worker->Stop();
    }
};

SharedWorker& Shared() {
    // Built first, so the dispatcher queue outlives the worker at exit.
    (void)MainThreadDispatcher::PendingCount();
    static SharedWorker shared;
    return shared;
}

}  // namespace

void WebWorker::Submit(std::shared_ptr<WebRequest> request) {
    SharedWorker& shared = Shared();
    std::lock_guard lock(shared.mutex);
    if (!shared.worker) shared.worker = Launch();
    shared.worker->Enqueue(std::move(request));
}

void WebWorker::Wake() {
    SharedWorker& shared = Shared();
    std::lock_guard lock(shared.mutex);
    if (shared.worker) shared.worker->Notify();
}

void WebWorker::Shutdown() {
    std::shared_ptr<WebWorker> worker;
    {
        SharedWorker& shared = Shared();
        std::lock_guard lock(shared.mutex);
        worker = std::move(shared.worker);
    }
    if (worker) worker->Stop();
}

bool WebWorker::IsRunning() {
    SharedWorker& shared = Shared();
    std::lock_guard lock(shared.mutex);
    return shared.worker != nullptr;
}

std::shared_ptr<WebWorker> WebWorker::Launch() {
    auto worker = std::make_shared<WebWorker>();
    worker->thread_ = std::thread([worker] {
        worker->Run();
        worker->MarkEnded();
    });
    return worker;
}

WebWorker::WebWorker() = default;

WebWorker::~WebWorker() {
    // Runs on the main thread after a join, or on the worker's own thread
    // when Stop left it behind; either way every transfer has ended.
    if (multi_) curl_->multi_cleanup(multi_);
}

void WebWorker::Enqueue(std::shared_ptr<WebRequest> request) {
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(request));
    }
    Notify();
}

void WebWorker::Notify() {
    CURLM* multi = nullptr;
    {
        std::lock_guard lock(mutex_);
        woken_ = true;
        multi = multi_;
    }
    wake_.notify_all();
    if (multi) curl_->multi_wakeup(multi);
}

bool WebWorker::OpenMulti() {
    if (multi_) return true;
    const CurlLibrary* curl = Curl();
    CURLM* multi = curl ? curl->multi_init() : nullptr;
    if (!multi) return false;
    std::lock_guard lock(mutex_);
    curl_ = curl;
    multi_ = multi;
    return true;
}

void WebWorker::Wait() {
    {
        std::unique_lock lock(mutex_);
        if (!woken_ && incoming_.empty() && !multi_) {
            // Only local reads so far: no web client handle to wait in.
            wake_.wait_for(lock, std::chrono::milliseconds(kIdlePollMs), [this] { return woken_; });
        }
        // A wake-up after this is a wake-up of the handle's poll.
        const bool woken = woken_ || !incoming_.empty() || !multi_;
        woken_ = false;
        if (woken) return;
    }
    curl_->multi_poll(multi_, nullptr, 0, active_.empty() ? kIdlePollMs : kBusyPollMs, nullptr);
}

void WebWorker::Stop() {
    stopping_.store(true, std::memory_order_release);
    Notify();
    if (!thread_.joinable()) return;
    bool ended = false;
    {
        std::unique_lock lock(mutex_);
        ended = endedChanged_.wait_for(lock, kStopWait, [this] { return ended_; });
    }
    if (ended) {
        thread_.join();
        return;
    }
    Log::Warning("The web worker did not stop within " + std::to_string(kStopWait.count()) +
                 " s (a transfer is stuck in the system); leaving it to end on its own.");
    thread_.detach();
}

void WebWorker::MarkEnded() {
    {
        std::lock_guard lock(mutex_);
        ended_ = true;
    }
    endedChanged_.notify_all();
}

void WebWorker::Run() {
    for (;;) {
        // Read before taking the queue: a request queued before the stop is
        // then in it, and gets its end.
        const bool stopping = stopping_.load(std::memory_order_acquire);
        std::vector<std::shared_ptr<WebRequest>> fresh;
        {
            std::lock_guard lock(mutex_);
            fresh.swap(incoming_);
        }
        for (auto& request : fresh) Start(std::move(request), stopping);
        if (stopping) {
            for (auto& transfer : active_) {
                Detach(*transfer);
                transfer->CompleteAborted();
            }
            active_.clear();
            return;
        }
        DropAborted();
        if (!active_.empty()) {
            int running = 0;
            curl_->multi_perform(multi_, &running);
            CollectFinished();
        }
        Wait();
    }
}

void WebWorker::Start(std::shared_ptr<WebRequest> request, bool stopping) {
    auto transfer = std::make_unique<WebTransfer>(std::move(request), stopping_);
    if (stopping || transfer->AbortRequested()) {
        transfer->CompleteAborted();
        return;
    }
    if (IsFileAddress(transfer->Url())) {
        transfer->ReadFile();
        return;
    }
    auto opened = transfer->Open();
    if (!opened) {
        transfer->CompleteFailed(opened.Reason());
        return;
    }
    if (!OpenMulti()) {
        transfer->CompleteFailed("the web worker could not start");
        return;
    }
    CURLMcode added = curl_->multi_add_handle(multi_, transfer->Handle());
    if (added != CURLM_OK) {
        transfer->CompleteFailed(std::string("could not start the transfer (") + curl_->multi_strerror(added) + ")");
        return;
    }
    active_.push_back(std::move(transfer));
}

void WebWorker::Detach(WebTransfer& transfer) {
    if (transfer.Handle()) curl_->multi_remove_handle(multi_, transfer.Handle());
}

void WebWorker::DropAborted() {
    std::erase_if(active_, [this](const std::unique_ptr<WebTransfer>& transfer) {
        if (!transfer->AbortRequested()) return false;
        Detach(*transfer);
        transfer->CompleteAborted();
        return true;
    });
}

void WebWorker::CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_->multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message is gone once its handle leaves the multi handle.
        CURL* easy = message->easy_handle;
        CURLcode result = message->data.result;
        auto it = std::find_if(active_.begin(), active_.end(),
                               [easy](const std::unique_ptr<WebTransfer>& t) { return t->Handle() == easy; });
        if (it == active_.end()) continue;
        Detach(**it);
        (*it)->Complete(result);
        active_.erase(it);
    }
}

}  // namespace engine
