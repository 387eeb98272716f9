#include "ui/back_key.h"

#include "engine/app/input.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace {

// A fresh world restarts the frame count; the mark must not match a frame
// of the new run.
void HookReset(int64_t& consumedFrame) {
    static const bool hooked = (engine::World::AddResetHook([&consumedFrame] { consumedFrame = -1; }), true);
    (void)hooked;
}

}  // namespace

bool BackKey::TryConsume() {
    HookReset(consumedFrame_);
    if (!engine::Input::BackPressed() || ConsumedThisFrame()) return false;
    consumedFrame_ = engine::Time::FrameCount();
    return true;
}

bool BackKey::ConsumedThisFrame() { return consumedFrame_ == engine::Time::FrameCount(); }
