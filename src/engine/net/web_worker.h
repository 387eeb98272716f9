#pragma once
// WebWorker: the one thread that runs every web transfer, all at once through
// a curl multi handle. Requests come in through Submit; their ends go out
// through MainThreadDispatcher. The shared worker starts on the first Submit
// and is joined by Shutdown or at exit.

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WebRequest;
class WebTransfer;

class WebWorker {
public:
    static void Submit(std::shared_ptr<WebRequest> request);
    // Makes the worker look at abort flags now rather than at its next tick.
    static void Wake();
    static void Shutdown();
    static bool IsRunning();

    WebWorker();
    ~WebWorker();
    WebWorker(const WebWorker&) = delete;
    WebWorker& operator=(const WebWorker&) = delete;

private:
    void Enqueue(std::shared_ptr<WebRequest> request);
    void Notify();
    void Stop();
    void Run();
    void Start(std::shared_ptr<WebRequest> request, bool stopping);
    void Detach(WebTransfer& transfer);
    void DropAborted();
    void CollectFinished();

    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<std::shared_ptr<WebRequest>> incoming_;
    bool stopping_ = false;
    // Worker thread only.
    std::vector<std::unique_ptr<WebTransfer>> active_;
    std::thread thread_;
};

}  // namespace engine
