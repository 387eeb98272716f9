/*
 * Makes copies of a UI template under a parent and tweens them to a target, where each copy that
 * completes its flight is destroyed. The routines hold scene objects by Ref, because these can be
 * destroyed during a wait, and test them before making copies. A target object's position is read
 * once at the start, so a target that moves later is not followed. The routines pace the launches
 * and do not wait for arrivals: a routine can end while copies are still in the air. CountUpText
 * stands apart and tweens a number shown in a label.
 */
#include "ui/fly_animation_util.h"

#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "economy/num_unit_conversion.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine_waits.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/ui_object.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

// The callers pass live objects; one that is gone ends the routine with a
// log line instead of a crash.
bool Present(const char* operation, const char* what, bool alive) {
    if (!alive)
        engine::Log::Warning(std::string("[FlyAnimationUtil] ") + operation + ": the " + what +
                             " is gone; no further copies are made.");
    return alive;
}

// A shown copy of `source` under `parent` at the anchored position `at`,
// sized and scaled like its template.
RectTransform* MakeCopy(GameObject* source, Transform* parent, Vec2 at) {
    RectTransform* sourceRect = engine::RectOf(source);
    GameObject* copy = GameObject::Instantiate(source, parent->GetGameObject(), true);
    RectTransform* rect = engine::RectOf(copy);
    if (sourceRect) rect->SetSizeDelta(sourceRect->GetRect().Size());
    // The template may be kept hidden in the scene; its copy has to show all the same.
    copy->SetActive(true);
    rect->SetLocalScale(source->GetTransform()->LocalScale());
    rect->SetAnchoredPosition(at);
    return rect;
}

// Moves the copy (world or local position) to `point`; the copy is
// destroyed when it arrives, then `arrived` runs.
void Fly(RectTransform* copy, Vec3 point, float duration, bool world, std::function<void()> arrived = {}) {
    // The tween runs on after this call returns, so its callbacks capture Refs, not the raw
    // pointer.
    Ref<RectTransform> rect(copy);
    Ref<GameObject> go(copy->GetGameObject());
    auto get = [rect, world] { return world ? rect->Position() : rect->LocalPosition(); };
    auto set = [rect, world](Vec3 p) {
        if (world) rect->SetPosition(p);
        else rect->SetLocalPosition(p);
    };
    // The getter and setter use rect without a test and rely on SetTarget to end the tween when
    // the copy is destroyed.
    engine::Tweens::To(get, set, point, duration)
        .SetEase(engine::Ease::InOutQuad)
        .SetTarget(go.Get())
        .OnComplete([go, arrived = std::move(arrived)] {
            if (GameObject* live = go.Get()) GameObject::Destroy(live);
            if (arrived) arrived();
        });
}

// Keeps the target's world x and y and sets z to 0, so flights end on that plane whatever the
// target's depth.
Vec3 TargetPoint(const RectTransform* to) {
    Vec3 p = to->Position();
    return {p.x, p.y, 0};
}

