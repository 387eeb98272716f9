#include "engine/net/web_worker.h"

#include <algorithm>
#include <mutex>

#include "engine/core/main_thread_dispatcher.h"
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
    std::unique_ptr<WebWorker> worker;
    // At exit the thread is joined before the statics it posts into go.
    ~SharedWorker() { worker.reset(); }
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
    if (!shared.worker) shared.worker = std::make_unique<WebWorker>();
    shared.worker->Enqueue(std::move(request));
}

void WebWorker::Wake() {
    SharedWorker& shared = Shared();
    std::lock_guard lock(shared.mutex);
    if (shared.worker) shared.worker->Notify();
}

void WebWorker::Shutdown() {
    std::unique_ptr<WebWorker> worker;
    {
        SharedWorker& shared = Shared();
        std::lock_guard lock(shared.mutex);
        worker = std::move(shared.worker);
    }
    worker.reset();  // joins
}

bool WebWorker::IsRunning() {
    SharedWorker& shared = Shared();
    std::lock_guard lock(shared.mutex);
    return shared.worker != nullptr;
}

WebWorker::WebWorker() {
    InitCurlOnce();
    multi_ = curl_multi_init();
    if (multi_) thread_ = std::thread([this] { Run(); });
}

WebWorker::~WebWorker() {
    Stop();
    if (multi_) curl_multi_cleanup(multi_);
}

void WebWorker::Enqueue(std::shared_ptr<WebRequest> request) {
    if (!multi_) {
        WebResponse response;
        response.error = request->Method() + " " + request->Url() + ": the web worker could not start";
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
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    Notify();
    if (thread_.joinable()) thread_.join();
}

void WebWorker::Run() {
    for (;;) {
        std::vector<std::shared_ptr<WebRequest>> fresh;
        bool stopping = false;
        {
            std::lock_guard lock(mutex_);
            fresh.swap(incoming_);
            stopping = stopping_;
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
    auto transfer = std::make_unique<WebTransfer>(std::move(request));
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
