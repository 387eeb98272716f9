#pragma once
// Shared by the routine tests: a scheduler driven frame by frame, a trace of
// what routines did and when, and log capture.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"

namespace engine::testing {

class TestOwner : public Object {};

// Events read "what@frame:phase"; the phase is the scheduler call the frame
// loop was in ("start" before the first frame's Update()).
struct Trace {
    std::vector<std::string> events;
    const char* phase = "start";

    void Mark(const std::string& what) {
        events.push_back(what + "@" + std::to_string(Time::FrameCount()) + ":" + phase);
    }
};

// Marks its destruction, to see when a routine's locals are destroyed.
class Guard {
public:
    Guard(Trace* trace, std::string name) : trace_(trace), name_(std::move(name)) {}
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() { trace_->Mark(name_ + " destroyed"); }

private:
    Trace* trace_;
    std::string name_;
};

class TestOperation : public AsyncOperation {
public:
    void Complete() { Finish(State::Succeeded); }
};

class RoutineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        sinkId_ = Log::AddSink([this](const LogEntry& entry) { logs_.push_back(entry); });
    }
    void TearDown() override {
        scheduler_.Reset();
        Log::RemoveSink(sinkId_);
        Time::Reset();
    }

    // Frame 1 begins; routines started now begin their waits in frame 1.
    void BeginFirstFrame(float dt = 0.25f) { Time::BeginFrame(dt); }
    // Finishes the current frame's phases, then runs whole frames.
    void FinishFrame() {
        trace_.phase = "update";
        scheduler_.Update();
        trace_.phase = "end";
        scheduler_.UpdateEndOfFrame();
        trace_.phase = "between";
    }
    void Frame(float dt = 0.25f) {
        Time::BeginFrame(dt);
        FinishFrame();
    }
    void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }

    size_t CountLogs(LogLevel level, std::string_view part) const {
        return static_cast<size_t>(std::count_if(logs_.begin(), logs_.end(), [&](const LogEntry& entry) {
            return entry.level == level && entry.text.find(part) != std::string::npos;
        }));
    }

    RoutineScheduler scheduler_;
    TestOwner owner_;
    Trace trace_;
    std::vector<LogEntry> logs_;
    int sinkId_ = 0;
};

}  // namespace engine::testing
