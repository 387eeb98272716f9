#pragma once
// Qev::UIMonoBehaviour: the base of the framework's UI components. Beside
// the rectangle transform it keeps the object's group-alpha component and
// offers three attention routines (shake, pulse, twist), each built from
// Qev::UIAnimation tweens. Each kind has one slot: a new call stops the
// previous routine of its kind, while tweens it started run on.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_object.h"

namespace Qev {

class UIMonoBehaviour : public engine::Component {
public:
    // Looked up at every read; none when the object has a plain transform.
    engine::RectTransform* RectT() const { return engine::RectOf(GetGameObject()); }
    // The object's group-alpha component, added when it has none.
    engine::CanvasGroup* CG();

    // Anchored x swings to x - distance, x + distance, ... `count` times,
    // one step each, then returns to x.
    void Shake(float x, int count, float distance, float step);
    // Scales to scale * factor and back `count` times over `duration` each.
    void Pulse(engine::Vec2 scale, int count, float factor, float duration);
    // Turns 0 -> -angle, then between -angle and +angle `count` times, then
    // back to 0, one step each.
    void Twist(int count, float angle, float step);

    // The routine in each slot (a stopped handle once it has ended).
    const engine::RoutineHandle& ShakeRoutine() const { return shakeRoutine_; }
    const engine::RoutineHandle& PulseRoutine() const { return pulseRoutine_; }
    const engine::RoutineHandle& TwistRoutine() const { return twistRoutine_; }

protected:
    UIMonoBehaviour() = default;
    UIMonoBehaviour(const UIMonoBehaviour&) = default;

private:
    void Restart(engine::RoutineHandle& slot, engine::Routine routine);
    engine::Routine ShakeSteps(float x, int count, float distance, float step);
    engine::Routine PulseSteps(engine::Vec2 scale, int count, float factor, float duration);
    engine::Routine TwistSteps(int count, float angle, float step);

    engine::RoutineHandle shakeRoutine_;
    engine::RoutineHandle pulseRoutine_;
    engine::RoutineHandle twistRoutine_;
    engine::Ref<engine::CanvasGroup> cg_;
};

}  // namespace Qev
