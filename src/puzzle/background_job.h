#pragma once
// BackgroundJob: work that runs on a thread of its own. Its two state flags
// are read and written only under the job's lock, and nothing else runs
// under it; the main thread polls IsDone once per frame.

#include <mutex>

class BackgroundJob {
public:
    BackgroundJob() = default;
    virtual ~BackgroundJob() = default;
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // The thread body: OnStart, then DoStep until the work is finished, then
    // OnFinished whatever happened. A failure is logged on the way out, so
    // the game goes on and IsDone still turns true.
    void Run();

    bool IsWorkFinished() const;
    void FinishWork();
    bool IsDone() const;

protected:
    virtual void DoStep() = 0;
    virtual void OnStart() = 0;
    virtual void OnFinished();
    // Names the job in the failure line.
    virtual const char* JobName() const { return "BackgroundJob"; }

private:
    mutable std::mutex lock_;
    bool workFinished_ = false;
    bool done_ = false;
};
