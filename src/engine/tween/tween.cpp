/*
 * Turns handle calls into calls on the core that the id names, looked up afresh each time, so a
 * handle whose tween is gone gets a null core and does nothing. Playback controls go through
 * TopLevelCore, which turns nested tweens away. Settings go through Core and reach nested tweens
 * too, leaving it to the core to refuse a late delay or loop count.
 */
#include "engine/tween/tween.h"

#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"

namespace engine {

using detail::TweenCore;

TweenCore* TweenHandle::Core() const { return TweenManager::Instance().Find(id_); }

// Null means either that the tween is gone, which is silent, or that it is nested, which warns.
TweenCore* TweenHandle::TopLevelCore(const char* action) const {
    TweenCore* core = Core();
    if (core && core->Parent()) {
        Log::Warning(std::string("Tween.") + action +
                     ": this tween is part of a sequence; call it on the sequence instead.");
        return nullptr;
    }
    return core;
}

bool TweenHandle::IsActive() const { return Core() != nullptr; }

bool TweenHandle::IsPlaying() const {
    const TweenCore* core = Core();
    while (core && core->Parent()) core = core->Parent();
    return core && core->Playing();
}

float TweenHandle::Elapsed(bool includeLoops) const {
    const TweenCore* core = Core();
    return core ? static_cast<float>(core->Elapsed(includeLoops)) : 0.f;
}

float TweenHandle::Duration(bool includeLoops) const {
    const TweenCore* core = Core();
    if (!core) return 0;
    if (!includeLoops) return static_cast<float>(core->Duration());
    // Multiplying by a loop count of -1 would give a negative length.
    if (core->Loops() < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(core->Duration() * core->Loops());
}

int TweenHandle::CompletedLoops() const {
    const TweenCore* core = Core();
    return core ? static_cast<int>(core->CompletedLoops()) : 0;
}

void TweenHandle::Pause() {
    if (TweenCore* core = TopLevelCore("Pause")) core->SetPlaying(false);
}

void TweenHandle::Play() {
    if (TweenCore* core = TopLevelCore("Play")) core->SetPlaying(true);
}

void TweenHandle::Restart() {
    // This also resumes a paused tween, because the core's Restart sets it playing.
    if (TweenCore* core = TopLevelCore("Restart")) core->RequestRestart();
}

void TweenHandle::Complete() {
    // Works on a paused tween as well: only Tick looks at the playing flag.
    if (TweenCore* core = TopLevelCore("Complete")) core->RequestComplete();
}

void TweenHandle::Kill(bool complete) {
    if (TweenCore* core = TopLevelCore("Kill")) core->RequestKill(complete);
}

void TweenHandle::ApplyEase(Ease ease) {
    if (TweenCore* core = Core()) core->SetEase(ease);
}

void TweenHandle::ApplyCurve(const AnimationCurve& curve) {
    // The curve is copied, so later edits to the caller's curve do not change the tween.
    if (TweenCore* core = Core()) core->SetCurve(std::make_shared<const AnimationCurve>(curve));
}

void TweenHandle::ApplyDelay(float seconds) {
    if (TweenCore* core = Core()) core->SetDelay(seconds);
}

void TweenHandle::ApplyLoops(int count, LoopType type) {
    if (TweenCore* core = Core()) core->SetLoops(count, type);
}

void TweenHandle::ApplyIgnoreTimeScale(bool ignore) {
    if (TweenCore* core = Core()) core->SetIgnoreTimeScale(ignore);
}

void TweenHandle::ApplyTarget(const Object* target) {
    if (TweenCore* core = Core()) core->SetTarget(target);
}

void TweenHandle::ApplyKey(detail::TweenKey key) {
    if (TweenCore* core = Core()) core->Extras().key = std::move(key);
}

void TweenHandle::ApplyCallback(std::function<void()> detail::TweenExtras::*which,
                                std::function<void()> callback) {
    // An empty function switches that callback off, as Fire skips empty ones.
    if (TweenCore* core = Core()) core->Extras().*which = std::move(callback);
}

}  // namespace engine
