#pragma once
// WebWorker: the one thread that runs every web transfer, all at once through
// a curl multi handle made on the first that goes to the web (a file: read
// needs none). Requests come in through Submit; their ends go out
// through MainThreadDispatcher. The shared worker starts on the first Submit
// and is stopped by Shutdown or at exit, within kStopWait whatever its
// transfers are doing.

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/curl_library.h"

namespace engine {

class WebRequest;
class WebTransfer;

class WebWorker {
public:
    // How long Shutdown waits for the thread. One still stuck in a system
    // call after that is left to end on its own, so exit never hangs on it.
    static constexpr std::chrono::seconds kStopWait{2};

    static void Submit(std::shared_ptr<WebRequest> request);
    // Makes the worker look at abort flags now rather than at its next tick.
    static void Wake();
    static void Shutdown();
    static bool IsRunning();

    WebWorker();
    ~WebWorker();
    WebWorker(const WebWorker&) = delete;
    WebWorker& operator=(const WebWorker&) = delete;

    // Ends every transfer as Aborted and waits for the thread at most
    // kStopWait; Shutdown does this for the shared worker.
    void Stop();

private:
    // The thread holds the worker too, so a thread left behind by Stop
    // still has it to finish with.
    static std::shared_ptr<WebWorker> Launch();
    void Enqueue(std::shared_ptr<WebRequest> request);
    void Notify();
    void Run();
    void MarkEnded();
    // Makes the multi handle on the first web transfer; false without one.
    bool OpenMulti();
    // Until a wake-up, or the next look at the transfers.
    void Wait();
    void Start(std::shared_ptr<WebRequest> request, bool stopping);
    void Detach(WebTransfer& transfer);
    void DropAborted();
    void CollectFinished();

    const CurlLibrary* curl_ = nullptr;
    std::mutex mutex_;
    // Set once by the worker under the lock, read by Notify under it.
    CURLM* multi_ = nullptr;
    std::condition_variable endedChanged_;
    std::condition_variable wake_;
    std::vector<std::shared_ptr<WebRequest>> incoming_;
    bool woken_ = false;
    bool ended_ = false;
    // Read by transfers inside curl's callbacks, so no lock.
    std::atomic<bool> stopping_{false};
    // Worker thread only.
    std::vector<std::unique_ptr<WebTransfer>> active_;
    std::thread thread_;
};

}  // namespace engine