// Rounds down, so -0.5 gives -1 where a plain cast gives 0. Converting a float outside the int
// range is undefined, hence the clamps: INT_MAX itself becomes 2147483648 as a float and is
// brought back to INT_MAX here.
int FloorToInt(float v) {
    if (std::isnan(v)) return 0;
    double f = std::floor(static_cast<double>(v));
    if (f >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (f <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(f);
}

}  // namespace

engine::Routine FlyAnimationUtil::FlyImagesToTarget(Ref<engine::Image> image, Ref<Transform> parent, float duration,
                                                    Ref<RectTransform> from, Ref<RectTransform> to, int count,
                                                    float delay) {
    const char* op = "FlyImagesToTarget";
    if (!Present(op, "target", bool(to))) {
        // A refused call still suspends for one frame before it ends, like a call that had nothing
        // to launch.
        co_await engine::NextFrame();
        co_return;
    }
    Vec3 target = TargetPoint(to.Get());
    // With count 3, delay 0.1 and duration 0.5, copies leave at about 0, 0.1 and 0.2 seconds; the
    // loop ends near 0.3 while the last copy arrives near 0.7. A count of zero or less launches
    // nothing.
    for (int i = 0; i < count; ++i) {
        if (!Present(op, "template image", bool(image)) || !Present(op, "parent", bool(parent)) ||
            !Present(op, "start", bool(from)))
            break;
        // The start is read again for each copy, so a moving start is followed although the target
        // is fixed.
        RectTransform* copy = MakeCopy(image->GetGameObject(), parent.Get(), from->AnchoredPosition());
        Fly(copy, target, duration, true);
        co_await engine::WaitForSeconds(delay);
    }
    co_await engine::NextFrame();
}

engine::Routine FlyAnimationUtil::FlyImagesToPoint(Ref<engine::Image> image, Ref<Transform> parent, float duration,
                                                   Vec2 fromPoint, Vec2 toPoint, int count, float delay) {
    const char* op = "FlyImagesToPoint";
    for (int i = 0; i < count; ++i) {
        if (!Present(op, "template image", bool(image)) || !Present(op, "parent", bool(parent))) break;
        RectTransform* copy = MakeCopy(image->GetGameObject(), parent.Get(), fromPoint);
        // toPoint is reached as a local position under the parent, not as a world position as in
        // FlyImagesToTarget.
        Fly(copy, {toPoint.x, toPoint.y, 0}, duration, false);
        co_await engine::WaitForSeconds(delay);
    }
    co_await engine::NextFrame();
}

engine::Routine FlyAnimationUtil::BurstImagesToTarget(Ref<engine::Image> image, Ref<Transform> parent,
                                                      float flyDuration, Ref<RectTransform> from,
                                                      Ref<RectTransform> to, int count, float delay,
                                                      float burstRadius, float burstDuration, float burstWait) {
    const char* op = "BurstImagesToTarget";
    if (!Present(op, "target", bool(to))) {
        co_await engine::NextFrame();
        co_return;
    }
    Vec3 target = TargetPoint(to.Get());
    if (count <= 0) {
        co_await engine::NextFrame();
        co_return;
    }
    // One test is enough for all the copies, because the loop that makes them has no wait in it.
    if (!Present(op, "template image", bool(image)) || !Present(op, "parent", bool(parent)) ||
        !Present(op, "start", bool(from))) {
        co_await engine::NextFrame();
        co_return;
    }
    std::vector<Ref<RectTransform>> copies;
    Vec2 a = from->AnchoredPosition();
    for (int i = 0; i < count; ++i) {
        RectTransform* copy = MakeCopy(image->GetGameObject(), parent.Get(), a);
        copies.emplace_back(copy);
        float rx = 0, ry = 0;
        engine::Random::InsideUnitCircle(rx, ry);
        Ref<RectTransform> rect(copy);
        // Scatters the copy around the start: from (100, 50) with burstRadius 80, a random (0.5,
        // -0.25) leads to (140, 30).
        engine::Tweens::To([rect] { return rect->LocalPosition(); }, [rect](Vec3 p) { rect->SetLocalPosition(p); },
                           Vec3{a.x + rx * burstRadius, a.y + ry * burstRadius, 0}, burstDuration)
            .SetEase(engine::Ease::InOutQuad)
            .SetTarget(copy->GetGameObject());
    }
    // Counted from the start of the burst, not added to it. A burstWait shorter than burstDuration
    // would start the flight while the burst tween still moves the same copy.
    co_await engine::WaitForSeconds(burstWait);
    // The copies appeared together but leave one at a time in the order they were made, delay
    // seconds apart.
    for (auto& copy : copies) {
        // A copy someone else removed meanwhile has nothing left to fly.
        if (RectTransform* live = copy.Get()) Fly(live, target, flyDuration, true);
        co_await engine::WaitForSeconds(delay);
    }
    copies.clear();
    co_await engine::NextFrame();
}

engine::Routine FlyAnimationUtil::PopObjectToTarget(Ref<GameObject> templateObject, Ref<GameObject> effectTemplate,
                                                    Ref<Transform> parent, float flyDuration,
                                                    Ref<RectTransform> from, Ref<RectTransform> to, float delay,
                                                    float popDuration) {
    const char* op = "PopObjectToTarget";
    if (!Present(op, "target", bool(to)) || !Present(op, "template", bool(templateObject)) ||
        !Present(op, "parent", bool(parent)) || !Present(op, "start", bool(from))) {
        co_await engine::NextFrame();
        co_return;
    }
    Vec3 target = TargetPoint(to.Get());
    // The effect is optional; without a template this stays empty and the arrival callback finds
    // nothing to destroy.
    Ref<GameObject> effect;
    if (GameObject* source = effectTemplate.Get()) {
        GameObject* copy = GameObject::Instantiate(source, parent->GetGameObject(), true);
        copy->SetActive(true);
        // The effect waits at the target's anchored position while the copy pops and flies, and
        // goes when the copy arrives.
        if (RectTransform* rect = engine::RectOf(copy)) rect->SetAnchoredPosition(to->AnchoredPosition());
        effect = copy;
    }
    RectTransform* copy = MakeCopy(templateObject.Get(), parent.Get(), from->AnchoredPosition());
    Ref<RectTransform> rect(copy);
    GameObject* copyObject = copy->GetGameObject();
    float half = popDuration * 0.5f;
    auto getScale = [rect] { return rect->LocalScale(); };
    auto setScale = [rect](Vec3 s) { rect->SetLocalScale(s); };
    // A popDuration of 0.4 gives 0.2 seconds up to 1.2 and 0.2 back to 1. Both scales are
    // absolute, so the copy ends the pop at 1 whatever scale it took from the template.
    engine::Tweens::To(getScale, setScale, Vec3{1.2f, 1.2f, 1.2f}, half)
        .SetTarget(copyObject)
        .OnComplete([rect, getScale, setScale, half] {
            if (RectTransform* live = rect.Get())
                engine::Tweens::To(getScale, setScale, Vec3::One(), half).SetTarget(live->GetGameObject());
        });
    // Lets both halves of the pop run before the flight starts.
    co_await engine::WaitForSeconds(popDuration);
    if (RectTransform* live = rect.Get()) {
        Fly(live, target, flyDuration, true, [effect] {
            if (GameObject* e = effect.Get()) GameObject::Destroy(e);
        });
    }
    // Counted from the start of the flight, so a delay shorter than flyDuration ends the routine
    // before the copy arrives.
    co_await engine::WaitForSeconds(delay);
    co_await engine::NextFrame();
}

void FlyAnimationUtil::CountUpText(engine::Text* label, int fromValue, int toValue, float duration) {
    if (!label) {
        engine::Log::Warning("[FlyAnimationUtil] CountUpText needs a live label; nothing is counted.");
        return;
    }
    Ref<engine::Text> text(label);
    // Bound to the label: a label destroyed mid-count ends the tween, which
    // then never touches it.
    engine::Tweens::Value(static_cast<float>(fromValue), static_cast<float>(toValue), duration,
                          [text](float v) {
                              // Rounding down keeps a number back until it is reached: counting
                              // from 0 to 100, a value of 37.9 shows as 37.
                              if (engine::Text* live = text.Get())
                                  live->SetText(NumUnitConversion::NumChange(FloorToInt(v), 2));
                          })
        .SetTarget(label);
}
