#include "engine/net/web_worker.h"

#include <algorithm>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/net/url_parts.h"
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

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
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
    if (worker->multi_) {
        worker->thread_ = std::thread([worker] {
            worker->Run();
            worker->MarkEnded();
        });
    }
    return worker;
}

WebWorker::WebWorker() {
    InitCurlOnce();
    multi_ = curl_multi_init();
}

WebWorker::~WebWorker() {
    // Runs on the main thread after a join, or on the worker's own thread
    // when Stop left it behind; either way every transfer has ended.
    if (multi_) curl_multi_cleanup(multi_);
}

void WebWorker::Enqueue(std::shared_ptr<WebRequest> request) {
    if (!multi_) {
        WebResponse response;
        response.error =
            request->Method() + " " + WithoutUserInfo(request->Url()) + ": the web worker could not start";
        WebRequest::Deliver(std::move(request), AsyncOperation::State::Failed, std::move(response));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(request));
    }
    Notify();
}

void WebWorker::Notify() {
    if (multi_) curl_multi_wakeup(multi_);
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
        int running = 0;
        curl_multi_perform(multi_, &running);
        CollectFinished();
        curl_multi_poll(multi_, nullptr, 0, active_.empty() ? kIdlePollMs : kBusyPollMs, nullptr);
    }
}

void WebWorker::Start(std::shared_ptr<WebRequest> request, bool stopping) {
    auto transfer = std::make_unique<WebTransfer>(std::move(request), stopping_);
    if (stopping || transfer->AbortRequested()) {
        transfer->CompleteAborted();
        return;
    }
    auto opened = transfer->Open();
    if (!opened) {
        transfer->CompleteFailed(opened.Reason());
        return;
    }
    CURLMcode added = curl_multi_add_handle(multi_, transfer->Handle());
    if (added != CURLM_OK) {
        transfer->CompleteFailed(std::string("could not start the transfer (") + curl_multi_strerror(added) + ")");
        return;
    }
    active_.push_back(std::move(transfer));
}

void WebWorker::Detach(WebTransfer& transfer) {
    if (transfer.Handle()) curl_multi_remove_handle(multi_, transfer.Handle());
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
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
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
