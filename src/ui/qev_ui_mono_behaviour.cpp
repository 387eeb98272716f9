/*
 * Runs the three attention effects as coroutines that start a tween, wait for its length and then
 * start the next. The public calls go through Restart, which stops what the slot holds before it
 * starts the new routine, and each routine empties its slot as its last step. The routines go by
 * elapsed time and do not listen for the end of a tween.
 */
#include "ui/qev_ui_mono_behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/routine_waits.h"
#include "ui/qev_ui_animation.h"

namespace Qev {
namespace {

// The tweens start at once; a missing rectangle transform is reported by
// the creator and that step is skipped.
void PlayIf(UIAnimation* animation) {
    if (animation) animation->Play();
}

}  // namespace

// The group is cached in a Ref; once that no longer yields a live component, the next call looks
// it up again and adds one only if the lookup finds none.
engine::CanvasGroup* UIMonoBehaviour::CG() {
    if (engine::CanvasGroup* live = cg_.Get()) return live;
    cg_ = GetComponent<engine::CanvasGroup>();
    if (!cg_) cg_ = AddComponent<engine::CanvasGroup>();
    return cg_.Get();
}

void UIMonoBehaviour::Restart(engine::RoutineHandle& slot, engine::Routine routine) {
    // The old routine must stop first: left running, it would go on starting tweens against the
    // new one and, at its end, empty the slot that now holds the new handle.
    StopRoutine(slot);
    slot = {};
    engine::RoutineHandle started = StartRoutine(std::move(routine));
    // A routine that ended in its first step has emptied its slot already.
    if (started.IsRunning()) slot = started;
}

void UIMonoBehaviour::Shake(float x, int count, float distance, float step) {
    Restart(shakeRoutine_, ShakeSteps(x, count, distance, step));
}

void UIMonoBehaviour::Pulse(engine::Vec2 scale, int count, float factor, float duration) {
    Restart(pulseRoutine_, PulseSteps(scale, count, factor, duration));
}

void UIMonoBehaviour::Twist(int count, float angle, float step) {
    Restart(twistRoutine_, TwistSteps(count, angle, step));
}

engine::Routine UIMonoBehaviour::ShakeSteps(float x, int count, float distance, float step) {
    for (int i = 0; i < count; ++i) {
        // With x 100, distance 10 and count 3 the targets are 90, 110 and 90; the tween after the
        // loop goes back to 100.
        PlayIf(UIAnimation::PositionX(RectT(), i % 2 == 0 ? x - distance : x + distance, step));
        co_await engine::WaitForSeconds(step);
    }
    // This last tween is not waited for, so the slot is already empty while the object still moves
    // back.
    PlayIf(UIAnimation::PositionX(RectT(), x, step));
    shakeRoutine_ = {};
}

engine::Routine UIMonoBehaviour::PulseSteps(engine::Vec2 scale, int count, float factor, float duration) {
    float half = duration * 0.5f;
    for (int i = 0; i < count; ++i) {
        PlayIf(UIAnimation::ScaleX(RectT(), scale.x * factor, half));
        PlayIf(UIAnimation::ScaleY(RectT(), scale.y * factor, half));
        co_await engine::WaitForSeconds(half);
        PlayIf(UIAnimation::ScaleX(RectT(), scale.x, half));
        PlayIf(UIAnimation::ScaleY(RectT(), scale.y, half));
        co_await engine::WaitForSeconds(half);
    }
    pulseRoutine_ = {};
}

engine::Routine UIMonoBehaviour::TwistSteps(int count, float angle, float step) {
    PlayIf(UIAnimation::RotationZ(RectT(), 0, -angle, step));
    co_await engine::WaitForSeconds(step);
    float last = angle;
    for (int i = 0; i < count; ++i) {
        // Even swings start at -angle, where the opening turn ended. With angle 15 and count 2
        // they run -15 to 15, then 15 to -15, and the closing turn starts from -15.
        if (i % 2 == 0) {
            PlayIf(UIAnimation::RotationZ(RectT(), -angle, angle, step));
            last = angle;
        } else {
            PlayIf(UIAnimation::RotationZ(RectT(), angle, -angle, step));
            last = -angle;
        }
        co_await engine::WaitForSeconds(step);
    }
    PlayIf(UIAnimation::RotationZ(RectT(), last, 0, step));
    twistRoutine_ = {};
}

}  // namespace Qev
