#pragma once
// Shared set-up for the tween tests: a fresh manager per test, frame
// stepping, a float and a log capture to read back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_shortcuts.h"

namespace engine::testing {

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TweenManager::Instance().Reset();
        sink_ = Log::AddSink([this](const LogEntry& e) { logs_.push_back(e); });
    }
    void TearDown() override {
        Log::RemoveSink(sink_);
        TweenManager::Instance().Reset();
    }

    static TweenManager& Manager() { return TweenManager::Instance(); }

    // Frames with the same scaled and unscaled delta.
    static void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) Manager().Update(dt, dt);
    }

    // A linear float tween on `value` (value_ unless given).
    Tween FloatTo(float end, float duration, float* value = nullptr) {
        float* v = value ? value : &value_;
        return Tweens::To([v] { return *v; },
                          [this, v](float x) {
                              *v = x;
                              ++writes_;
                          },
                          end, duration)
            .SetEase(Ease::Linear);
    }

    bool Logged(LogLevel level, const std::string& part) const {
        for (const auto& e : logs_) {
            if (e.level == level && e.text.find(part) != std::string::npos) return true;
        }
        return false;
    }
    int CountLogs(LogLevel level) const {
        int n = 0;
        for (const auto& e : logs_) n += e.level == level;
        return n;
    }

    float value_ = 0;
    int writes_ = 0;
    std::vector<LogEntry> logs_;

private:
    int sink_ = 0;
};

}  // namespace engine::testing
