/*
 * Wraps a job's steps so that its finish is reached after a normal end and after an exception
 * alike, and passes both flags between threads under one mutex.
 */
#include "puzzle/background_job.h"

#include <exception>
#include <string>

#include "engine/core/log.h"

void BackgroundJob::Run() {
    try {
        OnStart();
        while (!IsWorkFinished()) DoStep();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[") + JobName() + "] The job failed: " + error.what());
    } catch (...) {
        engine::Log::Error(std::string("[") + JobName() + "] The job failed.");
    }
    OnFinished();
}

bool BackgroundJob::IsWorkFinished() const {
    std::lock_guard guard(lock_);
    return workFinished_;
}

void BackgroundJob::FinishWork() {
    std::lock_guard guard(lock_);
    workFinished_ = true;
}

bool BackgroundJob::IsDone() const {
    std::lock_guard guard(lock_);
    return done_;
}

// An override must call this version: nothing else sets done_, so IsDone would stay false.
void BackgroundJob::OnFinished() {
    std::lock_guard guard(lock_);
    done_ = true;
}
